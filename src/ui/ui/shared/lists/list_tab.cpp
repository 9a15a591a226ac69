/*
 * Combines a paged list and its search bar, both made from the same route and query, with helpers
 * that open the tab's side panels and its delete confirmation. One set of grants decides both the
 * create button and the actions offered in the info panel.
 */
#include "ui/shared/lists/list_tab.h"

#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/navigation/list_query.h"

#include <QVBoxLayout>

ListTab::ListTab(const QString &route, const RoutePermission &grants, const ListQuery &query,
                 QWidget *parent)
    : QWidget(parent)
    , _grants(grants)
    , _list(new ListPage(route, query.record(), this))
    , _searchBar(new ListSearchBar(route, QStringLiteral("Code"), query.query)) {
    // The bar was made without a parent; this call makes it a child of the list and connects it to
    // the list's navigation.
    _list->setSearchBar(_searchBar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_list);
}

void ListTab::offerCreate(const QString &tooltipKey, const QString &actionKey,
                          std::function<void()> onPressed) {
    _searchBar->setCreateAction(RecordActions::create(tooltipKey, actionKey, std::move(onPressed)),
                                _grants);
}

void ListTab::openInfo(const QString &titleKey, const RecordInfo::Content &content,
                       const RecordViewActions::Keys &keys, std::function<void()> onEdit,
                       std::function<void()> onDelete) {
    // Made first because RecordInfo takes the actions in its constructor.
    auto *actions = new RecordViewActions(_grants, keys, std::move(onEdit), std::move(onDelete));
    RecordDialog::openSidePanel(titleKey, new RecordInfo(content, actions), this);
}

void ListTab::openForm(const QString &titleKey, QWidget *form) {
    RecordDialog::openSidePanel(titleKey, form, this);
}

void ListTab::confirm(const QString &titleKey, const QString &recordName,
                      std::function<void()> onDelete) {
    // The returned dialog is not kept, as either of its buttons closes it.
    DeleteConfirmation::open(this, titleKey, recordName, std::move(onDelete));
}
