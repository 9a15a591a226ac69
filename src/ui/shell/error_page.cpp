#include "ui/shell/error_page.h"

#include <QLabel>
#include <QVBoxLayout>

ErrorPage::ErrorPage(QWidget *parent)
    : QWidget(parent) {
    // Shown as it stands, in every language.
    auto *label = new QLabel(QStringLiteral("Error Page"), this);
    label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
}
