#pragma once

#include <QDateTime>

#include <functional>

// The program's one source of "now", so tests can move time instead of waiting.
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }

    // Replaces the time source; an empty function restores the system clock.
    static void setSource(std::function<QDateTime()> source);
};
