#pragma once

#include <QString>

#include <functional>

class QObject;

// Whether the user may start a new order: the server answers "OK", or a
// message for the user. The message, or the text of a failed call, is shown
// as it came in the UI channel's error bar.
class OrderNumberCheck {
public:
    static inline const QString allowed = QStringLiteral("OK");

    // Asks the server; runs `allowedThen` when it answers "OK" and `context`
    // still lives, and `finished` in any case once the answer is in (while
    // `context` lives).
    static void ask(QObject *context, std::function<void()> allowedThen,
                    std::function<void()> finished = {});
};
