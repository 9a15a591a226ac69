/*
 * Reads the ERP settings from the company record; a missing key gives false or an empty address.
 */
#include "domain/orders/erp_mode.h"

#include "server/vault/database_service.h"

ErpMode ErpMode::of(const QVariantMap &company) {
    return {company.value(QStringLiteral("integration")).toBool(),
            company.value(QStringLiteral("facturacionElectronicaEcuador")).toBool(),
            company.value(QStringLiteral("wsip")).toString()};
}

ErpMode ErpMode::stored(const DatabaseService &vault) {
    return of(vault.getCompanyInformation());
}
