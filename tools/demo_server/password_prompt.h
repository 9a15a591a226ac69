#pragma once

#include <QString>

#include <optional>

// Asks for a password on the terminal without showing what is typed; nothing
// when the server was not started from a terminal.
namespace PasswordPrompt {
std::optional<QString> ask(const QString &question);
}
