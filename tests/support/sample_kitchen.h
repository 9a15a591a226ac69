#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Kitchen board answers: orders built from their lines, and the board around
// them with the seller labels "Mesero" and "Cajero".
namespace SampleKitchen {

// Line `id` of product `productId` named `product`: `quantity` ordered,
// `delivered` of them served.
QJsonObject line(int id, const QString &product, double quantity, int delivered = 0,
                 int productId = 1);
// Order `id` numbered `number` with both sellers ("Vendedor 4" and "Vendedor 6").
QJsonObject order(int id, const QString &number, const QList<QJsonObject> &lines);
// The board: `orders`, the applied `family` and the families offered.
QByteArray board(const QList<QJsonObject> &orders, const std::optional<QString> &family = {},
                 const QStringList &families = {"Panes", "Bebidas"});

} // namespace SampleKitchen
