#include "ui/drawer/drawer_amount_boxes.h"

#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "records/drawer/cash_income_model.h"
#include "records/drawer/refund_model.h"
#include "records/shared/server_value_text.h"

#include <QGridLayout>
#include <QLabel>

#include <cmath>

namespace {
// A box of columns: a bold header row, one line per row, a divider, then the
// total lines. The last column holds the amounts, right-aligned.
class AmountGrid {
public:
    AmountGrid(QFrame *box, const QStringList &headerKeys)
        : _box(box)
        , _grid(new QGridLayout(box))
        , _columns(int(headerKeys.size())) {
        box->setProperty("card", true);
        _grid->setContentsMargins(16, 10, 16, 10);
        _grid->setHorizontalSpacing(24);
        QStringList headers;
        for (const QString &key : headerKeys)
            headers << i18n(key);
        addLine(headers, true);
    }
    // `cells` as plain text; the last one is an amount.
    void addLine(const QStringList &cells, bool bold = false, const QString &tooltip = {}) {
        for (int column = 0; column < cells.size(); ++column) {
            auto *cell = new QLabel(cells.at(column), _box);
            cell->setTextFormat(Qt::PlainText);
            // The style sheet sets the labels' weight: a font's would not show.
            if (bold)
                cell->setStyleSheet(QStringLiteral("font-weight: bold;"));
            if (!tooltip.isEmpty() && column == 0)
                cell->setToolTip(tooltip);
            const bool amount = column == cells.size() - 1 && column > 0;
            // A short line (a total) spans the columns before its amount.
            const int span = amount ? 1 : (column == 0 ? _columns - int(cells.size()) + 1 : 1);
            const int at = amount ? _columns - 1 : column;
            _grid->addWidget(cell, _row, at, 1, span,
                             amount ? Qt::AlignRight | Qt::AlignVCenter
                                    : Qt::AlignLeft | Qt::AlignVCenter);
        }
        ++_row;
    }
    void addDivider() {
        auto *line = new QFrame(_box);
        line->setProperty("role", QStringLiteral("divider"));
        line->setFixedHeight(1);
        _grid->addWidget(line, _row++, 0, 1, _columns);
    }

private:
    QFrame *_box;
    QGridLayout *_grid;
    int _columns;
    int _row = 0;
};

QString money(double value) {
    return FormatCurrency::format(value);
}

qint64 inCents(double amount) {
    return std::llround(amount * 100);
}
} // namespace

DrawerDocumentPayments::DrawerDocumentPayments(const DrawerBalanceStateModel &model,
                                               QWidget *parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("DrawerDocumentPayments"));
    AmountGrid grid(this, {QStringLiteral("Payment_Type_Code"), QStringLiteral("Description"),
                           QStringLiteral("Value")});
    // What came in by each payment type, then what went back by each: the
    // total below is theirs, what the day left collected. The types' codes
    // ("CreditCard") in the user's words, as everywhere.
    qint64 collected = 0;
    for (const DrawerBalancePaymentsModel &payment : model.drawerBalancePayments) {
        grid.addLine({ServerValueText::paymentType(payment.paymentCode), i18n(payment.description),
                      money(payment.value)});
        collected += inCents(payment.value);
    }
    for (const DrawerBalancePaymentsModel &refund : model.drawerBalanceRefunds) {
        grid.addLine({ServerValueText::paymentType(refund.paymentCode), i18n(refund.description),
                      money(-refund.value)});
        collected -= inCents(refund.value);
    }
    grid.addDivider();
    grid.addLine({i18n("Total"), money(double(collected) / 100)}, true);
}

CashIncome::CashIncome(const DrawerBalanceStateModel &model, QWidget *parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("CashIncome"));
    AmountGrid grid(this, {QStringLiteral("Description"), QStringLiteral("Value")});
    const QList<CashIncomeModel> rows = CashIncomeModel::rows(model);
    for (const CashIncomeModel &row : rows)
        grid.addLine({row.label, money(row.amount)});
    grid.addDivider();
    grid.addLine({i18n("Expected cash"), money(CashIncomeModel::boxTotal(rows))}, true);
    // The day's one difference: the missing and left-over amounts recorded,
    // or, once the drawer was closed with the cash counted, the count's.
    grid.addLine({i18n("Total Offset"), money(model.totalOffset)}, true, i18n("Total Offset"));
    if (model.countedCash)
        grid.addLine({i18n("Counted cash"), money(*model.countedCash)});
}

Refund::Refund(const DrawerBalanceStateModel &model, QWidget *parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("Refund"));
    AmountGrid grid(this, {QStringLiteral("Description"), QStringLiteral("Value")});
    const QList<RefundModel> rows =
        RefundModel::rows(model.total, model.cancelledInvoicesTotal, model.creditNotesTotal);
    for (const RefundModel &row : rows)
        grid.addLine({row.label, money(row.amount)});
    grid.addDivider();
    grid.addLine({i18n("Total"), money(RefundModel::boxTotal(rows))}, true);
}
