#pragma once

#include "platform/validation/form_validator.h"

#include <QCoroTask>

#include <chrono>
#include <functional>

class QObject;

// The check of a server address typed on the login page.
namespace ServerAddressCheck {

inline constexpr std::chrono::milliseconds defaultUrlLimit{10000};

// Whether the text has the form of a server address and the address answers a
// plain GET within `limit` with a status from 200 to 499: nothing when it
// does, else the message to show under the field.
QCoro::Task<FormValidator::Result> urlValidator(QString text,
                                                std::chrono::milliseconds limit = defaultUrlLimit);

// The same check for a view: `done` gets the outcome once it is in, unless
// `context` is gone by then.
void check(QString text, QObject *context, std::function<void(FormValidator::Result)> done,
           std::chrono::milliseconds limit = defaultUrlLimit);

} // namespace ServerAddressCheck
