/*
 * Builds the JSON of a kitchen board from the inside out. Each function starts from a complete
 * template record and overwrites only the members its arguments name, so the rest keeps the
 * template's values. Lines are handed to order() and orders to board(), which alone turns the tree
 * into bytes.
 */
#include "sample_kitchen.h"

#include "sample_documents.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace SampleKitchen {

QJsonObject line(int id, const QString &product, double quantity, int delivered, int productId) {
    QJsonObject record = SampleDocuments::orderLine();
    QJsonObject item = SampleRecords::product();
    item["id"] = productId;
    item["name"] = product;
    record["id"] = id;
    // The id is written here and in the nested product, so the two agree.
    record["productId"] = productId;
    record["product"] = item;
    record["quantity"] = quantity;
    record["deliveredCounter"] = delivered;
    return record;
}

QJsonObject order(int id, const QString &number, const QList<QJsonObject> &lines) {
    QJsonObject record = SampleDocuments::orderHeader();
    record["id"] = id;
    record["orderNumber"] = number;
    QJsonArray details;
    for (const QJsonObject &detail : lines)
        details.append(detail);
    record["orderDetails"] = details;
    return record;
}

QByteArray board(const QList<QJsonObject> &orders, const std::optional<QString> &family,
                 const QStringList &families) {
    QJsonArray orderList;
    for (const QJsonObject &record : orders)
        orderList.append(record);
    QJsonArray familyList;
    // Counts up from the template family's own id: the default families become 6 "Panes" and 7
    // "Bebidas", with the same code and taxes.
    int id = 6;
    for (const QString &name : families) {
        QJsonObject record = SampleRecords::family();
        record["id"] = id++;
        record["name"] = name;
        familyList.append(record);
    }
    QJsonObject sellerTag = SampleRecords::parameter("seller_1");
    sellerTag["name"] = "Mesero";
    QJsonObject secondSellerTag = SampleRecords::parameter("seller_2");
    secondSellerTag["name"] = "Cajero";
    // Without a family, "family" is null and "isFamilySelected" false; a given but empty string
    // still counts as selected.
    const QJsonObject answer{
        {"orders", orderList},    {"family", family ? QJsonValue(*family) : QJsonValue()},
        {"sellerTag", sellerTag}, {"SecondSellerTag", secondSellerTag},
        {"families", familyList}, {"isFamilySelected", family.has_value()}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

} // namespace SampleKitchen
