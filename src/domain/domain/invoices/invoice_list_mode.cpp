#include "domain/invoices/invoice_list_mode.h"

#include "server/vault/database_service.h"

namespace {
// Only a stored boolean is a flag; a text "true" or a number is neither set nor cleared.
std::optional<bool> flag(const QVariantMap &company, const QString &key) {
    const QVariant value = company.value(key);
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}
} // namespace

InvoiceListMode InvoiceListMode::of(const QVariantMap &company, const QString &autoSyncKey) {
    // The vault keeps a web-service address the server sent as null as an empty
    // text, so an empty address counts as none.
    const QString wsip = company.value(QStringLiteral("wsip")).toString();
    return {flag(company, QStringLiteral("integration")),
            flag(company, QStringLiteral("facturacionElectronicaEcuador")),
            flag(company, QStringLiteral("facturacionElectronicaEcuadorAutoSync")),
            flag(company, autoSyncKey), !wsip.isEmpty()};
}

InvoiceListMode InvoiceListMode::stored(const DatabaseService &vault, const QString &autoSyncKey) {
    return of(vault.getCompanyInformation(), autoSyncKey);
}

InvoiceListMode::Table InvoiceListMode::table() const {
    if (isSet(integration) && isSet(electronicBilling))
        return Table::electronicBilling;
    if (isSet(integration) && isCleared(electronicBilling) && hasWsip)
        return Table::erp;
    return Table::plain;
}

bool InvoiceListMode::sendsToErp() const {
    return isSet(integration) && isCleared(electronicBilling) && isCleared(documentAutoSync);
}

bool InvoiceListMode::sendsAllToSri() const {
    return isSet(integration) && isSet(electronicBilling) && isCleared(electronicBillingAutoSync);
}
