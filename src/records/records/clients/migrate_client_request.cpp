/*
 * Turns the split columns of one import line into a client and writes that client as JSON. The
 * column order is fixed in fromColumns, and the keys in toJson.
 */
#include "records/clients/migrate_client_request.h"

#include "platform/json/json_record.h"
#include "platform/text/form_values.h"

MigrateClientRequest MigrateClientRequest::fromColumns(const QStringList &columns) {
    // Columns are numbered from 1, so column(1) reads index 0. QStringList::value gives an empty
    // text past the end, so a line of nine columns still yields a client, with columns 10 and 11
    // handed to the parsers as empty texts.
    const auto column = [&columns](int number) { return columns.value(number - 1); };
    return {column(1),
            column(2),
            column(3),
            column(4),
            column(5),
            column(6),
            column(7),
            column(8),
            column(9),
            FormValues::decimal(column(10)),
            FormValues::dayMonthYear(column(11))};
}

// The sellers go out as the texts found in the file, under "seller" and "secondSeller", not as
// identifiers.
void MigrateClientRequest::toJson(JsonWriter &json) const {
    json.write("key", key)
        .write("ruc", ruc)
        .write("name", name)
        .write("address", address)
        .write("city", city)
        .write("phoneNumber", phoneNumber)
        .write("email", email)
        .write("seller", seller)
        .write("secondSeller", secondSeller)
        .write("discount", discount)
        .write("dateOfBirth", dateOfBirth);
}
