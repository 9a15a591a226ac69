#pragma once

#include "contract/shared/pagination_metadata_model.h"

#include <QString>

#include <functional>

class CustomDataTable;
class NumberPagination;
class QWidget;

// How every list page moves through its list: a sort or a page change navigates
// to the page's own route with the list query string of the new page, and the
// route then searches again. Sorting starts again at page 1 and keeps the
// search text and filters.
class ListNavigation {
public:
    using Navigate = std::function<void(const QString &location)>;

    // `route` is the page's own path ("/home/clients"), `metadata` the list's
    // current paging record.
    ListNavigation(QString route, PaginationMetadataModel metadata, Navigate navigate);
    // Navigates through the router that shows `page`.
    static ListNavigation forPage(QWidget *page, QString route, PaginationMetadataModel metadata);

    // The location of a page of the list, and of the list sorted by `key` in
    // `direction` ("desc", "asc" or "" for no sort).
    QString pageTarget(int page) const;
    QString sortTarget(const QString &key, const QString &direction) const;
    // The last page; an empty list (no pages) stays on page 1.
    int lastPage() const;

    void toPage(int page) const;
    void sort(const QString &key, const QString &direction) const;

    // Gives the table's sort controls the list's sort and this navigation.
    void attach(CustomDataTable *table) const;
    // A page bar for the list, wired to this navigation.
    NumberPagination *pagination(QWidget *parent = nullptr) const;

    const PaginationMetadataModel &metadata() const { return _metadata; }

private:
    QString _route;
    PaginationMetadataModel _metadata;
    Navigate _navigate;
};
