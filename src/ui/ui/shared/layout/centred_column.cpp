#include "ui/shared/layout/centred_column.h"

#include <QHBoxLayout>
#include <QWidget>

QHBoxLayout *centreColumn(QWidget *area, QWidget *column, int maxWidth) {
    auto *outer = new QHBoxLayout(area);
    column->setMaximumWidth(maxWidth);
    outer->addStretch(1);
    outer->addWidget(column, 100);
    outer->addStretch(1);
    return outer;
}
