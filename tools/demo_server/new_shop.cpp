/*
 * Makes the starting content of a shop's database as one JSON object, and the random code that
 * identifies the company. The content is built in two stages: every table the store knows gets an
 * empty array, then the company, the role and the user are put in. Nothing is written to a store
 * here; the caller gets the object and passes in the code, which newCompanyCode() can supply.
 */
#include "new_shop.h"

#include "http/password_hash.h"
#include "http/rights.h"
#include "store/store.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QUuid>

namespace NewShop {

QString newCompanyCode() {
    // Without 0/O and 1/I, which are read out alike.
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    // The alphabet has 24 letters and 8 digits, so eight draws give 32^8, about 1.1 million
    // million codes. bounded() stays below the size it is given, which keeps at() in range. The
    // draws come from the system's random source, and no check is made against codes already in
    // use.
    QString code;
    for (int i = 0; i < 8; ++i)
        code.append(letters.at(int(QRandomGenerator::system()->bounded(letters.size()))));
    return code;
}

QJsonObject content(const QString &adminPassword, const QString &companyCode) {
    QJsonObject content;
    // This loop has to run first: insert() replaces an existing key, so running it later would
    // wipe the role and the user with empty arrays.
    for (const QString &table : Store::tables())
        content.insert(table, QJsonArray());
    content.insert(QStringLiteral("company"),
                   QJsonObject{{QStringLiteral("id"), 1},
                               {QStringLiteral("companyCode"), companyCode},
                               {QStringLiteral("ruc"), QString()},
                               {QStringLiteral("name"), QString()},
                               {QStringLiteral("email"), QString()},
                               {QStringLiteral("integration"), false},
                               {QStringLiteral("facturacionElectronicaEcuador"), false},
                               {QStringLiteral("cashboxValidation"), false},
                               {QStringLiteral("apiUrl"), QJsonValue::Null}});
    // The role's id must match the "roleId" of the user below, or the administrator would have no
    // role. Its routes are the rights known at the moment of the call.
    content.insert(QStringLiteral("roles"),
                   QJsonArray{QJsonObject{
                       {QStringLiteral("id"), 1},
                       {QStringLiteral("name"), QStringLiteral("Administrador")},
                       {QStringLiteral("routes"), QJsonArray::fromStringList(Rights::known())}}});
    // Numbers start at the first establishment and emission point.
    const QString firstNumber = QStringLiteral("001-001-000000000");
    // The user's id is a new UUID on each call, so two calls never give the same content.
    content.insert(QStringLiteral("users"),
                   QJsonArray{QJsonObject{
                       {QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                       {QStringLiteral("userName"), QStringLiteral("admin")},
                       {QStringLiteral("email"), QString()},
                       {QStringLiteral("name"), QStringLiteral("Administrador")},
                       {QStringLiteral("orderNumber"), firstNumber},
                       {QStringLiteral("invoiceNumber"), firstNumber},
                       {QStringLiteral("creditNoteNumber"), firstNumber},
                       {QStringLiteral("workstation"), QString()},
                       {QStringLiteral("photo"), QJsonValue::Null},
                       {QStringLiteral("emissionPointAddress"), QJsonValue::Null},
                       {QStringLiteral("autoPrint"), false},
                       {QStringLiteral("restaurantMode"), false},
                       {QStringLiteral("disableAutoDocsView"), false},
                       {QStringLiteral("printerName"), QJsonValue::Null},
                       {QStringLiteral("emailConfirmed"), true},
                       {QStringLiteral("roleId"), 1},
                       {QStringLiteral("authorized"), true},
                       {QStringLiteral("warehouseIds"), QJsonArray()},
                       {QStringLiteral("password"), PasswordHash::make(adminPassword)},
                   }});
    return content;
}

} // namespace NewShop
