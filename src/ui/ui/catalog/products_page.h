#pragma once

#include "records/catalog/catalog_permissions.h"
#include "ui/catalog/product_dialog_context.h"
#include "ui/shared/lists/framed_list_page.h"

class ChipStrip;
class FamiliesBloc;
class ParametersBloc;
class ProductsBloc;
class ProductsSearchBar;
class TaxesBloc;
class WarehousesBloc;
struct AppContext;
struct ProductListQuery;

// The home page of the catalogue's products ("/home/products"): the header, the
// search bar with the create and filter buttons, the family chips, one page of
// products and the page bar. It shows every state of the session's
// ProductsBloc, opens the product dialogs (information, create, edit in the
// company's mode), the filter and the delete confirmation on its one-shot
// states, and offers the families of `families` as chips and, with the brands
// and units of `parameters`, in the filter and the product form, which also
// offers the `taxes` and `warehouses`. Searching, browsing by family, filtering,
// sorting and paging navigate to the route with a new query, whose builder
// posts the search.
class ProductsPage : public FramedListPage<ProductsSearchBar> {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::products;

    ProductsPage(const AppContext &context, ProductsBloc &bloc, FamiliesBloc &families,
                 const ParametersBloc &parameters, const TaxesBloc &taxes,
                 const WarehousesBloc &warehouses, const ProductListQuery &query,
                 QWidget *parent = nullptr);

    ChipStrip *chips() const { return _chips; }
    // How the product dialogs opened from now on pick a picture file.
    void setPicturePicker(PictureSource::Picker picker) { _dialogs.picker = std::move(picker); }

private:
    void showChips();
    void navigate(const QString &location);

    ProductsBloc &_bloc;
    FamiliesBloc &_families;
    ProductDialogContext _dialogs;
    ChipStrip *_chips;
};
