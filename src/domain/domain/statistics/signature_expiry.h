#pragma once

#include <QDateTime>
#include <QVariantMap>

#include <optional>

// When the administrator's statistics page tells of the company's electronic
// signature running out: while the stored expiry date lies within `window` whole
// days of now, before or after, and at most once per run of the program.
class SignatureExpiry {
public:
    static constexpr qint64 window = 7;

    // The stored company record's "electronicSignatureExpDate"; none when it is
    // absent, empty or not a date.
    static std::optional<QDateTime> expiryDate(const QVariantMap &company);
    // Whole days from `now` to the expiry, truncated toward zero: 7 days and
    // 23 hours ahead count as 7, as far behind as -7.
    static std::optional<qint64> daysLeft(const QVariantMap &company, const QDateTime &now);
    static bool isNear(const QVariantMap &company, const QDateTime &now);

    // True the first time it is asked in a run while the expiry is near, then
    // never again: the notice is shown once, however often the page is visited.
    static bool takeNotice(const QVariantMap &company, const QDateTime &now);
    // Forgets that the notice was shown, as a new run would (tests).
    static void resetNotice();
};
