#pragma once

#include "records/shared/permissions/feature_page.h"

#include <QList>
#include <QStringList>

#include <stdexcept>

// Two declarations that cannot both stand: a path declared twice, two pages at
// one place of an area, or an action key twice.
class FeatureConflict : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The pages the features declared, and all that is derived from them: the
// rail's entries and the settings tabs in their order, the program's fixed
// permission list (the home pages, the document pages, the settings pages,
// then every page's action keys, each group in its pages' order), which is the
// whole vocabulary the vault keeps of a user's grants, and the roles editor's
// module words. Nothing here is listed by hand.
class FeaturePages {
public:
    // Refuses with FeatureConflict a page whose path, place in its area or an
    // action key was declared before; the list is then unchanged.
    void add(FeaturePage page);

    // The pages of `area` in their order, or their paths.
    QList<FeaturePage> pages(PageArea area) const;
    QStringList paths(PageArea area) const;
    // The declared page at `path`, or null.
    const FeaturePage *find(const QString &path) const;

    // Every page's action keys: the home pages', then the settings pages'.
    QStringList actionKeys() const;
    // The whole fixed list: home, document and settings paths, then the keys.
    QStringList permissions() const;
    // The known permissions that `granted` holds, in the fixed order, each once.
    QStringList filterGranted(const QStringList &granted) const;
    // The roles editor's module words, in the pages' order.
    QStringList moduleWords() const;

private:
    QList<FeaturePage> _pages; // by area, then by order
};
