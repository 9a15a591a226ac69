#pragma once

#include "contract/sellers/seller_model.h"
#include "domain/sellers/settings_sellers_bloc.h"
#include "ui/shared/lists/record_form.h"

#include <optional>

class FormTextField;

// The seller form of the create and edit dialogs: name (at most 60 characters)
// and seller key (at most 5), both required. "Save" checks both; when they pass
// it closes its dialog and sends the change to `bloc`.
class SellersForm : public RecordForm<SettingsSellersBloc> {
    Q_OBJECT
public:
    static constexpr int nameLength = 60;
    static constexpr int sellerKeyLength = 5;

    // `seller` is the one edited; none for a new one.
    SellersForm(SettingsSellersBloc &bloc, const std::optional<SellerModel> &seller,
                QWidget *parent = nullptr);

    FormTextField *nameField() const { return _name; }
    FormTextField *sellerKeyField() const { return _sellerKey; }

private:
    void save() override;

    FormTextField *_name;
    FormTextField *_sellerKey;
};
