#pragma once

#include <QString>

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

// An information message, already translated by the sender.
class MessageEvent : public UIEvents {
public:
    explicit MessageEvent(QString message)
        : message(std::move(message)) {}
    bool operator==(const MessageEvent &) const = default;
    QString message;
};

// An error message, already translated by the sender.
class ErrorEvent : public UIEvents {
public:
    explicit ErrorEvent(QString message)
        : message(std::move(message)) {}
    bool operator==(const ErrorEvent &) const = default;
    QString message;
};

// The sign-in is lost: go to the login page.
class LoginRedirectEvent : public UIEvents {
public:
    bool operator==(const LoginRedirectEvent &) const = default;
};
