/*
 * Centres a width-limited column between two stretches, either directly in an area or inside a
 * scroll area that fills a page.
 */
#include "ui/shared/layout/centred_column.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

QHBoxLayout *centreColumn(QWidget *area, QWidget *column, int maxWidth) {
    auto *outer = new QHBoxLayout(area);
    column->setMaximumWidth(maxWidth);
    outer->addStretch(1);
    // The column gets 100 of 102 shares until it reaches its maximum width; beyond that the two
    // stretches split the rest equally.
    outer->addWidget(column, 100);
    outer->addStretch(1);
    return outer;
}

QScrollArea *scrollCentredColumn(QWidget *page, QWidget *column, const QString &scrollName) {
    auto *holder = new QWidget;
    auto *centred = new QHBoxLayout(holder);
    centred->setContentsMargins(0, 0, 0, 0);
    // The column takes the width up to its limit; the sides share the rest.
    constexpr int columnShare = 1000;
    centred->addStretch(1);
    centred->addWidget(column, columnShare, Qt::AlignTop);
    centred->addStretch(1);
    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(scrollName);
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the holder follow the viewport's width; without this the stretches would have no spare
    // room to share.
    scroll->setWidgetResizable(true);
    scroll->setWidget(holder);
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    return scroll;
}
