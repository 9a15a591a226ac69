/*
 * Builds a page from one centred, bold label and keeps the title for title().
 */
#include "ui/pages/auth/title_only_page.h"

#include <QLabel>
#include <QVBoxLayout>

TitleOnlyPage::TitleOnlyPage(const QString &title, QWidget *parent)
    : QWidget(parent)
    , _title(title) {
    auto *label = new QLabel(title, this);
    // Characters such as "<" in a title show as written.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: 700;"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
}
