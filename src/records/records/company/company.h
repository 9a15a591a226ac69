#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The company the signed-in user works for. Its flags choose the operating
// mode; the two passwords stay in memory here and go to the protected
// credential store, never into the box.
class Company {
public:
    int id = 0;
    QString companyCode{};
    QString ruc{};
    QString name{};
    QString email{};
    QString phone{};
    QString wsip{};
    QString wsUser{};
    QString wsPassword{};
    bool orderAutoSync = false;
    bool invoiceAutoSync = false;
    bool creditNoteAutoSync = false;
    QString city{};
    QString country{};
    QString mainSt{};
    QString sideSt{};
    QString state{};
    QString webPage{};
    QString photo{};
    bool facturacionElectronicaEcuador = false;
    QString electronicSignatureName{};
    QString electronicSignaturePassword{};
    std::optional<QDateTime> electronicSignatureExpDate{};
    bool facturacionElectronicaEcuadorAutoSync = false;
    bool integration = false;
    bool cashboxValidation = false;
    QString pricesListName{};
    QString pricesListGroup{};
    std::optional<QString> apiUrl{};

    // Id 0, every text empty (the server address too), every flag false.
    static Company empty();

    static Company fromJson(const JsonReader &json);
    // Only the six keys the server accepts back: id, code, RUC, name, e-mail, photo.
    void toJson(JsonWriter &json) const;
    bool operator==(const Company &) const = default;
};
