#pragma once

#include "platform/json/json_record.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One page of a cash drawer, with the filters and sort chosen on its page.
struct DrawerBalanceRequest {
    // The drawer's document list always asks for five documents a page.
    static constexpr int itemsPerPage = 5;

    int page = 1;
    std::optional<QDateTime> date{};
    std::optional<QString> orderBy{};      // "asc" or "desc" for the document table
    std::optional<QString> orderType{};    // the same value as orderBy
    std::optional<QString> paymentOrder{}; // "asc" or "desc" for the payment-type column
    std::optional<QString> selectedUser{};
    std::optional<QString> paymentType{};  // "Cash", "Check", "CreditCard" or "WireTransfer"
    std::optional<QString> documentType{}; // "IN" or "CN"

    void toJson(JsonWriter &json) const;
    bool operator==(const DrawerBalanceRequest &) const = default;
};
