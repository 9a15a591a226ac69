/*
 * Picks the words users read for a server value by testing it against a fixed set for its kind;
 * each set is built on the first call and then reused.
 */
#include "records/shared/server_value_text.h"

#include "platform/localization/i18n.h"

#include <QSet>

namespace {
// The match is exact and case-sensitive: "Cash" is translated with itself as the key, while "cash"
// comes back unchanged.
QString shown(const QSet<QString> &known, const QString &value) {
    return known.contains(value) ? i18n(value) : value;
}
} // namespace

QString ServerValueText::paymentType(const QString &value) {
    static const QSet<QString> known{QStringLiteral("Cash"), QStringLiteral("WireTransfer"),
                                     QStringLiteral("Check"), QStringLiteral("CreditCard")};
    return shown(known, value);
}

QString ServerValueText::state(const QString &value) {
    static const QSet<QString> known{QStringLiteral("Created"), QStringLiteral("Active"),
                                     QStringLiteral("Completed"), QStringLiteral("Invalidated"),
                                     QStringLiteral("Cancelled")};
    return shown(known, value);
}
