/*
 * Does the part of FramedListPage that needs no template: header and search bar go into the list's
 * own layout, so the page's layout holds the list alone.
 */
#include "ui/shared/lists/framed_list_page.h"

#include "ui/shared/header/page_header.h"
#include "ui/shared/lists/list_search_bar.h"

#include <QVBoxLayout>

void frameListPage(QWidget *page, ListPage *list, QWidget *header, ListSearchBar *searchBar) {
    // Null for a page without a header.
    if (header)
        list->setHeader(header);
    list->setSearchBar(searchBar);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list);
}

QWidget *homePageHeader(const AppContext &context, const QString &iconPath, const QString &title) {
    return new PageHeader(context, iconPath, title);
}
