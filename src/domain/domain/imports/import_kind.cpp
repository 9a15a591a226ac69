/*
 * Decides which imports a company gets from its operating mode, and maps each import to its
 * translation key.
 */
#include "domain/imports/import_kind.h"

#include "domain/company/company_mode.h"

QList<ImportKind> ImportKinds::offered(const QVariantMap &company) {
    QList<ImportKind> kinds{ImportKind::clients, ImportKind::products, ImportKind::families,
                            ImportKind::brands, ImportKind::prices};
    const CompanyMode mode = companyModeOf(company);
    // Removing from the full list keeps the order of the rest: clients, families, brands, prices.
    if (mode != CompanyMode::plain && mode != CompanyMode::electronicBilling)
        kinds.removeOne(ImportKind::products);
    return kinds;
}

QString ImportKinds::labelKey(ImportKind kind) {
    switch (kind) {
    case ImportKind::clients:
        return QStringLiteral("Client Migration");
    case ImportKind::products:
        return QStringLiteral("Product Migration");
    case ImportKind::families:
        return QStringLiteral("Family Migration");
    case ImportKind::brands:
        return QStringLiteral("Brand Migration");
    case ImportKind::prices:
        // Leaves for the final return, so every path yields a key, even for a value outside the
        // enum.
        break;
    }
    return QStringLiteral("Prices Migration");
}
