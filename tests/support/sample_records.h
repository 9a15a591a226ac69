#pragma once

#include "platform/json/json_record.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

// Server answers for the records, every key present, and a way to bend them
// into the cases a test needs.
namespace SampleRecords {

QJsonObject company();
QJsonObject user(); // holds company()
QJsonObject currentUser();
// The current user's answer for a user who does or does not see the document of
// each order saved, with that order number.
QByteArray currentUser(bool viewsDocuments, const QString &orderNumber);
QJsonObject warehouse();
QJsonObject parameter(const QString &type); // "brand", "tax_type", ...
QJsonObject tax();                          // an ordinary 15 % tax
QJsonObject family();                       // with one default tax
QJsonObject product();                      // with one tax, brand, family, warehouse

// The compact JSON text of `object`.
QByteArray text(const QJsonObject &object);
// The JSON text of `object` with `key` holding the raw JSON `value` ("2.0",
// "null", "[1]"...); an empty value leaves the key out.
QByteArray withKey(const QJsonObject &object, const QString &key, const QByteArray &value);
// `object` with `key` holding the inner object `inner`.
QJsonObject withInner(QJsonObject object, const QString &key, const QJsonObject &inner);

// Whether `body` decodes as a T.
template <typename T> bool decodes(const QByteArray &body) {
    return Json::decode<T>(body).has_value();
}

// A table of reading rules names the record of each row; these are their
// readers, by that name.
using Decoders = QHash<QString, bool (*)(const QByteArray &)>;
// The columns of a table of reading rules: the record's name, the body and
// whether it decodes.
void readingRuleColumns();
// Checks the current row of a table of reading rules with `decoders`.
void checkReadingRule(const Decoders &decoders);

} // namespace SampleRecords
