#pragma once

#include "platform/bloc/bloc.h"

#include <QString>

// The states every list holder shares: a feature names them as its own classes,
//
//     class ClientsStates : public ListState<ClientsStateModel> {
//     public:
//         using ListState::ListState;
//     };
//     class LoadingClients : public ListLoading<ClientsStates> {
//     public:
//         using ListLoading::ListLoading;
//     };
//     class ClientsMessage : public ListMessage<ClientsStates> {
//     public:
//         using ListMessage::ListMessage;
//     };
//     class ShowClientInfo : public ListDialogState<ClientsStates, ClientModel> {
//     public:
//         using ListDialogState::ListDialogState;
//     };

// What a state asks of the list page, so the page need not tell the classes
// apart: show the rows, show the loading indicator, pass a message on, or open
// a dialog (which dialog, the state's class says). `stale`: the rows are the
// ones shown before a search that failed, to be marked as not current.
enum class ListStatus { shown, loading, message, dialog, stale };

// The plain state of a list holder: the page of rows on show.
template <typename M> class ListState : public ModelState<M> {
public:
    explicit ListState(M model = {}, ListStatus status = ListStatus::shown)
        : ModelState<M>(std::move(model))
        , status(status) {}
    bool equals(const BlocState &other) const override {
        return ModelState<M>::equals(other) &&
               static_cast<const ListState &>(other).status == status;
    }
    ListStatus status;
};

// A search is under way: the page shows the loading indicator.
template <typename Base> class ListLoading : public Base {
public:
    explicit ListLoading(typename Base::Model model)
        : Base(std::move(model), ListStatus::loading) {}
};

// A one-shot request to open a dialog that carries no record (creation).
template <typename Base> class ListDialog : public Base {
public:
    explicit ListDialog(typename Base::Model model)
        : Base(std::move(model), ListStatus::dialog) {}
};

// A change succeeded; the text is translated already.
template <typename Base> class ListMessage : public Base {
public:
    ListMessage(typename Base::Model model, QString message)
        : Base(std::move(model), ListStatus::message)
        , message(std::move(message)) {}
    bool equals(const BlocState &other) const override {
        return Base::equals(other) && static_cast<const ListMessage &>(other).message == message;
    }
    QString message;
};

// A one-shot state that opens the dialog of one record; the holder follows it
// at once with the plain state, so asking for the same dialog again is a change.
// `Tag` tells apart two dialogs of one list about the same kind of record.
template <typename Base, typename Row, typename Tag = void> class ListDialogState : public Base {
public:
    ListDialogState(typename Base::Model model, Row record)
        : Base(std::move(model), ListStatus::dialog)
        , record(std::move(record)) {}
    bool equals(const BlocState &other) const override {
        return Base::equals(other) && static_cast<const ListDialogState &>(other).record == record;
    }
    Row record;
};
