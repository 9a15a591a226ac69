#pragma once

#include "platform/json/json_fwd.h"
#include "records/company/company.h"

#include <QString>

#include <optional>

// A user of the company, with the document numbers and print settings that the
// document editors take from it and the company it belongs to.
class UserModel {
public:
    QString id{}; // the server's identifier is a text
    QString userName{};
    QString email{};
    QString name{};
    QString orderNumber{};
    QString invoiceNumber{};    // empty: none assigned
    QString creditNoteNumber{}; // empty: none assigned
    Company company{};
    QString workstation{};
    std::optional<QString> photo{};
    std::optional<QString> emissionPointAddress{};
    bool autoPrint = false;
    bool restaurantMode = false;
    bool disableAutoDocsView = false;
    std::optional<QString> printerName{};
    bool emailConfirmed = false;

    // Empty texts and the empty company; no printer.
    static UserModel empty();

    static UserModel fromJson(const JsonReader &json);
    // The ten keys the user may change: no numbers, no company, no workstation.
    void toJson(JsonWriter &json) const;
    bool operator==(const UserModel &) const = default;
};
