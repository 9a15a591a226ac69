#pragma once

#include <QJsonObject>
#include <QString>

// What a new shop's database starts with: an empty company (its code made up
// here, the rest filled from the program), no documents, catalogue or clients,
// and one administrator, "admin", whose role grants every permission there is.
namespace NewShop {

// The content, in the shape of a seed file, with the administrator's password
// hashed; `companyCode` is the code the tills type to register and to find the
// server.
QJsonObject content(const QString &adminPassword, const QString &companyCode);
// A new company code: eight letters and digits, easy to read out.
QString newCompanyCode();

} // namespace NewShop
