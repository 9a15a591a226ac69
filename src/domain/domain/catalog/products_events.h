#pragma once

#include "contract/shared/identifier_requests.h"
#include "domain/imports/import_rows_event.h"
#include "domain/shared/list/list_events.h"
#include "records/catalog/create_product_request.h"
#include "records/catalog/migrate_prices_request.h"
#include "records/catalog/migrate_product_request.h"
#include "records/catalog/product_model.h"
#include "records/catalog/update_product_request.h"

// What the products page, the product dialogs, the price-range page and the
// company settings ask of ProductsBloc.

// Requests to open a dialog; the products page opens it on the matching
// one-shot state.
using ShowProductInfoEvent = ListRecordEvent<struct ShowProductInfoTag, ProductModel>;
using ShowCreateProductEvent = ListOpenEvent<struct ShowCreateProductTag>;
using ShowUpdateProductEvent = ListRecordEvent<struct ShowUpdateProductTag, ProductModel>;
using ShowDeleteProductEvent = ListRecordEvent<struct ShowDeleteProductTag, ProductModel>;
using ShowFilterProductEvent = ListOpenEvent<struct ShowFilterProductTag>;

using CreateProductEvent = ListWriteEvent<struct CreateProductTag, CreateProductRequest>;
using UpdateProductEvent = ListWriteEvent<struct UpdateProductTag, UpdateProductRequest>;
using DeleteProductEvent = ListWriteEvent<struct DeleteProductTag, DeleteProductRequest>;

// One page of the product search: page number, sort, search text and the
// product filters all come from the record.
using SearchProductEvent = ListSearchEvent<struct SearchProductTag>;

// Asks the server to pull the product catalogue from the ERP.
class MigrateProductsFromKELOERPEvent {};

// The rows of a product import file; `watch` follows their parts.
using MigrateProductsEvent = ImportRowsEvent<struct MigrateProductsTag, MigrateProductRequest>;
// The rows of a price import file; `watch` follows their parts.
using MigratePricesEvent = ImportRowsEvent<struct MigratePricesTag, MigratePricesRequest>;
