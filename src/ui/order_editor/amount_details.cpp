#include "ui/order_editor/amount_details.h"

#include "ui/order_editor/taxes_panel.h"

#include "domain/order_editor/order_editor.h"
#include "platform/localization/localization.h"
#include "platform/text/format_currency.h"
#include "records/shared/calculations/calc_utilities.h"
#include "records/shared/calculations/ecuadorian_calculations.h"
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
    setStyleSheet(QStringLiteral("#amountDetails { border: 1px solid %1; border-radius: %2px; }")
                      .arg(AppTheme::primary.name())
                      .arg(radius));
    auto *column = new QVBoxLayout(this);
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
    rebuild();
}

QList<TaxModel> AmountDetails::taxesOf(const QList<OrderProductModel> &lines) {
    QList<TaxModel> taxes;
    for (const OrderProductModel &line : lines) {
        for (const ProductTaxModel &entry : line.product.taxes.value_or(QList<ProductTaxModel>())) {
            if (!taxes.contains(entry.tax))
                taxes.append(entry.tax);
        }
    }
    std::stable_sort(taxes.begin(), taxes.end(), [](const TaxModel &a, const TaxModel &b) {
        return a.type.name < b.type.name;
    });
    return taxes;
}

QString AmountDetails::taxLabel(const TaxModel &tax) {
    const QString value = tax.value == static_cast<qint64>(tax.value)
                              ? QString::number(tax.value, 'f', 1)
                              : QString::number(tax.value, 'g', 15);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(i18n("Total"), tax.type.name, value,
             tax.useValue ? QStringLiteral("$") : QStringLiteral("%"));
}

void AmountDetails::rebuild() {
    const QList<OrderProductModel> &lines = _editor->orderLines();
    const std::optional<double> clientDiscount = _editor->orderClient().discount;
    const double g = clientDiscount.value_or(0);
    _subtotal->setText(FormatCurrency::format(OrderCalculations::calculateSubtotal(lines)));
    _discount->setText(QStringLiteral("- ") +
                       FormatCurrency::format(OrderCalculations::finalDiscount(lines, g)));
    QList<std::pair<QString, QString>> rows;
    const EcuadorianCalculations calculations;
    for (const TaxModel &tax : taxesOf(lines))
        rows.append({taxLabel(tax),
                     FormatCurrency::format(calculations.calculateProductsBaseRate(lines, tax))});
    _taxes->showTaxes(
        FormatCurrency::format(OrderCalculations::finalTax(lines, clientDiscount.value_or(0))),
        rows);
    _total->setText(FormatCurrency::format(
        CalcUtilities::roundDouble(OrderCalculations::calculateOrderTotal(lines, g), 2)));
}

} // namespace order_editor
