/*
 * Ties the products bloc to the page: its states redraw the table and the chips, and its one-shot
 * states open the dialogs. Those dialogs share one context, built here from the blocs. The chips
 * and the filter do not search by themselves but navigate to a new address. The bloc and the
 * families are held by reference and have to outlive the page.
 */
#include "ui/catalog/products_page.h"

#include "domain/catalog/families_bloc.h"
#include "domain/catalog/products_bloc.h"
#include "domain/parameters/parameters_bloc.h"
#include "domain/shared/app_context.h"
#include "records/shared/metadata_utilities.h"
#include "server/vault/route_permission.h"
#include "ui/catalog/filter_product_view.h"
#include "ui/catalog/info_product_view.h"
#include "ui/catalog/products_form.h"
#include "ui/catalog/products_search_bar.h"
#include "ui/catalog/products_table.h"
#include "ui/shared/lists/chip_strip.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_binding.h"
#include "ui/shared/navigation/product_list_query.h"
#include "ui/shared/navigation/router.h"

#include <QPointer>

ProductsPage::ProductsPage(const AppContext &context, ProductsBloc &bloc, FamiliesBloc &families,
                           const ParametersBloc &parameters, const TaxesBloc &taxes,
                           const WarehousesBloc &warehouses, const ProductListQuery &query,
                           QWidget *parent)
    : FramedListPage(route, query.record(), parent)
    , _bloc(bloc)
    , _families(families)
    , _dialogs{bloc, taxes, warehouses, families, parameters, context.ui, context.vault}
    , _chips(new ChipStrip) {
    const RoutePermission grants(context.vault);
    frame(context, QStringLiteral(":/assets/icons/navigation/assignment.svg"),
          QStringLiteral("Products"),
          new ProductsSearchBar(query.list.query, bloc, grants, _dialogs.editsProducts()));
    _list->setChips(_chips);

    // Shared with the drawing callback below, so the table lives on after the constructor returns,
    // for as long as the callback is kept.
    const auto table = std::make_shared<ProductsTable>(this, bloc, grants);
    auto *binding = new ListBinding<ProductsBloc>(this, _list, bloc, context.ui,
                                                  [this, table](const ProductsStateModel &model) {
                                                      table->show(_list, model);
                                                      showChips();
                                                  });
    // The photo, the brand and the stock show only on a wide window.
    binding->followLayout([this] { return int(ProductsTable::isWide(this)); });
    binding
        ->opens<ShowProductInfo>([this](const ShowProductInfo &state) {
            InfoProductView::open(this, _dialogs, state.record);
        })
        .opens<ShowCreateProduct>(
            [this](const ShowCreateProduct &) { ProductsForm::openCreate(this, _dialogs); })
        .opens<ShowUpdateProduct>([this](const ShowUpdateProduct &state) {
            ProductsForm::openUpdate(this, _dialogs, state.record);
        })
        .opens<ShowDeleteProduct>([this, &bloc](const ShowDeleteProduct &state) {
            // Copied out of the state, because the user confirms later, when the state may be
            // gone.
            const auto id = state.record.id;
            DeleteConfirmation::open(
                this, QStringLiteral("Delete Product"), state.record.name,
                [&bloc, id] { bloc.add(DeleteProductEvent(DeleteProductRequest{id})); });
        })
        .opens<ShowFilterProduct>([this, &parameters](const ShowFilterProduct &) {
            // The filter may answer after the page has been deleted; the guarded pointer is null
            // by then and the answer is dropped.
            const QPointer<ProductsPage> page(this);
            FilterProductView::open(this, _list->routeQuery(), parameters.model(),
                                    _families.families(), [page](const QString &location) {
                                        if (page)
                                            page->navigate(location);
                                    });
        });
    // Started once the handlers above are registered, so that no state is delivered before its
    // dialog can be opened.
    binding->start();
    // The families may come after the products.
    families.listen(this, [this](const FamiliesBloc::StatePtr &) { showChips(); });
    // Covers the families that are already loaded, for which the listener may not be called.
    showChips();
}

void ProductsPage::showChips() {
    QStringList names;
    for (const FamilyModel &family : _families.families())
        names << family.name;
    // The chip marked is the family the server reports as applied.
    const std::optional<QString> category = _bloc.model().metadata.category;
    const QString selected = category.value_or(QString());
    // The names and the marked one are captured as they were when the chips were made, so the
    // index fits the chips on show even if the families have changed since.
    _chips->setChips(names, selected, [this, names, selected](int index) {
        // Read at the press, not captured, so the new address builds on the latest filters and
        // sort.
        const PaginationMetadataModel metadata = _bloc.model().metadata;
        const QString name = names.at(index);
        // A press on the marked chip takes the family off again: with "Drinks" marked, "Drinks"
        // clears the category and "Snacks" switches to it. The address goes back to page 1, as the
        // new list may have fewer pages than the present one.
        const QString chosen = name == selected ? QString() : name;
        navigate(route + MetadataUtilities::createSearchParameters(
                             1, metadata.copyWith({.category = chosen})));
    });
}

void ProductsPage::navigate(const QString &location) {
    Router::go(this, location);
}
