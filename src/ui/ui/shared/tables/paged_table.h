#pragma once

#include "ui/shared/lists/list_navigation.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/number_pagination.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// The body of every list page: the list's table with its sort controls, and the
// page bar centred under it, in a strip that scrolls sideways when the window
// is narrower than the bar. While the list loads the page bar gives way to empty
// space; each loaded page brings a fresh bar whose window holds the current
// page.
class PagedTable : public QWidget {
    Q_OBJECT
public:
    // `route` is the page's own path; sorting and paging navigate there.
    explicit PagedTable(QString route, QWidget *parent = nullptr);

    // Replaces how navigation happens (by default through the router that
    // shows this widget).
    void setNavigate(ListNavigation::Navigate navigate) { _navigate = std::move(navigate); }

    template <typename Row>
    void showPage(const QList<TableColumn<Row>> &columns, QList<Row> rows,
                  const PaginationMetadataModel &metadata) {
        _table->setContent(columns, std::move(rows));
        showPagination(metadata);
    }
    void showLoading();

    CustomDataTable *table() const { return _table; }
    NumberPagination *pagination() const { return _pagination; } // null while loading
    // The navigation of the page on screen.
    const std::optional<ListNavigation> &navigation() const { return _navigation; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showPagination(const PaginationMetadataModel &metadata);
    // The strip is as tall as the bar, plus its scroll bar when the bar is wider.
    void fitStrip();

    QString _route;
    ListNavigation::Navigate _navigate;
    CustomDataTable *_table;
    QVBoxLayout *_layout;
    QScrollArea *_strip;
    QHBoxLayout *_stripLayout;
    QPointer<NumberPagination> _pagination;
    // The same bar, for the event filter: a plain object compares without
    // reading it as a NumberPagination, which it no longer is while it is being
    // destroyed (its children leave it then, past the filter).
    QPointer<QObject> _watchedBar;
    QWidget *_placeholder;
    std::optional<ListNavigation> _navigation;
};
