#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class DatabaseService;

// How a list of documents (invoices or credit notes) works for the company,
// from its stored record ("Company"). A flag counts as set only when it holds the boolean true and
// as cleared only when it holds the boolean false; an absent flag is neither.
//
// - electronic billing ("integration" and "facturacionElectronicaEcuador"
//   set): documents go to the tax authority (SRI) and carry its status;
// - ERP ("integration" set, "facturacionElectronicaEcuador" cleared and a
//   web-service address "wsip"): documents go to the ERP;
// - plain: any other record.
struct InvoiceListMode {
    enum class Table { plain, erp, electronicBilling };

    std::optional<bool> integration{};
    std::optional<bool> electronicBilling{};
    std::optional<bool> electronicBillingAutoSync{};
    std::optional<bool> documentAutoSync{}; // the server sends this kind to the ERP itself
    bool hasWsip = false;

    // The flag that says the server sends invoices to the ERP itself; each
    // kind of document names its own (InvoiceKind::autoSyncKey...).
    static inline const QString invoiceAutoSync = QStringLiteral("invoiceAutoSync");

    static InvoiceListMode of(const QVariantMap &company,
                              const QString &autoSyncKey = invoiceAutoSync);
    // The company record in `vault`, as it stands.
    static InvoiceListMode stored(const DatabaseService &vault,
                                  const QString &autoSyncKey = invoiceAutoSync);

    Table table() const;
    // The rows may be sent to the ERP one by one (the server does not do it by itself).
    bool sendsToErp() const;
    // "Send all to SRI" is offered (the server does not send them by itself).
    bool sendsAllToSri() const;
    // The electronic-billing table shows the SRI status dot.
    bool showsSriStatus() const { return isSet(integration) && isSet(electronicBilling); }

    static bool isSet(const std::optional<bool> &flag) { return flag == true; }
    static bool isCleared(const std::optional<bool> &flag) { return flag == false; }
};
