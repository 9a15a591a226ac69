/*
 * Shows a tax total under a clickable header, with a foldable block of label and value rows
 * beneath it. The constructor builds the fixed parts; showTaxes then fills the rows, remaking them
 * when the number of taxes or of bases changes. A row is a small layout with its label first and
 * its value second, an order that figureRow sets and rowAt relies on. Open state and row count
 * together decide whether the block is visible.
 */
#include "ui/order_editor/taxes_panel.h"

#include "platform/localization/i18n.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace order_editor {

// The two labels start without a parent; adding the row to `column` gives them the widget that
// column is installed on, which then owns them. The value label is returned so that the caller can
// set its text later.
QLabel *TaxesPanel::figureRow(QVBoxLayout *column, const QString &label, const QString &name,
                              const QString &style) {
    auto *row = new QHBoxLayout;
    auto *text = new QLabel(label);
    auto *value = new QLabel;
    value->setObjectName(name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setStyleSheet(style);
    value->setStyleSheet(style);
    row->addWidget(text, 1);
    row->addWidget(value);
    column->addLayout(row);
    return value;
}

TaxesPanel::TaxesPanel(QWidget *parent)
    : QWidget(parent)
    , _header(new QWidget(this))
    , _arrow(new QLabel(_header))
    , _taxTotal(nullptr)
    , _rows(new QWidget(this))
    , _rowsLayout(new QVBoxLayout(_rows)) {
    _header->setObjectName(QStringLiteral("taxesHeader"));
    _header->setCursor(Qt::PointingHandCursor);
    _header->setAccessibleName(i18n("Taxes"));
    _header->installEventFilter(this);
    auto *headerLayout = new QHBoxLayout(_header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(i18n("Taxes"), _header);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    headerLayout->addWidget(title, 1);
    headerLayout->addWidget(_arrow);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(_header);
    _taxTotal = figureRow(column, i18n("Tax Total"), QStringLiteral("taxTotalValue"));
    _rowsLayout->setContentsMargins(0, 6, 0, 0);
    _rowsLayout->setSpacing(6);
    column->addWidget(_rows);
    // Comes last because it writes to the arrow and reads the rows layout; it also hides the still
    // empty block.
    setExpanded(false);
}

void TaxesPanel::showTaxes(const QString &taxTotal, const QList<std::pair<QString, QString>> &rows,
                           const QList<std::pair<QString, QString>> &bases) {
    _taxTotal->setText(taxTotal);
    // The rows stay while there are as many: a change of the lines changes
    // their figures, seldom their taxes, and rows made anew at each change
    // would each take a style sheet of their own again.
    if (_rowsLayout->count() != rows.size() + bases.size() || _bases != bases.size())
        makeRows(rows.size(), bases.size());
    // Taxes come before bases, the same order in which makeRows creates the rows, so index i means
    // the same row in both.
    const QList<std::pair<QString, QString>> shown = rows + bases;
    for (int i = 0; i < shown.size(); ++i) {
        const auto [label, value] = rowAt(i);
        label->setText(shown.at(i).first);
        value->setText(shown.at(i).second);
    }
    // Checked again here since the row count may have just gone to or from zero while the panel
    // stayed open.
    _rows->setVisible(_expanded && _rowsLayout->count() > 0);
}

void TaxesPanel::makeRows(qsizetype taxes, qsizetype bases) {
    // Deleting a layout does not delete the widgets in it, so each row's labels are deleted before
    // the row itself. For a nested row, item->widget() is null and deleting it does nothing.
    while (QLayoutItem *item = _rowsLayout->takeAt(0)) {
        if (QLayout *layout = item->layout()) {
            while (QLayoutItem *inner = layout->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        }
        delete item->widget();
        delete item;
    }
    for (qsizetype i = 0; i < taxes; ++i)
        figureRow(_rowsLayout, QString(), QStringLiteral("taxRowValue"));
    for (qsizetype i = 0; i < bases; ++i)
        figureRow(_rowsLayout, QString(), QStringLiteral("taxBaseValue"),
                  QStringLiteral("font-style: italic;"));
    // The total alone cannot tell 2 taxes and 1 base from 1 tax and 2 bases: both make 3 rows, but
    // the second row would need the italic style and the other name.
    _bases = bases;
}

// `index` must be below the number of rows made, as itemAt gives null past the end.
std::pair<QLabel *, QLabel *> TaxesPanel::rowAt(int index) const {
    QLayout *row = _rowsLayout->itemAt(index)->layout();
    return {qobject_cast<QLabel *>(row->itemAt(0)->widget()),
            qobject_cast<QLabel *>(row->itemAt(1)->widget())};
}

void TaxesPanel::setExpanded(bool expanded) {
    _expanded = expanded;
    _arrow->setText(expanded ? QStringLiteral("▴") : QStringLiteral("▾"));
    _rows->setVisible(expanded && _rowsLayout->count() > 0);
}

QStringList TaxesPanel::shownRows() const {
    QStringList shown;
    if (!_expanded)
        return shown;
    for (int i = 0; i < _rowsLayout->count(); ++i) {
        const auto [label, value] = rowAt(i);
        shown << label->text() + QLatin1Char('|') + value->text();
    }
    return shown;
}

// A left release on the header toggles the panel and is consumed; other events go on to the base
// class.
bool TaxesPanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _header && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        setExpanded(!_expanded);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace order_editor
