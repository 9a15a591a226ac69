/*
 * Keeps a product's tax links in a list of its own, which the base block reads and changes through
 * the overridden hooks. In a form, the block's change signal runs the required check again on the
 * current list. The read-only constructor leaves both the required line and the ui null.
 */
#include "ui/catalog/product_taxes.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "records/catalog/tax_label.h"
#include "ui/shared/themes/app_theme.h"

#include <QLabel>

namespace {
constexpr int requiredSize = 13;
} // namespace

ProductTaxes::ProductTaxes(QList<ProductTaxModel> taxes, Offered offered, UIBloc &ui,
                           QWidget *parent)
    : TaxesBlock(std::move(offered), parent)
    , _taxes(std::move(taxes))
    , _ui(&ui)
    , _required(new QLabel(this)) {
    _required->setObjectName(QStringLiteral("requiredTaxLine"));
    _required->setWordWrap(true);
    _required->setStyleSheet(QStringLiteral("color: %1; font-size: %2px;")
                                 .arg(AppTheme::active().error.name())
                                 .arg(requiredSize));
    // build() runs here and not in the base constructor, because the overrides of this class take
    // effect only once the base part is finished, and _taxes is filled by then.
    build(_required);
    showRequired();
    connect(this, &TaxesBlock::changed, this, &ProductTaxes::showRequired);
}

ProductTaxes::ProductTaxes(QList<ProductTaxModel> taxes, QWidget *parent)
    : TaxesBlock({}, parent)
    , _taxes(std::move(taxes)) {
    build();
}

void ProductTaxes::pressAdd() {
    if (addable().isEmpty()) {
        _ui->add(ErrorEvent(i18n("No_tax_products")));
        return;
    }
    openPicker();
}

QString ProductTaxes::label(const TaxModel &tax) const {
    return TaxLabel::formatted(tax);
}

void ProductTaxes::appendLink(const TaxModel &tax) {
    _taxes.append(ProductTaxModel{.taxId = tax.id, .tax = tax});
}

void ProductTaxes::showRequired() {
    // A message means the count is refused; no value clears the line and hides it.
    const auto message = FormValidator::requiredTaxValidator(int(_taxes.size()), i18n("Tax"));
    _required->setText(message.value_or(QString()));
    _required->setVisible(message.has_value());
}
