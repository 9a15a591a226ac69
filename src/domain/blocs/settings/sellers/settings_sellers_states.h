#pragma once

#include "domain/models/states/settings_seller_state_model.h"
#include "platform/bloc/bloc.h"

#include <QString>

// Every state carries the page of sellers on show; the plain one means "show the list".
class SettingsSellersStates : public ModelState<SettingsSellerStateModel> {
public:
    using ModelState::ModelState;
};

// A search is under way: the page shows the loading indicator.
class LoadingSeller : public SettingsSellersStates {
public:
    using SettingsSellersStates::SettingsSellersStates;
};

// A change succeeded; the text is translated already.
class SellersMessage : public SettingsSellersStates {
public:
    SellersMessage(SettingsSellerStateModel model, QString message)
        : SettingsSellersStates(std::move(model))
        , message(std::move(message)) {}
    bool equals(const BlocState &other) const override {
        return SettingsSellersStates::equals(other) &&
               static_cast<const SellersMessage &>(other).message == message;
    }
    QString message;
};

// One-shot states that open a dialog; each is followed at once by the plain state.
class SellerDialogState : public SettingsSellersStates {
public:
    SellerDialogState(SettingsSellerStateModel model, SellerModel seller)
        : SettingsSellersStates(std::move(model))
        , seller(std::move(seller)) {}
    bool equals(const BlocState &other) const override {
        return SettingsSellersStates::equals(other) &&
               static_cast<const SellerDialogState &>(other).seller == seller;
    }
    SellerModel seller;
};

class ShowSellerInfo : public SellerDialogState {
public:
    using SellerDialogState::SellerDialogState;
};

class ShowCreateSeller : public SettingsSellersStates {
public:
    using SettingsSellersStates::SettingsSellersStates;
};

class ShowUpdateSeller : public SellerDialogState {
public:
    using SellerDialogState::SellerDialogState;
};

class ShowDeleteSeller : public SellerDialogState {
public:
    using SellerDialogState::SellerDialogState;
};
