#pragma once

#include "platform/bloc/bloc.h"

#include <QString>

// The states every list holder shares besides its plain state (`Base`, a
// ModelState) and its loading state: a feature names them as its own classes,
//
//     class ClientsMessage : public ListMessage<ClientsStates> {
//     public:
//         using ListMessage::ListMessage;
//     };
//     class ShowClientInfo : public ListDialogState<ClientsStates, ClientModel> {
//     public:
//         using ListDialogState::ListDialogState;
//     };

// A change succeeded; the text is translated already.
template <typename Base> class ListMessage : public Base {
public:
    ListMessage(typename Base::Model model, QString message)
        : Base(std::move(model))
        , message(std::move(message)) {}
    bool equals(const BlocState &other) const override {
        return Base::equals(other) && static_cast<const ListMessage &>(other).message == message;
    }
    QString message;
};

// A one-shot state that opens the dialog of one record; the holder follows it
// at once with the plain state, so asking for the same dialog again is a change.
template <typename Base, typename Row> class ListDialogState : public Base {
public:
    ListDialogState(typename Base::Model model, Row record)
        : Base(std::move(model))
        , record(std::move(record)) {}
    bool equals(const BlocState &other) const override {
        return Base::equals(other) && static_cast<const ListDialogState &>(other).record == record;
    }
    Row record;
};
