/*
 * Works out from the stored company record whether the expiry notice is due: the date is parsed,
 * turned into whole days and compared with the window. A missing or unreadable date passes through
 * as no value and counts as not near.
 */
#include "domain/statistics/signature_expiry.h"

namespace {
constexpr qint64 msPerDay = 24LL * 60 * 60 * 1000;

// The one mark of the run: the notice has been shown.
bool &noticeShown() {
    static bool shown = false;
    return shown;
}
} // namespace

std::optional<QDateTime> SignatureExpiry::expiryDate(const QVariantMap &company) {
    const QVariant stored = company.value(QStringLiteral("electronicSignatureExpDate"));
    if (stored.isNull() || stored.toString().isEmpty())
        return std::nullopt;
    const QDateTime date = stored.toDateTime();
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<qint64> SignatureExpiry::daysLeft(const QVariantMap &company, const QDateTime &now) {
    const std::optional<QDateTime> expiry = expiryDate(company);
    if (!expiry)
        return std::nullopt;
    // Integer division truncates toward zero on both sides of the date.
    return now.msecsTo(*expiry) / msPerDay;
}

bool SignatureExpiry::isNear(const QVariantMap &company, const QDateTime &now) {
    const std::optional<qint64> days = daysLeft(company, now);
    // With truncated days the window ends just short of 8 days: 191 hours give 7 and are near, 192
    // give 8 and are not.
    return days && *days >= -window && *days <= window;
}

bool SignatureExpiry::takeNotice(const QVariantMap &company, const QDateTime &now) {
    if (noticeShown() || !isNear(company, now))
        return false;
    // Marked only once the expiry is near, so earlier visits do not use up the notice.
    noticeShown() = true;
    return true;
}

void SignatureExpiry::resetNotice() {
    noticeShown() = false;
}
