#include "ui/order_editor/taxes_panel.h"

#include "platform/localization/localization.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace order_editor {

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
    setExpanded(false);
}

void TaxesPanel::showTaxes(const QString &taxTotal, const QList<std::pair<QString, QString>> &rows,
                           const QList<std::pair<QString, QString>> &bases) {
    _taxTotal->setText(taxTotal);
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
    for (const auto &[label, value] : rows) {
        QLabel *shown = figureRow(_rowsLayout, label, QStringLiteral("taxRowValue"));
        shown->setText(value);
    }
    for (const auto &[label, value] : bases) {
        QLabel *shown = figureRow(_rowsLayout, label, QStringLiteral("taxBaseValue"),
                                  QStringLiteral("font-style: italic;"));
        shown->setText(value);
    }
    _rows->setVisible(_expanded && _rowsLayout->count() > 0);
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
        QLayout *row = _rowsLayout->itemAt(i)->layout();
        if (!row)
            continue;
        const auto *label = qobject_cast<QLabel *>(row->itemAt(0)->widget());
        const auto *value = qobject_cast<QLabel *>(row->itemAt(1)->widget());
        shown << label->text() + QLatin1Char('|') + value->text();
    }
    return shown;
}

bool TaxesPanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _header && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        setExpanded(!_expanded);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace order_editor
