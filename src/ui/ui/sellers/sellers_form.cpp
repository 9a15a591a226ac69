/*
 * Builds the two seller fields, filled from the record or empty without one, and lays them out
 * above the save button. On saving, the typed texts go as a request to submit of the RecordForm
 * base, which was given the bloc and the seller at construction.
 */
#include "ui/sellers/sellers_form.h"

#include "domain/sellers/settings_sellers_bloc.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"

SellersForm::SellersForm(SettingsSellersBloc &bloc, const std::optional<SellerModel> &seller,
                         QWidget *parent)
    : RecordForm(bloc, seller, parent)
    , _name(RecordFields::required(QStringLiteral("Name"), nameLength,
                                   seller ? seller->name : QString(), this))
    , _sellerKey(RecordFields::required(QStringLiteral("Seller Key"), sellerKeyLength,
                                        seller ? seller->sellerKey : QString(), this)) {
    _name->setObjectName(QStringLiteral("nameField"));
    _sellerKey->setObjectName(QStringLiteral("sellerKeyField"));

    auto *rows = FormRows::inForm(this);
    rows->addRow(FormRows::label(QStringLiteral("Name"), true), _name, FormRows::Width::Long);
    rows->addRow(FormRows::label(QStringLiteral("Seller Key"), true), _sellerKey,
                 FormRows::Width::Long);
    rows->addActions(addSaveButton());
}

// Makes the same request for a new seller and for an edited one; this method does not tell them
// apart. If a field fails the check, it returns before anything is submitted.
void SellersForm::save() {
    if (!allValid(_name, _sellerKey))
        return;
    // The texts go as typed: the server decides about blanks. The dialog
    // steps aside, so the outcome shows on the page.
    submit(CreateSellerRequest{_name->text(), _sellerKey->text()});
}
