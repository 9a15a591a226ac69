/*
 * Collects what features declare into one list of rows, one set of pages and a list of signed-out
 * paths. New rows pass checkFree() before they are stored, so a path has at most one row.
 * checkUses() compares the recorded uses with the holders' registry, so it belongs after all
 * registrations.
 */
#include "ui/shell/feature_registry.h"

#include <QSet>

void FeatureRegistry::addPage(FeaturePage page, Route row) {
    if (row.path != page.path)
        throw FeatureConflict(
            QStringLiteral("the row of %1 is at %2").arg(page.path, row.path).toStdString());
    checkFree({row});
    // This can throw as well, so it comes before the row is stored: a refused page leaves no row
    // behind.
    _pages.add(std::move(page));
    _routes.push_back(std::move(row));
}

void FeatureRegistry::addRoutes(std::vector<Route> routes) {
    checkFree(routes);
    _routes.insert(_routes.end(), std::make_move_iterator(routes.begin()),
                   std::make_move_iterator(routes.end()));
}

void FeatureRegistry::addSignedOutRoutes(std::vector<Route> routes) {
    // The paths are copied first because the move below gives the rows away; they are recorded
    // last, so a conflict leaves _signedOut unchanged.
    QStringList paths;
    for (const Route &route : routes)
        paths.append(route.path);
    addRoutes(std::move(routes));
    _signedOut += paths;
}

QStringList FeatureRegistry::pagePaths() const {
    QStringList paths;
    for (const Route &route : _routes) {
        if (route.builder)
            paths.append(route.path);
    }
    return paths;
}

void FeatureRegistry::checkFree(const std::vector<Route> &routes) const {
    QSet<QString> taken;
    for (const Route &route : _routes)
        taken.insert(route.path);
    for (const Route &route : routes) {
        if (taken.contains(route.path))
            throw FeatureConflict(QStringLiteral("%1 has two rows").arg(route.path).toStdString());
        // Adding each new path also catches a repeat inside the batch: two rows at "/a" in one
        // call conflict at the second.
        taken.insert(route.path);
    }
}

void FeatureRegistry::checkUses() const {
    if (!_holders)
        return;
    for (const std::type_index used : _used) {
        if (!_holders->isPerSession(used))
            throw FeatureConflict(
                QStringLiteral("no feature registers the holder %1 that a feature uses")
                    .arg(QString::fromLatin1(used.name()))
                    .toStdString());
    }
}
