/*
 * Tests the flags in order of precedence, so authorization wins even when the error flag is set
 * too.
 */
#include "records/invoices/sri_status.h"

QString sriStatusMark(const QString &state, bool sendToSRI, bool authorizedSRI, bool errorSRI) {
    if (state != QLatin1String("Completed"))
        return QString();
    if (authorizedSRI)
        return QStringLiteral("Authorized");
    // Sent with an error falls through to "Error SRI".
    if (sendToSRI && !errorSRI)
        return QStringLiteral("Sent To SRI");
    if (errorSRI)
        return QStringLiteral("Error SRI");
    return QStringLiteral("Pending Send To SRI");
}
