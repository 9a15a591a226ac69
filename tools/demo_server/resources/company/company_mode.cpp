/*
 * Switches the company record between three operating modes. The flags integration and
 * facturacionElectronicaEcuador tell them apart: both false for plain, only the first true for
 * erp, both true for billing. Changes are made on a copy that is written at the end, so an unknown
 * mode leaves the store as it was.
 */
#include "resources/company/company_mode.h"

#include "store/store.h"

#include <QDate>
#include <QJsonObject>

// `error` must point to a string, since an unknown mode writes to it; it is left alone on success.
bool setCompanyMode(Store &store, const QString &mode, QString *error) {
    QJsonObject company = store.company();
    if (mode == QLatin1String("plain")) {
        // Only the flags are reset; ERP or certificate settings from an earlier mode stay in the
        // record.
        company.insert(QStringLiteral("integration"), false);
        company.insert(QStringLiteral("facturacionElectronicaEcuador"), false);
    } else if (mode == QLatin1String("erp")) {
        company.insert(QStringLiteral("integration"), true);
        company.insert(QStringLiteral("facturacionElectronicaEcuador"), false);
        company.insert(QStringLiteral("wsip"),
                       QStringLiteral("https://erp.cafeteria-el-ejido.example/ws"));
        company.insert(QStringLiteral("wsUser"), QStringLiteral("caja-quito"));
        company.insert(QStringLiteral("wsPassword"), QStringLiteral("Erp-Demo-2026"));
        company.insert(QStringLiteral("pricesListName"), QStringLiteral("PVP"));
        company.insert(QStringLiteral("pricesListGroup"), QStringLiteral("Cafetería"));
    } else if (mode == QLatin1String("billing")) {
        company.insert(QStringLiteral("integration"), true);
        company.insert(QStringLiteral("facturacionElectronicaEcuador"), true);
        company.insert(QStringLiteral("electronicSignatureName"),
                       QStringLiteral("firma-cafeteria-el-ejido.p12"));
        company.insert(QStringLiteral("electronicSignaturePassword"),
                       QStringLiteral("Firma-Demo-2026"));
        // Counted from today and moved back to the first of its month: a day in mid March gives 1
        // January of the next year, 00:00 UTC.
        const QDate expiry = QDate::currentDate().addMonths(10);
        company.insert(
            QStringLiteral("electronicSignatureExpDate"),
            QDate(expiry.year(), expiry.month(), 1).startOfDay(Qt::UTC).toString(Qt::ISODate));
    } else {
        *error = QStringLiteral("--company-mode takes plain, erp or billing.");
        return false;
    }
    store.begin();
    store.setCompany(company);
    store.commit();
    return true;
}
