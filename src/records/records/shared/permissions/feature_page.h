#pragma once

#include <QString>
#include <QStringList>

// Where a page of a signed-in user stands: a home page has its entry on the
// navigation rail, a document page (an editor or a stored document) opens from
// a home page and shows that page's entry current, a settings page is a tab of
// the settings area. The permission list takes the areas in this order.
enum class PageArea { home, document, settings };

// What a feature declares of one of its pages, once, beside the page's row
// (FeatureRegistry::addPage): everything the rail, the settings tabs, the
// permission list, the sign-in rule and the roles editor show of it.
struct FeaturePage {
    // The page's route, which is also the permission that grants it.
    QString path{};
    PageArea area = PageArea::home;
    // Its place among its area's pages: the rail's or the tabs' order, and the
    // permission list's. Two pages of an area never share one.
    int order = 0;
    // The translation key of its rail entry or tab.
    QString label{};
    // Its rail entry's picture (":/assets/icons/navigation/<icon>.svg").
    QString icon{};
    // Where its rail entry goes, when not to `path` itself (a first query).
    QString location{};
    // A document page: the home page whose rail entry is current over it.
    QString under{};
    // The roles editor's module word: a role holding any permission that
    // contains it is offered every action key that contains it.
    QString module{};
    // The action keys of its buttons and filters, in the permission list's order.
    QStringList actions{};
    // An editor that keeps drafts: the name they are kept under (DraftKeeper),
    // and the key of the sentence that tells, after a sign-in, that one is
    // waiting ("{}": when it was last changed). A sign-in opens such an
    // editor first when a draft waits there.
    QString draftKind{};
    QString draftWaitingKey{};

    // A document page at `path`, in the place `order` of the document pages,
    // opened from the home page at `under`.
    static FeaturePage document(QString path, int order, QString under) {
        return {.path = std::move(path),
                .area = PageArea::document,
                .order = order,
                .under = std::move(under)};
    }
    // The same for an editor that keeps drafts (draftKind, draftWaitingKey).
    static FeaturePage editor(QString path, int order, QString under, QString draftKind,
                              QString draftWaitingKey) {
        FeaturePage page = document(std::move(path), order, std::move(under));
        page.draftKind = std::move(draftKind);
        page.draftWaitingKey = std::move(draftWaitingKey);
        return page;
    }

    // A settings tab at `path` over records that are created, edited and
    // deleted with the keys of `Keys` (an ActionKeys::RecordKeys), whose word
    // is the module's; `more` are its further action keys.
    template <typename Keys>
    static FeaturePage recordsTab(QString path, int order, QString label, QStringList more = {}) {
        return {.path = std::move(path),
                .area = PageArea::settings,
                .order = order,
                .label = std::move(label),
                .module = Keys::word.toString(),
                .actions = QStringList{Keys::create, Keys::edit, Keys::delete_} + more};
    }

    // The rail entry shown current over the page: its own, its home page's,
    // or the settings button's.
    QString railEntry() const;
    // Where the rail entry or tab leads.
    QString target() const { return location.isEmpty() ? path : location; }
};
