/*
 * Passes a link's text on with only the host of the current base address, and puts the translated
 * reason inside the translated refusal.
 */
#include "domain/account/account_link_reader.h"

#include "platform/localization/i18n.h"
#include "server/network/endpoints.h"

#include <QUrl>

std::variant<AccountLink, AccountLinkRefusal> AccountLinkReader::read(const QString &text) {
    return AccountLinks::read(text, QUrl(Endpoints::base()).host());
}

QString AccountLinkReader::refusalText(const AccountLinkRefusal &refusal) {
    return i18n("link_refused", {i18n(refusal.reasonKey)});
}
