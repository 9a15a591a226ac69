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

// A failure to show. Failures that come close together (a burst: the server
// gone under several requests) share `burst`, and the page shows them as one
// bar, which the latest of them rewrites: `message` is the first failure's
// text (or why the session ended), `others` counts the other texts the burst
// had besides it. `action`: what every failure of the burst was an attempt
// of, when they were all of one (ErrorEvent::action); empty otherwise.
class Error : public TextState {
public:
    explicit Error(QString message, quint64 burst = 0, int others = 0, QString action = {})
        : TextState(std::move(message))
        , burst(burst)
        , others(others)
        , action(std::move(action)) {}
    bool equals(const BlocState &other) const override {
        const auto &error = static_cast<const Error &>(other);
        return TextState::equals(other) && error.burst == burst && error.others == others &&
               error.action == action;
    }
    quint64 burst;
    int others;
    QString action;
};

class Message : public TextState {
public:
    explicit Message(QString message, bool lasting = false)
        : TextState(std::move(message))
        , lasting(lasting) {}
    bool equals(const BlocState &other) const override {
        return TextState::equals(other) && static_cast<const Message &>(other).lasting == lasting;
    }
    bool lasting; // stays until dismissed
};

class LoginRedirect : public UIStates {};

} // namespace ui
