/*
 * Keeps a replaceable time source and a wait factor in function-local statics, created at first
 * use and shared by the whole program; now() and scaled() read them at each call.
 */
#include "platform/time/clock.h"

#include <algorithm>
#include <cmath>

namespace {
std::function<QDateTime()> &source() {
    static std::function<QDateTime()> current;
    return current;
}

double &scale() {
    static double current = 1.0;
    return current;
}
} // namespace

QDateTime Clock::now() {
    return source() ? source()() : QDateTime::currentDateTime();
}

void Clock::setSource(std::function<QDateTime()> newSource) {
    source() = std::move(newSource);
}

std::chrono::milliseconds Clock::scaled(std::chrono::milliseconds designed) {
    if (designed.count() <= 0 || scale() == 1.0)
        return designed;
    // At scale 0.01, 700 ms becomes 7, while 20 ms rounds to 0 and is raised to 1.
    const auto length = static_cast<std::chrono::milliseconds::rep>(
        std::llround(static_cast<double>(designed.count()) * scale()));
    return std::chrono::milliseconds(std::max<std::chrono::milliseconds::rep>(length, 1));
}

double Clock::timeScale() {
    return scale();
}

void Clock::setTimeScale(double newScale) {
    scale() = newScale > 0.0 ? newScale : 1.0;
}
