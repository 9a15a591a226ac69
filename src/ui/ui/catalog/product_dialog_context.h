#pragma once

#include "ui/shared/pictures/picture_source.h"

class DatabaseService;
class FamiliesBloc;
class ParametersBloc;
class ProductsBloc;
class TaxesBloc;
class UIBloc;
class WarehousesBloc;

// What the product dialogs need of the session: the holder that hears their
// requests, the lists their choices offer (types, brands and units of
// `parameters`, the families, the warehouses and the taxes), the UI channel
// for a refused picture or tax, the vault (the user's grants and the company's
// operating mode) and the way a picture file is picked. All of them outlive
// the dialogs.
struct ProductDialogContext {
    ProductsBloc &products;
    const TaxesBloc &taxes;
    const WarehousesBloc &warehouses;
    const FamiliesBloc &families;
    const ParametersBloc &parameters;
    UIBloc &ui;
    const DatabaseService &vault;
    PictureSource::Picker picker = PictureSource::fileDialog;

    // Whether the company edits its products here: "integration" false, or it
    // and "facturacionElectronicaEcuador" both true. Otherwise (the ERP mode, or
    // a record without "integration") the products come from the ERP.
    bool editsProducts() const;
};
