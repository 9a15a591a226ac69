#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>

#include <optional>

// A date and time to the microsecond, as a server may write it: QDateTime keeps
// the milliseconds, the three digits after them are kept beside it, so that a
// record written back carries what it was read with ("...:30.123456").
class PreciseDateTime {
public:
    PreciseDateTime() = default;
    // Lossless: a QDateTime has no digits beyond the milliseconds.
    PreciseDateTime(QDateTime dateTime, int microseconds = 0)
        : _dateTime(std::move(dateTime))
        , _microseconds(microseconds) {}

    const QDateTime &dateTime() const { return _dateTime; }
    QDate date() const { return _dateTime.date(); }
    // The microseconds beyond the milliseconds, 0 to 999.
    int microseconds() const { return _microseconds; }

    bool operator==(const PreciseDateTime &) const = default;

private:
    QDateTime _dateTime;
    int _microseconds = 0;
};

// ISO-8601 text as for QDateTime, keeping the microseconds the text gives beyond
// the milliseconds and writing them back when there are any
// ("2025-03-31T08:15:30.123456").
template <> struct JsonCodec<PreciseDateTime> {
    static PreciseDateTime read(const JsonValue &node);
    static void write(JsonOutput &out, const PreciseDateTime &value);
};

// The QDateTime of an optional value, for what shows it.
inline std::optional<QDateTime> dateTimeOf(const std::optional<PreciseDateTime> &value) {
    if (!value)
        return std::nullopt;
    return value->dateTime();
}
