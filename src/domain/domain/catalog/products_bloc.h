#pragma once

#include "domain/catalog/products_events.h"
#include "domain/catalog/products_states.h"
#include "domain/shared/list/list_bloc.h"
#include "server/catalog/products_repository_interface.h"

#include <functional>
#include <memory>

// The page of products that the products page shows, and every change to the
// catalogue's products: made from that page and its dialogs, the imports of
// product and price files, and the pull of the catalogue from the ERP.
// Requests to open a product dialog come back as one-shot states.
//
// Progress and failures go through the UI channel handed in. A search that
// fails shows the error bar and keeps the rows on show, marked as not current.
// A successful create, update or delete searches page 1 of the whole list
// again; the imports report without a search, and a price import has the price
// ranges searched again through `refreshPriceRanges`.
class ProductsBloc : public ListBloc<ProductsStates, LoadingProducts, ProductsMessage> {
public:
    ProductsBloc(UIBloc &ui, std::function<void()> refreshPriceRanges,
                 std::shared_ptr<ProductsRepositoryInterface> repository);
};
