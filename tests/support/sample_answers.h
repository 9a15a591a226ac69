#pragma once

#include "platform/json/json_record.h"

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QtGlobal>

#include <initializer_list>
#include <utility>

class PaginationMetadataModel;

// Server answers for the repository tests, as JSON texts: the records that
// sample_records.h has not, and the lists and pages around them.
namespace SampleAnswers {

// The list argument of every paged read, and the query it gives.
PaginationMetadataModel listArgument();
QString listQuery(); // "page=3&orderBy=Name&...", without "?"

QByteArray metadata();
// {"<listKey>": [element], "metadata": metadata()}
QByteArray page(const char *listKey, const QByteArray &element);
// {"<listKey>": rows, "metadata": `metadata`}: a page of a list as the server
// answers it, in compact JSON.
QByteArray page(const char *listKey, const QJsonArray &rows,
                const PaginationMetadataModel &metadata);
// The JSON value whose text is `text`.
QJsonValue value(const QByteArray &text);
// [elements...]
QByteArray list(const QList<QByteArray> &elements);
// {"key": value, ...} from raw JSON values, in order.
QByteArray object(std::initializer_list<std::pair<const char *, QByteArray>> members);

QByteArray client(); // SampleDocuments' client, as text
QByteArray seller(); // seller 7
QByteArray parameter(const char *type);
QByteArray tax();
QByteArray family();
QByteArray product();
QByteArray warehouse();
QByteArray pricesList(); // one price-range row of a product
QByteArray templateRecord();
QByteArray appRole();
QByteArray appRoute();
QByteArray rolesRoutes();
QByteArray userRole();
QByteArray usersSelectedWarehouses();
// The answer of "/companies/get": the company, and one user with the
// warehouses granted.
QByteArray companyData();
// The answer of "/parameters": the six groups, each holding one parameter of
// its own name, but for the group `leftOut`.
QByteArray parameterGroups(const char *leftOut = "");

// Documents opened whole: a line, and the bodies of an order for editing, a new
// invoice or credit note drawn up by the server, an invoice and a credit note.
QByteArray documentLine();
QByteArray editOrder();
QByteArray newInvoice();
QByteArray viewInvoice();
QByteArray newCreditNote();
QByteArray viewCreditNote();

// The value that `json` decodes to; stops the test run when it does not, since
// then the sample itself is wrong.
template <typename T> T decoded(const QByteArray &json) {
    QString error;
    std::optional<T> value = Json::decode<T>(json, &error);
    if (!value)
        qFatal("sample does not decode: %s\n%s", qPrintable(error), json.constData());
    return std::move(*value);
}

} // namespace SampleAnswers
