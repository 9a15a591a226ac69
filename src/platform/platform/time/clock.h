#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

// The program's one source of time, so tests can move it instead of waiting:
// "now", and how long the program's deliberate waits last (the page fade, the
// debounces, the account holder's pauses, the header clock's tick).
//
// Each deliberate wait is written at its real length where it is used and
// passes through scaled(); the program runs at scale 1, so every wait is as
// written. Tests shrink all of them at once (tests/support/short_waits.cpp)
// and wait on outcomes instead of sleeping.
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }

    // Replaces the time source; an empty function restores the system clock.
    static void setSource(std::function<QDateTime()> source);

    // The length to wait for a deliberate wait of `designed`: `designed` times
    // the time scale, rounded, and at least 1 ms when `designed` is not zero
    // (a timer of zero would run before events already queued).
    static std::chrono::milliseconds scaled(std::chrono::milliseconds designed);
    static double timeScale();
    // Sets the factor of every deliberate wait from now on (1 restores the real
    // lengths); waits already running keep their length.
    static void setTimeScale(double scale);
};
