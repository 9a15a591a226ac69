#pragma once

#include "store/stored_row.h"

#include <optional>

// A user as stored ("users"): a text identifier, the sign-in names, whether
// an administrator approved the account, its role, its document numbers and
// its picture, kept with it.
class UserRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString userId() const { return text("id"); }
    QString userName() const { return text("userName"); }
    QString email() const { return text("email"); }
    QString name() const { return text("name"); }
    bool isAuthorized() const { return flag("authorized"); }
    // The role, when the user has one.
    std::optional<qint64> roleId() const {
        return value("roleId").isDouble() ? std::optional<qint64>(integer("roleId")) : std::nullopt;
    }
    QJsonObject passwordHash() const { return object("password"); }
    QString orderNumber() const { return text("orderNumber"); }
    // The warehouses whose products the user works with.
    QJsonArray warehouseIds() const { return list("warehouseIds"); }
    qint64 photoNumber() const { return integer("photoNumber"); }
    QString photoData() const { return text("photoData"); }
    QString photoType() const { return text("photoType"); }
};
