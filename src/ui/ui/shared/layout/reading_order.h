#pragma once

#include <QList>

class QWidget;

// Tab in the order in which a part of a page is read. Qt's Tab follows the
// order in which widgets were made (and moved between parents), which a view
// built in pieces does not keep; these calls set it from the layouts instead.
namespace ReadingOrder {

// The controls Tab stops at inside `container`, in the order of its layouts'
// items (rows top to bottom, cells left to right), nested layouts included.
QList<QWidget *> controlsOf(QWidget *container);

// Makes Tab go from each of `controls` to the next.
void chain(const QList<QWidget *> &controls);

// Both: Tab goes through `container` as it is laid out.
void apply(QWidget *container);

} // namespace ReadingOrder
