#pragma once

#include "platform/json/json_fwd.h"
#include "records/company/user_new_warehouses.h"

#include <QList>
#include <QString>

// The company settings as the company page saves them. The operating-mode
// switches, the company's code and its identifier are not sent.
struct UpdateCompanyRequest {
    QString name{};
    QString ruc{};
    QString country{};
    QString state{}; // province
    QString city{};
    QString mainSt{};
    QString sideSt{};
    QString phone{};
    QString email{};
    QString webPage{};
    QString wsip{}; // ERP web-service address
    QString wsUser{};
    QString wsPassword{}; // a newly typed one, or the one stored
    bool orderAutoSync = false;
    bool invoiceAutoSync = false;
    bool creditNoteAutoSync = false;
    QString photo{}; // a newly chosen picture as upload text; empty when none was chosen
    bool facturacionElectronicaEcuadorAutoSync = false;
    QList<UserNewWarehouses> usersNewWarehouses{};
    bool cashboxValidation = false;
    QString pricesListName{};
    QString pricesListGroup{};

    void toJson(JsonWriter &json) const;
    bool operator==(const UpdateCompanyRequest &) const = default;
};
