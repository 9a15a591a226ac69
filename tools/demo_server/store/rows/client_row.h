/*
 * Client records are turned here from a create request into the stored JSON row, and from that row
 * into the model sent back. `of` writes the keys that `model` and the getters later read, so a key
 * renamed on one side must be renamed on the other. The row holds only the sellers' identifiers;
 * the caller looks the sellers up and hands `model` what it found.
 */
#pragma once

#include "contract/clients/client_model.h"
#include "contract/clients/create_client_request.h"
#include "contract/sellers/seller_model.h"
#include "store/stored_row.h"

#include <QDateTime>

#include <optional>

// A client as the store keeps it ("clients"): the texts the client form sends,
// its sellers by identifier, and null for what was left out.
class ClientRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString ruc() const { return text("ruc"); }
    QString name() const { return text("name"); }
    // None when the client has no such seller; a caller must check before looking one up.
    std::optional<qint64> sellerId() const { return wholeOrNone("sellerId"); }
    std::optional<qint64> secondSellerId() const { return wholeOrNone("secondSellerId"); }

    // The record the client reads, with the company's identifier and the
    // sellers found (none for one that is gone).
    ClientModel model(int companyId, std::optional<SellerModel> seller,
                      std::optional<SellerModel> secondSeller) const {
        // The identifier is taken from the seller found, not from the row, so the model never
        // names a seller whose record it does not carry.
        const auto sellerIdOf = [](const std::optional<SellerModel> &found) {
            return found ? std::optional(found->id) : std::nullopt;
        };
        std::optional<PreciseDateTime> birth;
        if (const auto day = optionalText("dateOfBirth")) {
            const QDateTime read = QDateTime::fromString(*day, Qt::ISODateWithMs);
            // A stored date that does not parse is given as no date of birth instead of an invalid
            // one.
            if (read.isValid())
                birth = PreciseDateTime(read);
        }
        const QJsonValue discount = value("discount");
        // The values are matched by position, not by name: two neighbouring texts put in the wrong
        // order would still compile and fill each other's fields.
        return {int(id()),
                companyId,
                text("key"),
                ruc(),
                name(),
                text("address"),
                text("city"),
                text("phoneNumber"),
                optionalText("homePhoneNumber"),
                text("email"),
                sellerIdOf(seller),
                seller,
                sellerIdOf(secondSeller),
                secondSeller,
                discount.isDouble() ? std::optional(discount.toDouble()) : std::nullopt,
                birth,
                optionalText("secondEmail"),
                optionalText("notes")};
    }

    // The row of the client `client` under the identifier `id`.
    static QJsonObject of(qint64 id, const CreateClientRequest &client) {
        // Generic, since it serves optional numbers and optional texts alike. An empty optional
        // becomes an explicit null, so the key is present in the row either way.
        const auto orNull = [](const auto &value) {
            return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
        };
        // The date of birth is written in the same ISO form with milliseconds that `model` parses;
        // changing one format alone would make stored dates unreadable.
        return {
            {QStringLiteral("id"), id},
            {QStringLiteral("key"), client.key},
            {QStringLiteral("ruc"), client.ruc},
            {QStringLiteral("name"), client.name},
            {QStringLiteral("address"), client.address},
            {QStringLiteral("city"), client.city},
            {QStringLiteral("phoneNumber"), client.phoneNumber},
            {QStringLiteral("homePhoneNumber"), client.homePhoneNumber},
            {QStringLiteral("email"), client.email},
            {QStringLiteral("sellerId"), orNull(client.sellerId)},
            {QStringLiteral("secondSellerId"), orNull(client.secondSellerId)},
            {QStringLiteral("discount"), client.discount},
            {QStringLiteral("dateOfBirth"),
             client.dateOfBirth ? QJsonValue(client.dateOfBirth->toString(Qt::ISODateWithMs))
                                : QJsonValue::Null},
            {QStringLiteral("secondEmail"), orNull(client.secondEmail)},
            {QStringLiteral("notes"), orNull(client.notes)},
        };
    }

private:
    // Tells "no number" apart from zero: a null, missing or text value gives none, while a stored
    // 0 gives 0. isDouble holds for whole JSON numbers too, and toInteger then reads them without
    // passing through a double.
    std::optional<qint64> wholeOrNone(const char *key) const {
        const QJsonValue found = value(key);
        return found.isDouble() ? std::optional(found.toInteger()) : std::nullopt;
    }
};
