/*
 * Parses a location once into a normalised path, a raw query and decoded parameters, which the
 * lookups then search in written order. The raw query is kept beside the decoded pairs so that a
 * location can be written back unchanged. Number lookups use the C locale, so the user's language
 * does not affect them.
 */
#include "ui/shared/navigation/router_state.h"

#include <QLocale>

#include <cmath>

RouterState RouterState::fromLocation(const QString &location, const QString &pageKey) {
    RouterState state;
    state._pageKey = pageKey;

    QStringView rest(location);
    // The fragment goes first, so a "?" inside it cannot start a query: "/home/?a=1#x?y" gives
    // path "/home" and query "a=1".
    if (const qsizetype hash = rest.indexOf(u'#'); hash >= 0)
        rest = rest.left(hash);
    QStringView path = rest;
    if (const qsizetype mark = rest.indexOf(u'?'); mark >= 0) {
        path = rest.left(mark);
        state._query = rest.mid(mark + 1).toString();
        // Tells "/home?" from "/home", which both have an empty query text.
        state._hasQuery = true;
    }
    if (path.isEmpty())
        path = u"/";
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    state._path = path.toString();

    // Splitting comes before decoding, so an encoded "%26" or "%3D" stays part of its value. Only
    // the first "=" separates: "t=a=b" gives the value "a=b".
    for (const QStringView pair : QStringView(state._query).split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(u'=');
        if (equals < 0)
            state._parameters.append({decodeComponent(pair), QString()});
        else
            state._parameters.append(
                {decodeComponent(pair.left(equals)), decodeComponent(pair.mid(equals + 1))});
    }
    return state;
}

QString RouterState::location() const {
    return _hasQuery ? _path + u'?' + _query : _path;
}

std::optional<QString> RouterState::queryParameter(const QString &key) const {
    for (const auto &[k, v] : _parameters) {
        if (k == key)
            return v;
    }
    return std::nullopt;
}

std::optional<int> RouterState::queryInt(const QString &key) const {
    const auto text = queryParameter(key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = QLocale::c().toInt(*text, &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> RouterState::queryDouble(const QString &key) const {
    const auto text = queryParameter(key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(*text, &ok);
    // The finiteness check turns away texts such as "inf" and "nan", which do parse as doubles.
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

namespace {
int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}
} // namespace

QString RouterState::decodeComponent(QStringView component) {
    if (!component.contains(u'%'))
        return component.toString();
    // Bytes are gathered first and decoded together, because one character may span several
    // escapes: "%C3%A9" is a single "é".
    QByteArray bytes;
    bytes.reserve(component.size());
    qsizetype plainFrom = 0; // start of the text not yet copied
    for (qsizetype i = 0; i + 2 < component.size(); ++i) {
        if (component[i] != u'%')
            continue;
        const int high = hexValue(component[i + 1]);
        const int low = hexValue(component[i + 2]);
        // Since plainFrom stays put, a malformed escape is copied later as plain text.
        if (high < 0 || low < 0)
            continue;
        bytes.append(component.mid(plainFrom, i - plainFrom).toUtf8());
        bytes.append(char(high * 16 + low));
        // Skipping both digits keeps decoding to one pass: "%2541" becomes "%41", not "A".
        i += 2;
        plainFrom = i + 1;
    }
    bytes.append(component.mid(plainFrom).toUtf8());
    return QString::fromUtf8(bytes);
}
