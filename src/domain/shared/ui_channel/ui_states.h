#pragma once

#include "platform/bloc/bloc.h"

#include <QString>

// The plain state of the feedback channel: the initial state and the rest state
// after every one-shot state.
class UIStates : public BlocState {};

// Other features have states with these names too, so the channel's own live in
// their feature's namespace.
namespace ui {

class Loading : public UIStates {};

class HideLoading : public UIStates {};

// A state that carries the text to show.
class TextState : public UIStates {
public:
    explicit TextState(QString message)
        : message(std::move(message)) {}
    bool equals(const BlocState &other) const override {
        return UIStates::equals(other) && static_cast<const TextState &>(other).message == message;
    }
    QString message;
};

class Error : public TextState {
public:
    using TextState::TextState;
};

class Message : public TextState {
public:
    using TextState::TextState;
};

class LoginRedirect : public UIStates {};

} // namespace ui
