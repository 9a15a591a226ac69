#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <utility>

// Statistics answers for the dashboard's tests: the signed-in user's figures
// and the administrator's, with the amounts given and the rest fixed.
namespace SampleStatistics {

inline QJsonObject soldProduct(const QString &code, const QString &name, double units, double sells,
                               const QJsonValue &photo = QJsonValue()) {
    return {{"photo", photo}, {"code", code}, {"name", name}, {"units", units}, {"sells", sells}};
}

inline QJsonObject companyUser(int id, const QString &userId, const QString &userName,
                               const QString &name) {
    return {{"id", id}, {"userId", userId}, {"userName", userName}, {"name", name}};
}

// Figures of 1 to 31 March 2025 totalling `invoices`, with sales in `months`
// (month, income) and the products given.
inline QJsonObject figures(double invoices, const QList<std::pair<int, double>> &months = {},
                           const QList<QJsonObject> &products = {}) {
    QJsonArray sales;
    for (const auto &[month, income] : months)
        sales.append(QJsonObject{{"month", month}, {"income", income}});
    QJsonArray sold;
    for (const QJsonObject &product : products)
        sold.append(product);
    return {{"products", QJsonArray()},
            {"totalInvoices", invoices},
            {"totalOrders", 80.5},
            {"totalCollected", 100},
            {"totalCash", 60.25},
            {"totalCreditCard", 20},
            {"totalCheck", 15.75},
            {"totalWireTransfer", 4},
            {"newClients", 3},
            {"invoicesDone", 4},
            {"ordersDone", 6},
            {"initialDate", "2025-03-01T00:00:00"},
            {"finalDate", "2025-03-31T00:00:00"},
            {"monthlySales", sales},
            {"dashboardProducts", sold}};
}

// The same for the administrator, with the users on offer and the names chosen.
inline QJsonObject adminFigures(double invoices, const QList<QJsonObject> &users,
                                const QStringList &selected = {},
                                const QList<std::pair<int, double>> &months = {}) {
    QJsonObject object = figures(invoices, months);
    for (const char *key : {"products", "invoicesDone", "ordersDone"})
        object.remove(QLatin1String(key));
    QJsonArray offered;
    for (const QJsonObject &user : users)
        offered.append(user);
    object.insert("companyUsers", offered);
    object.insert("selectedUsers", QJsonArray::fromStringList(selected));
    return object;
}

inline QByteArray body(const QJsonObject &object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace SampleStatistics
