#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One page of a cash drawer, with the filters and sort chosen on its page.
struct DrawerBalanceRequest {
    // The documents a page holds: the drawer's page always asks for five; the
    // server takes up to a hundred.
    static constexpr int pageSize = 5;
    static constexpr int mostPerPage = 100;

    int page = 1;
    int itemsPerPage = pageSize;
    std::optional<QDateTime> date{};       // none: today
    std::optional<QString> orderBy{};      // "asc" or "desc" for the document table
    std::optional<QString> orderType{};    // the same value as orderBy
    std::optional<QString> paymentOrder{}; // "asc" or "desc" for the payment-type column
    std::optional<QString> selectedUser{}; // none: the caller's drawer
    std::optional<QString> paymentType{};  // "Cash", "Check", "CreditCard" or "WireTransfer"
    std::optional<QString> documentType{}; // "IN" or "CN"

    static DrawerBalanceRequest fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DrawerBalanceRequest &) const = default;
};
