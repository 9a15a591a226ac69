#pragma once

#include "contract/sellers/seller_model.h"
#include "platform/json/json_fwd.h"
#include "platform/json/precise_date_time.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A customer of the company: the client of every order, invoice and credit
// note, with up to two sellers and the discount the document editors apply.
class ClientModel {
public:
    int id = 0;
    int companyId = 0;
    QString key{}; // the client form puts the identification number here too
    QString ruc{}; // identity card, taxpayer or passport number
    QString name{};
    QString address{};
    QString city{};
    QString phoneNumber{};
    std::optional<QString> homePhoneNumber{};
    QString email{};
    std::optional<int> sellerId{};
    std::optional<SellerModel> seller{}; // read as the no-seller value when absent
    std::optional<int> secondSellerId{};
    std::optional<SellerModel> secondSeller{};    // likewise
    std::optional<double> discount{};             // percent, the document's global discount
    std::optional<PreciseDateTime> dateOfBirth{}; // to the microsecond, as the server wrote it
    std::optional<QString> secondEmail{};
    std::optional<QString> notes{};

    // The editors' client before one is chosen: empty texts, no sellers at all.
    static ClientModel blank() { return {}; }

    static ClientModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const ClientModel &) const = default;
};
