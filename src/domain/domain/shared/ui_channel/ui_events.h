#pragma once

#include <QString>

#include <typeinfo>

// What a feature asks of the shared feedback channel. Events compare by class and
// fields.
class UIEvents {
public:
    bool operator==(const UIEvents &) const = default;
};

// A long operation has started: show the loading dialog.
class LoadingEvent : public UIEvents {
public:
    bool operator==(const LoadingEvent &) const = default;
};

// The operation has ended: close the topmost dialog.
class HideLoadingEvent : public UIEvents {
public:
    bool operator==(const HideLoadingEvent &) const = default;
};

// How long a message stays: a confirmation fades by itself; a message about
// data or money (what an import brought in) stays until the user dismisses it.
enum class MessageLasting { briefly, untilDismissed };

// An information message, already translated by the sender.
class MessageEvent : public UIEvents {
public:
    explicit MessageEvent(QString message, MessageLasting lasting = MessageLasting::briefly)
        : message(std::move(message))
        , lasting(lasting) {}
    bool operator==(const MessageEvent &) const = default;
    QString message;
    MessageLasting lasting;
};

// An error message, already translated by the sender. `action` names what
// failed ("import:clients"), so that trying it again clears the failure
// (AttemptEvent); empty: a failure that only its bar's close button clears.
class ErrorEvent : public UIEvents {
public:
    explicit ErrorEvent(QString message, QString action = {})
        : message(std::move(message))
        , action(std::move(action)) {}
    bool operator==(const ErrorEvent &) const = default;
    QString message;
    QString action;
};

// The action that events of type `Event` attempt: its type's own name.
template <typename Event> QString actionOf() {
    return QString::fromLatin1(typeid(Event).name());
}

// The user tries `action` again: its earlier failure is no longer news, and
// its bar goes.
class AttemptEvent : public UIEvents {
public:
    explicit AttemptEvent(QString action)
        : action(std::move(action)) {}
    bool operator==(const AttemptEvent &) const = default;
    QString action;
};

// The sign-in is lost: go to the login page. `sessionEnded` when the user did
// not sign out: the channel then says so, in place of the failures it caused.
class LoginRedirectEvent : public UIEvents {
public:
    LoginRedirectEvent() = default;
    explicit LoginRedirectEvent(bool sessionEnded)
        : sessionEnded(sessionEnded) {}
    bool operator==(const LoginRedirectEvent &) const = default;
    bool sessionEnded = false;
};
