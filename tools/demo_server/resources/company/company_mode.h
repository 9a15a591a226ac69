#pragma once

#include <QString>

class Store;

// Puts the sample company in one operating mode, with the settings that mode
// shows: "plain" (no ERP, no electronic billing), "erp" (the ERP web service,
// with an address) or "billing" (electronic billing, with a certificate).
// False, with `error` set, for another name.
bool setCompanyMode(Store &store, const QString &mode, QString *error);
