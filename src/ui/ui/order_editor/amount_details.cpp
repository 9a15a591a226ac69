/*
 * Turns the editor's lines and the client's discount into the money texts on show. The constructor
 * builds the rows from top to bottom, subscribes to the editor and fills them once; later each
 * editor signal leads to rebuild. That method returns early when its inputs equal those kept in
 * _shown, and otherwise gets the figures from _figures and writes them to the labels and the tax
 * panel. Amounts stay whole cents until money formats them.
 */
#include "ui/order_editor/amount_details.h"

#include "ui/order_editor/taxes_panel.h"

#include "domain/order_editor/order_editor.h"
#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "records/catalog/tax_label.h"
#include "records/shared/calculations/document_figures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {
constexpr int radius = 30;

QFrame *divider(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(AppTheme::primary.name()));
    return line;
}
} // namespace

namespace order_editor {

AmountDetails::AmountDetails(OrderEditor *editor, QWidget *parent)
    : QFrame(parent)
    , _editor(editor) {
    setObjectName(QStringLiteral("amountDetails"));
    // The selector names this frame alone; without it the border would also be drawn around the
    // labels inside.
    setStyleSheet(QStringLiteral("#amountDetails { border: 1px solid %1; border-radius: %2px; }")
                      .arg(AppTheme::primary.name())
                      .arg(radius));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(radius, 20, radius, 20);
    column->setSpacing(8);
    _subtotal = TaxesPanel::figureRow(column, i18n("Subtotal"), QStringLiteral("subtotalValue"));
    _discount = TaxesPanel::figureRow(column, i18n("Discount"), QStringLiteral("discountValue"));
    _taxes = new TaxesPanel(this);
    column->addWidget(_taxes);
    column->addWidget(divider(this));
    _total = TaxesPanel::figureRow(column, i18n("Total"), QStringLiteral("totalValue"),
                                   QStringLiteral("font-weight: bold; font-size: 20pt;"));

    _editor->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    // Comes last because rebuild writes to the labels and the panel made above.
    rebuild();
}

namespace {
// The rate as the tax list writes it: "% 15.00", "$ 0.50".
QString rateLabel(const QString &kind, const TaxModel &tax) {
    // One arg call fills all three places in a single pass, so a percent sign followed by a digit
    // in a tax name is not taken for another place to fill.
    return QStringLiteral("%1 %2 %3").arg(kind, tax.type.name, TaxLabel::value(tax));
}

QString money(qint64 cents) {
    return FormatCurrency::format(DocumentFigures::inUnits(cents));
}
} // namespace

QString AmountDetails::taxLabel(const TaxModel &tax) {
    return rateLabel(i18n("Total"), tax);
}

QString AmountDetails::baseLabel(const TaxModel &tax) {
    return rateLabel(i18n("Base"), tax);
}

void AmountDetails::rebuild() {
    const LineList &lines = _editor->orderLines();
    // No discount and a discount of 0 compare as different, so going from one to the other
    // computes the figures again.
    const std::optional<double> clientDiscount = _editor->orderClient().discount;
    // A change emits a signal state and then the plain state, both with the same
    // lines: the figures are computed once per change.
    if (_shown && _shown->lines == lines && _shown->clientDiscount == clientDiscount)
        return;
    // Kept by value, so the next call compares with what was computed and not with the editor's
    // present list. It is empty before the first run, which therefore never returns early.
    _shown = Shown{lines, clientDiscount};
    const DocumentFigures figures = _figures.of(lines, clientDiscount);
    _subtotal->setText(money(figures.subtotal));
    // A discount taken off is marked; none is a plain figure, no alarm.
    const bool discounted = figures.discount != 0;
    // The mark goes before the formatted text: 250 cents off reads "- " and then the text for 250
    // cents.
    _discount->setText(discounted ? QStringLiteral("- ") + money(figures.discount)
                                  : money(figures.discount));
    // The empty sheet takes the error colour off again once the discount is gone.
    _discount->setStyleSheet(
        discounted ? QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::active().error))
                   : QString());
    QList<std::pair<QString, QString>> rows;
    QList<std::pair<QString, QString>> bases;
    for (const DocumentFigures::TaxRow &row : figures.taxes) {
        // A row shows one figure, either its base or its tax amount, and both lists keep the order
        // of figures.taxes.
        if (row.isBase())
            bases.append({baseLabel(row.tax), money(row.base)});
        else
            rows.append({taxLabel(row.tax), money(row.amount)});
    }
    _taxes->showTaxes(money(figures.taxTotal()), rows, bases);
    _total->setText(money(figures.total));
}

} // namespace order_editor
