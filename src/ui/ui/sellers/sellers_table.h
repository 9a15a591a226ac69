#pragma once

#include "records/sellers/seller_model.h"
#include "records/sellers/settings_seller_state_model.h"
#include "server/vault/route_permission.h"
#include "ui/shared/tables/table_column.h"

#include <QList>

class ListPage;
class SettingsSellersBloc;

// The seller list of the sellers page: name and seller key, both sortable, and
// the edit and delete buttons of each row as `grants` allow. A tap on a row
// opens the seller, whatever the user's grants.
class SellersTable {
public:
    // `bloc` hears the rows' requests to open a dialog.
    static QList<TableColumn<SellerModel>> columns(SettingsSellersBloc &bloc,
                                                   const RoutePermission &grants);
    // Shows the rows of `model` on `list`.
    static void show(ListPage *list, const SettingsSellerStateModel &model,
                     SettingsSellersBloc &bloc, const RoutePermission &grants);

private:
    static QWidget *actions(const SellerModel &seller, SettingsSellersBloc &bloc,
                            const RoutePermission &grants, QWidget *parent);
};
