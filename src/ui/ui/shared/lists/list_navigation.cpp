/*
 * Turns a page number or a sort choice into a location, the route followed by the query string
 * built from the stored paging record, and hands it to the navigate callback. The record itself is
 * not changed here. The callbacks given to tables and page bars hold copies of the whole object,
 * so a temporary ListNavigation can wire them.
 */
#include "ui/shared/lists/list_navigation.h"

#include "records/shared/metadata_utilities.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/number_pagination.h"

#include <QPointer>

ListNavigation::ListNavigation(QString route, PaginationMetadataModel metadata, Navigate navigate)
    : _route(std::move(route))
    , _metadata(std::move(metadata))
    , _navigate(std::move(navigate)) {
}

ListNavigation ListNavigation::forPage(QWidget *page, QString route,
                                       PaginationMetadataModel metadata) {
    // The callback can outlive the page, so it holds a guarded pointer and does nothing once the
    // page is destroyed.
    const QPointer<QWidget> context(page);
    return ListNavigation(std::move(route), std::move(metadata), [context](const QString &to) {
        if (context)
            Router::go(context, to);
    });
}

QString ListNavigation::pageTarget(int page) const {
    return _route + MetadataUtilities::createSearchParameters(page, _metadata);
}

QString ListNavigation::sortTarget(const QString &key, const QString &direction) const {
    return _route + MetadataUtilities::createSortParameters(key, direction, _metadata);
}

int ListNavigation::lastPage() const {
    // With 0 pages this gives 1, so the jump to the last page does not ask for page 0.
    return std::max(_metadata.totalPages, 1);
}

void ListNavigation::toPage(int page) const {
    if (_navigate)
        _navigate(pageTarget(page));
}

void ListNavigation::sort(const QString &key, const QString &direction) const {
    if (_navigate)
        _navigate(sortTarget(key, direction));
}

void ListNavigation::attach(CustomDataTable *table) const {
    // A list without a sort passes two empty strings.
    table->setSort(_metadata.orderBy.value_or(QString()), _metadata.orderType.value_or(QString()),
                   [self = *this](const QString &key, const QString &direction) {
                       self.sort(key, direction);
                   });
}

NumberPagination *ListNavigation::pagination(QWidget *parent) const {
    const int current = _metadata.currentPage;
    // In the order first, last, next, previous, chosen page. From page 3, next asks for page 4 and
    // previous for page 2; the bar also gets hasNext and hasPrevious.
    NumberPagination::Actions actions{
        [self = *this] { self.toPage(1); },
        [self = *this] { self.toPage(self.lastPage()); },
        [self = *this, current] { self.toPage(current + 1); },
        [self = *this, current] { self.toPage(current - 1); },
        [self = *this](int page) { self.toPage(page); },
    };
    return new NumberPagination(_metadata.totalPages, current, _metadata.totalCount,
                                _metadata.hasNext, _metadata.hasPrevious, std::move(actions),
                                parent);
}
