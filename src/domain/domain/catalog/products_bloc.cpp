#include "domain/catalog/products_bloc.h"

namespace {
const ListFailure::Text productsFailure =
    ListFailure::fixed(QStringLiteral("Error migrating products"));
} // namespace

ProductsBloc::ProductsBloc(UIBloc &ui, std::function<void()> refreshPriceRanges,
                           std::shared_ptr<ProductsRepositoryInterface> repository)
    : ListBloc(ProductsStateModel::initial(), ui) {
    const auto products = std::move(repository);
    opensDialog<ShowProductInfo>(&ShowProductInfoEvent::record);
    opensDialog<ShowCreateProduct, ShowCreateProductEvent>();
    opensDialog<ShowUpdateProduct>(&ShowUpdateProductEvent::record);
    opensDialog<ShowDeleteProduct>(&ShowDeleteProductEvent::record);
    opensDialog<ShowFilterProduct, ShowFilterProductEvent>();
    // The server's reason for refusing a new product (it exists already) follows
    // the fixed text.
    writes<CreateProductEvent>(
        [products](const CreateProductEvent &event) { return products->create(event.request); },
        QStringLiteral("Product created successfully."),
        ListFailure::prefixed(QStringLiteral("Error creating product.")));
    writes<UpdateProductEvent>(
        [products](const UpdateProductEvent &event) { return products->update(event.request); },
        QStringLiteral("Product updated successfully."),
        ListFailure::fixed(QStringLiteral("Error updating product.")));
    writes<DeleteProductEvent>(
        [products](const DeleteProductEvent &event) { return products->delete_(event.request); },
        QStringLiteral("Product deleted successfully."),
        ListFailure::fixed(QStringLiteral("Error deleting product.")));
    searches<SearchProductEvent>(
        [products](const PaginationMetadataModel &page) { return products->products(page); });
    // Unlike the other lists, a failed load is told: the rows on show would
    // otherwise pass for the answer to the new search or filter.
    reportsFailedSearch(QStringLiteral("Error fetching products"));
    pulls<MigrateProductsFromKELOERPEvent>(
        [products] { return products->migrateProductsFromKELOERP(); },
        QStringLiteral("Products migration sent successfully"), productsFailure);
    // The imports start from the company settings or the price-range page.
    imports<MigrateProductsEvent>(
        [products](const MigrateProductsEvent &event) {
            return products->migrateProducts(event.request, event.watch);
        },
        MigrateProductsEvent::broughtText(QStringLiteral("products_imported")), productsFailure);
    imports<MigratePricesEvent>(
        [products](const MigratePricesEvent &event) {
            return products->migratePrices(event.request, event.watch);
        },
        MigratePricesEvent::broughtText(QStringLiteral("prices_imported")),
        ListFailure::fixed(QStringLiteral("Error migrating prices")), refreshPriceRanges);
}
