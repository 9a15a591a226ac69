/*
 * Keeps one replaceable time function that now() asks first, with the system clock as the fallback
 * when it is empty.
 */
#include "utilities/general/clock.h"

namespace {
// A local static, so it exists at first use even during another file's static initialisation.
std::function<QDateTime()> &source() {
    static std::function<QDateTime()> current;
    return current;
}
} // namespace

QDateTime Clock::now() { return source() ? source()() : QDateTime::currentDateTime(); }

void Clock::setSource(std::function<QDateTime()> newSource) { source() = std::move(newSource); }
