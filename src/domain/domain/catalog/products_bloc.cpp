#include "domain/catalog/products_bloc.h"

namespace {
const ListFailure::Text productsFailure =
    ListFailure::fixed(QStringLiteral("Error migrating products"));
} // namespace

ProductsBloc::ProductsBloc(UIBloc &ui, std::function<void()> refreshPriceRanges,
                           std::shared_ptr<ProductsRepositoryInterface> repository)
    : ListBloc(ProductsStateModel::initial(), ui)
    , _refreshPriceRanges(std::move(refreshPriceRanges))
    , _repository(std::move(repository)) {
    const auto products = _repository;
    opensDialog<ShowProductInfo>(&ShowProductInfoEvent::product);
    opensDialog<ShowCreateProduct, ShowCreateProductEvent>();
    opensDialog<ShowUpdateProduct>(&ShowUpdateProductEvent::product);
    opensDialog<ShowDeleteProduct>(&ShowDeleteProductEvent::product);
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
    on(&ProductsBloc::_migrateProductsFromKELOERPEvent);
    on(&ProductsBloc::_migrateProductsEvent);
    on(&ProductsBloc::_migratePricesEvent);
}

QCoro::Task<>
ProductsBloc::_migrateProductsFromKELOERPEvent(const MigrateProductsFromKELOERPEvent &) {
    const Call pull = [products = _repository] { return products->migrateProductsFromKELOERP(); };
    if (!co_await withOverlay(pull, productsFailure))
        co_return;
    // The pull is started from the company settings: the window-wide bar tells it.
    ui().add(MessageEvent(i18n("Products migration sent successfully")));
}

QCoro::Task<> ProductsBloc::_migrateProductsEvent(const MigrateProductsEvent &event) {
    const ProductsStateModel current = model();
    const Call import = [products = _repository, rows = event.request, watch = event.watch] {
        return products->migrateProducts(rows, watch);
    };
    if (!co_await withOverlay(import, productsFailure))
        co_return;
    const QString message =
        i18n(QStringLiteral("products_imported"), {QString::number(event.request.size())});
    emitState(ProductsMessage(current, message));
    // The imports start from the company settings or the price-range page,
    // where no view shows this holder's messages: tell the user on the UI
    // channel as well, until read.
    ui().add(MessageEvent(message, MessageLasting::untilDismissed));
}

QCoro::Task<> ProductsBloc::_migratePricesEvent(const MigratePricesEvent &event) {
    const ProductsStateModel current = model();
    const Call import = [products = _repository, rows = event.request, watch = event.watch] {
        return products->migratePrices(rows, watch);
    };
    if (!co_await withOverlay(import, ListFailure::fixed(QStringLiteral("Error migrating prices"))))
        co_return;
    if (_refreshPriceRanges)
        _refreshPriceRanges();
    const QString message =
        i18n(QStringLiteral("prices_imported"), {QString::number(event.request.size())});
    emitState(ProductsMessage(current, message));
    ui().add(MessageEvent(message, MessageLasting::untilDismissed));
}
