/*
 * Joins the prefix of a user's stored number to the table's highest running number plus one.
 */
#include "resources/documents/document_numbers.h"

#include "store/store.h"

#include <QRegularExpression>

QString nextDocumentNumber(const Store &store, const QString &table, const QString &key,
                           const QString &userId) {
    static const QRegularExpression trailingDigits(QStringLiteral("(\\d+)$"));
    const qint64 highest = store.highest(table, QStringLiteral("running_number"));
    const auto user = store.findUser(userId);
    QString prefix = user ? user->value(key).toString() : QString();
    prefix.remove(trailingDigits);
    if (prefix.isEmpty())
        prefix = QStringLiteral("001-001-");
    // With "001-002-000000041" stored and 57 as the highest, this gives "001-002-000000058"; a
    // number above nine digits is not cut.
    return QStringLiteral("%1%2").arg(prefix).arg(highest + 1, 9, 10, QChar(u'0'));
}
