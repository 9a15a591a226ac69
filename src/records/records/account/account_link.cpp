/*
 * Parses a link's text into a page path with its token and email, or into a refusal that carries a
 * message key, and turns such a link back into a location. read() checks the text first, then the
 * address's form, then the page by scheme, and reads the query only once the page is known. A
 * missing token or email is not refused here: it comes back as an empty string.
 */
#include "records/account/account_link.h"

#include "records/account/account_paths.h"

#include <QUrl>
#include <QUrlQuery>

namespace {
AccountLinkRefusal refused(const char *key) {
    return {QString::fromLatin1(key)};
}

// The page a link names, by its path's name without the "/"; empty when it
// names none of ours. The kelo scheme's host is that name, which an address
// keeps in lower case, so names compare regardless of case there.
QString pageNamed(const QString &name, Qt::CaseSensitivity sensitivity) {
    for (const QString &path : {RoutePaths::confirmEmail, RoutePaths::resetPassword}) {
        if (name.compare(path.mid(1), sensitivity) == 0)
            return path;
    }
    return {};
}

QString encoded(const QString &value) {
    // Escapes characters that have a meaning in a query, so "a+b" becomes "a%2Bb" and an "&" in a
    // value does not start another item.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
} // namespace

QString AccountLink::location() const {
    return path + QStringLiteral("?token=") + encoded(token) + QStringLiteral("&email=") +
           encoded(email);
}

std::variant<AccountLink, AccountLinkRefusal> AccountLinks::read(const QString &text,
                                                                 const QString &serverHost) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return refused("link_empty");
    if (trimmed.size() > maxLength)
        return refused("link_too_long");
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return refused("link_not_understood");
    if (!url.userInfo().isEmpty())
        return refused("link_not_understood");

    const QString scheme = url.scheme().toLower();
    QString path;
    if (scheme == QLatin1String("kelo")) {
        // "kelo://confirmEmail?…", or the page as the path: "kelo:/confirmEmail?…".
        if (url.port() != -1)
            return refused("link_not_understood");
        QString page = url.host();
        if (page.isEmpty()) {
            page = url.path();
            if (page.startsWith(u'/'))
                page.remove(0, 1);
        } else if (!url.path().isEmpty() && url.path() != QLatin1String("/")) {
            // With the page already given as the host, a further path would name something else;
            // only a lone "/" is let through.
            return refused("link_unknown_page");
        }
        path = pageNamed(page, Qt::CaseInsensitive);
    } else if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        // Without a configured host no web link is accepted, whatever server it names.
        if (serverHost.isEmpty() || url.host().compare(serverHost, Qt::CaseInsensitive) != 0)
            return refused("link_other_server");
        QString page = url.path();
        // One closing "/" is ignored; a path of "/" alone becomes empty and ends as an unknown
        // page.
        if (page.endsWith(u'/'))
            page.chop(1);
        path = page.startsWith(u'/') ? pageNamed(page.mid(1), Qt::CaseSensitive) : QString();
    } else {
        return refused("link_not_understood");
    }
    if (path.isEmpty())
        return refused("link_unknown_page");

    const QUrlQuery query(url);
    return AccountLink{path, query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded),
                       query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded)};
}
