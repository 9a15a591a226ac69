/*
 * Keeps the declared pages sorted by area and then by place, and derives from them the permission
 * list, the action keys and the module words. Conflicts are refused as a page is added, so the
 * queries can rely on unique paths, places and action keys. Declare the pages before handing out
 * results: lists taken earlier do not follow later additions.
 */
#include "records/shared/permissions/feature_pages.h"

#include "records/shared/permissions/route_paths.h"

#include <QSet>

#include <algorithm>

namespace {
bool before(const FeaturePage &a, const FeaturePage &b) {
    // The area decides first, by the order of the enum: a home page of order 9 comes before a
    // document page of order 1.
    return a.area != b.area ? a.area < b.area : a.order < b.order;
}

[[noreturn]] void refuse(const QString &what) {
    throw FeatureConflict(what.toStdString());
}
} // namespace

QString FeaturePage::railEntry() const {
    switch (area) {
    case PageArea::home:
        return path;
    case PageArea::document:
        return under;
    case PageArea::settings:
        return RoutePaths::settings;
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

// Every check comes before the insertion, so a refused page leaves the declared ones as they were.
void FeaturePages::add(FeaturePage page) {
    const QStringList keys = actionKeys();
    for (const FeaturePage &declared : std::as_const(_pages)) {
        if (declared.path == page.path)
            refuse(QStringLiteral("%1 is declared twice").arg(page.path));
        // Orders are compared within an area only: a home page and a document page may both have
        // order 3.
        if (declared.area == page.area && declared.order == page.order)
            refuse(QStringLiteral("%1 and %2 claim the same place").arg(declared.path, page.path));
    }
    for (const QString &key : std::as_const(page.actions)) {
        // The first test finds a key of an earlier page, the second a key repeated within this
        // page, which the gathered keys do not yet hold.
        if (keys.contains(key) || page.actions.count(key) > 1)
            refuse(QStringLiteral("%1 is declared twice").arg(key));
    }
    // std::move is only a cast here, so the search still reads an intact page; its contents move
    // once the place is found.
    _pages.insert(std::upper_bound(_pages.begin(), _pages.end(), page, before), std::move(page));
}

QList<FeaturePage> FeaturePages::pages(PageArea area) const {
    QList<FeaturePage> found;
    std::copy_if(_pages.cbegin(), _pages.cend(), std::back_inserter(found),
                 [area](const FeaturePage &page) { return page.area == area; });
    return found;
}

QStringList FeaturePages::paths(PageArea area) const {
    QStringList found;
    for (const FeaturePage &page : pages(area))
        found.append(page.path);
    return found;
}

// The path must match exactly, so one with a query finds nothing and gives null. The pointer leads
// into the list itself: do not keep it across an add, which may move the pages.
const FeaturePage *FeaturePages::find(const QString &path) const {
    const auto found = std::find_if(_pages.cbegin(), _pages.cend(),
                                    [&path](const FeaturePage &page) { return page.path == path; });
    return found == _pages.cend() ? nullptr : &*found;
}

QStringList FeaturePages::actionKeys() const {
    QStringList keys;
    for (const FeaturePage &page : _pages)
        keys += page.actions;
    return keys;
}

// All page paths come first, area by area, and the action keys of all pages follow.
QStringList FeaturePages::permissions() const {
    return paths(PageArea::home) + paths(PageArea::document) + paths(PageArea::settings) +
           actionKeys();
}

QStringList FeaturePages::filterGranted(const QStringList &granted) const {
    const QSet<QString> grantedSet(granted.cbegin(), granted.cend());
    QStringList kept;
    // Walking the declared permissions rather than the granted ones gives their order and drops
    // unknown and repeated entries: with a, b, c declared, a grant of b, x, b, a yields a, b.
    for (const QString &permission : permissions()) {
        if (grantedSet.contains(permission))
            kept.append(permission);
    }
    return kept;
}

// A word shared by two pages appears twice.
QStringList FeaturePages::moduleWords() const {
    QStringList words;
    for (const FeaturePage &page : _pages) {
        if (!page.module.isEmpty())
            words.append(page.module);
    }
    return words;
}
