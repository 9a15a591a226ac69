/*
 * Shows the money summary of the order being edited, from subtotal to total, in a rounded frame.
 * The constructor creates the labels and the tax panel, then subscribes to the editor. Each change
 * runs rebuild(), which compares the lines and the client's discount with those last shown and, if
 * either differs, computes the figures again and writes them as currency text.
 */
#include "ui/order_editor/amount_details.h"

#include "ui/order_editor/taxes_panel.h"

#include "domain/order_editor/order_editor.h"
#include "platform/localization/localization.h"
#include "platform/text/format_currency.h"
#include "records/catalog/tax_label.h"
#include "records/shared/calculations/amount_panel.h"
#include "records/shared/calculations/calc_utilities.h"
#include "records/shared/calculations/order_calculations.h"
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
    // The id selector keeps the border on this frame; a bare rule would also draw it around the
    // child labels.
    setStyleSheet(QStringLiteral("#amountDetails { border: 1px solid %1; border-radius: %2px; }")
                      .arg(AppTheme::primary.name())
                      .arg(radius));
    auto *column = new QVBoxLayout(this);
    // The side margins equal the corner radius, which keeps the rows clear of the curved corners.
    column->setContentsMargins(radius, 20, radius, 20);
    column->setSpacing(8);
    _subtotal = TaxesPanel::figureRow(column, i18n("Subtotal"), QStringLiteral("subtotalValue"));
    _discount = TaxesPanel::figureRow(
        column, i18n("Discount"), QStringLiteral("discountValue"),
        QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::active().error)));
    _taxes = new TaxesPanel(this);
    column->addWidget(_taxes);
    column->addWidget(divider(this));
    _total = TaxesPanel::figureRow(column, i18n("Total"), QStringLiteral("totalValue"),
                                   QStringLiteral("font-weight: bold; font-size: 20pt;"));

    _editor->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    // Fills the labels at once, so they do not stay empty until the first change.
    rebuild();
}

QString AmountDetails::taxLabel(const TaxModel &tax) {
    // The rate as the tax list writes it: "% 15.00", "$ 0.50".
    return QStringLiteral("%1 %2 %3").arg(i18n("Total"), tax.type.name, TaxLabel::value(tax));
}

void AmountDetails::rebuild() {
    const QList<OrderProductModel> &lines = _editor->orderLines();
    const std::optional<double> clientDiscount = _editor->orderClient().discount;
    // A change emits a signal state and then the plain state, both with the same
    // lines: the figures are computed once per change.
    if (_shown && _shown->lines.isSharedWith(lines) && _shown->clientDiscount == clientDiscount)
        return;
    // The copy shares its storage with the editor's list, so a later write to that list detaches
    // it and the test above sees a change. Equal lines in separate storage also count as changed,
    // which costs one more computation and nothing else.
    _shown = Shown{lines, clientDiscount};
    // One pass over the lines gives every figure, each equal to its own function's.
    AmountPanel panel = OrderCalculations::amountPanel(lines, clientDiscount);
    _subtotal->setText(FormatCurrency::format(panel.subtotal));
    // The sign is plain text put before the amount, so a discount of zero carries it too.
    _discount->setText(QStringLiteral("- ") + FormatCurrency::format(panel.discount));
    // The rows come in order of first appearance; the panel lists them by name.
    std::stable_sort(panel.taxes.begin(), panel.taxes.end(),
                     [](const AmountPanel::TaxRow &a, const AmountPanel::TaxRow &b) {
                         // Only the names are compared, so two rates of one tax type stay in their
                         // order of first appearance.
                         return a.tax.type.name < b.tax.type.name;
                     });
    QList<std::pair<QString, QString>> rows;
    rows.reserve(panel.taxes.size());
    for (const AmountPanel::TaxRow &row : std::as_const(panel.taxes))
        rows.append({taxLabel(row.tax), FormatCurrency::format(row.amount)});
    _taxes->showTaxes(FormatCurrency::format(panel.taxTotal), rows);
    // Only the total is rounded here; the other figures reach the formatter as the panel gives
    // them.
    _total->setText(FormatCurrency::format(CalcUtilities::roundDouble(panel.total, 2)));
}

} // namespace order_editor
