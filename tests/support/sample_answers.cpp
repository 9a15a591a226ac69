/*
 * Builds JSON texts by joining fragments that are JSON already: object() and list() add only
 * braces, brackets, keys and commas. A caller therefore passes a string value with its own quotes,
 * and a number or null as bare text. The small records come from SampleRecords, SampleDocuments or
 * a raw literal, and the document bodies nest them. Joining does not check the result, so a
 * malformed fragment shows only once something parses the text. The second page() overload works
 * on Qt's JSON classes instead, and value() is its bridge from text.
 */
#include "sample_answers.h"

#include "sample_documents.h"
#include "sample_records.h"

#include "contract/shared/pagination_metadata_model.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace SampleAnswers {

// These values, listQuery() and metadata() describe one request: page 3, ordered by Name
// ascending, searching "pan de yuca". Change them together.
PaginationMetadataModel listArgument() {
    return {.currentPage = 3, .orderBy = "Name", .orderType = "asc", .query = "pan de yuca"};
}

QString listQuery() {
    // The spaces of the search text are percent-encoded as %20. The three closing flags are not
    // set in listArgument(), yet the query spells them out as false.
    return QStringLiteral("page=3&orderBy=Name&orderType=asc&query=pan%20de%20yuca"
                          "&warehouseFilter=false&completeProductsList=false&isInvoice=false");
}

QByteArray metadata() {
    // Page 3 of 5 has a neighbour on both sides, hence both flags are true. The count fits as
    // well: 41 records at 10 a page fill four pages and start a fifth.
    return R"({"baseUrl":"/api/v1/x","currentPage":3,"totalCount":41,"totalPages":5,)"
           R"("hasPrevious":true,"previousUrl":null,"hasNext":true,"nextUrl":null,)"
           R"("orderBy":"Name","orderType":"asc","query":"pan de yuca"})";
}

QByteArray page(const char *listKey, const QByteArray &element) {
    // The count in metadata() stays 41 although the list holds a single element.
    return object({{listKey, list({element})}, {"metadata", metadata()}});
}

QByteArray page(const char *listKey, const QJsonArray &rows,
                const PaginationMetadataModel &metadata) {
    // QJsonObject holds values and not raw text, so the encoded metadata is parsed back by value()
    // first. It also keeps its keys sorted: "clients" is written before "metadata", but "sellers"
    // after it, whereas the other overload puts the list first whatever its key.
    const QJsonObject body{{QLatin1String(listKey), rows},
                           {"metadata", value(Json::encode(metadata))}};
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QJsonValue value(const QByteArray &text) {
    // The brackets are there because the parser expects an array or object at the top level: 7 is
    // read as [7] and taken out again. Text that does not parse gives an empty array, and so an
    // undefined value instead of an error.
    return QJsonDocument::fromJson("[" + text + "]").array().first();
}

QByteArray list(const QList<QByteArray> &elements) {
    QByteArray json = "[";
    for (const QByteArray &element : elements) {
        // A size of 1 means that only the opening bracket has been written, so the first element
        // gets no comma. No elements at all give "[]".
        if (json.size() > 1)
            json += ',';
        json += element;
    }
    return json + ']';
}

// Keys are written without escaping, and a repeated key would be written twice. The members {"id",
// "57"} and {"state", R"("Created")"} give {"id":57,"state":"Created"}.
QByteArray object(std::initializer_list<std::pair<const char *, QByteArray>> members) {
    QByteArray json = "{";
    for (const auto &[key, value] : members) {
        if (json.size() > 1)
            json += ',';
        json += '"' + QByteArray(key) + "\":" + value;
    }
    return json + '}';
}

QByteArray client() {
    return SampleRecords::text(SampleDocuments::client());
}
QByteArray seller() {
    // The client sample holds seller 4, so a document built here has a seller other than its
    // client's own.
    return SampleRecords::text(SampleDocuments::seller(7));
}

QByteArray parameter(const char *type) {
    return SampleRecords::text(SampleRecords::parameter(QString::fromUtf8(type)));
}

QByteArray tax() {
    return SampleRecords::text(SampleRecords::tax());
}
QByteArray family() {
    return SampleRecords::text(SampleRecords::family());
}
QByteArray product() {
    return SampleRecords::text(SampleRecords::product());
}
QByteArray warehouse() {
    return SampleRecords::text(SampleRecords::warehouse());
}

QByteArray pricesList() {
    // The range runs from 12 to 24 at 0.3, so the quantity of 2 in documentLine(), priced at 0.35,
    // lies below it.
    return R"({"id":5,"warehouseId":2,"productId":1,"taxId":3,"price":0.3,"discount":0.0,)"
           R"("initialRange":12.0,"finalRange":24.0})";
}

QByteArray templateRecord() {
    return R"({"id":14,"companyId":4,"description":"Factura A4","type":"IN","byDefault":true,)"
           R"("url":"factura.html"})";
}

QByteArray appRole() {
    return R"({"id":2,"companyId":4,"name":"Cajero","normalizedName":"CAJERO"})";
}

QByteArray appRoute() {
    return R"({"id":9,"route":"/home/orders"})";
}

QByteArray rolesRoutes() {
    return object({{"role", appRole()}, {"routes", list({appRoute()})}});
}

QByteArray userRole() {
    return object({{"user", SampleRecords::text(SampleRecords::user())}, {"role", appRole()}});
}

QByteArray usersSelectedWarehouses() {
    // The same warehouse stands in both lists, so nothing offered is left unselected. The last
    // member is a complete JSON array already and needs no list().
    return object({{"user", SampleRecords::text(SampleRecords::user())},
                   {"companyWarehouses", list({warehouse()})},
                   {"selectedWarehouses", list({warehouse()})},
                   {"selectedValues", R"(["Bodega"])"}});
}

QByteArray companyData() {
    return object({{"company", SampleRecords::text(SampleRecords::company())},
                   {"usersSelectedWarehouses", list({usersSelectedWarehouses()})}});
}

QByteArray parameterGroups(const char *leftOut) {
    QByteArray json = "{";
    for (const char *key : {"families", "goods", "warehouses", "tax", "brand", "unitMeasurement"}) {
        // Compares the characters, not the pointers. Leaving out "tax" gives five groups, with
        // "brand" right after "warehouses".
        if (qstrcmp(key, leftOut) == 0)
            continue;
        // Tests what has been written and not the position in the loop, so leaving out the first
        // key, "families", does not produce a leading comma.
        if (json.size() > 1)
            json += ',';
        json += '"' + QByteArray(key) + "\":" + list({parameter(key)});
    }
    return json + '}';
}

QByteArray documentLine() {
    // The total is 2 x 0.35 = 0.7, with no discount and no tax added. Keep the three numbers in
    // step.
    return object({{"product", product()},
                   {"quantity", "2.0"},
                   {"price", "0.35"},
                   {"discount", "0.0"},
                   {"total", "0.7"},
                   {"discountPercent", "0.0"}});
}

QByteArray editOrder() {
    // The bare "null" members become JSON nulls, so their keys are still present. This is the one
    // document body here whose price ranges are a list and not null.
    return object({{"id", "57"},
                   {"client", client()},
                   {"products", list({documentLine()})},
                   {"numberOrder", R"("001-001-57")"},
                   {"orderDate", R"("2025-03-05T10:15:00.000Z")"},
                   {"state", R"("Created")"},
                   {"comment", R"("Sin azúcar")"},
                   {"seller", seller()},
                   {"secondSeller", "null"},
                   {"pdfFile", "null"},
                   {"fileName", "null"},
                   {"pricesList", list({pricesList()})},
                   {"searchClientRuc", "null"}});
}

QByteArray newInvoice() {
    // Drawn from the order of editOrder(): id 57 and number 001-001-57 must match there. Sellers
    // come as a list, in place of the seller and second seller of an opened document.
    return object({{"id", "90"},
                   {"client", client()},
                   {"products", list({documentLine()})},
                   {"state", R"("Created")"},
                   {"comment", "null"},
                   {"sellers", list({seller()})},
                   {"orderNumbers", R"(["001-001-57"])"},
                   {"invoiceHeaderId", "null"},
                   {"pdfFile", "null"},
                   {"fileName", "null"},
                   {"pricesList", "null"},
                   {"orderIds", "[57]"},
                   {"searchClientRuc", "null"}});
}

QByteArray viewInvoice() {
    return object({{"id", "88"},
                   {"client", client()},
                   {"products", list({documentLine()})},
                   {"invoiceNumber", R"("001-002-88")"},
                   {"invoiceDate", R"("2025-03-05T11:00:00.000Z")"},
                   {"state", R"("Completed")"},
                   {"comment", "null"},
                   {"seller", seller()},
                   {"secondSeller", "null"},
                   {"payments", list({SampleRecords::text(SampleDocuments::payment())})},
                   {"pdfFile", "null"},
                   {"fileName", "null"},
                   {"pricesList", "null"}});
}

QByteArray newCreditNote() {
    // The id, number and date are those of viewInvoice(), the invoice being credited, and have to
    // change with it.
    return object({{"id", "88"},
                   {"client", client()},
                   {"products", list({documentLine()})},
                   {"state", R"("Created")"},
                   {"comment", "null"},
                   {"sellers", list({seller()})},
                   {"invoiceNumber", R"("001-002-88")"},
                   {"invoiceHeaderId", "null"},
                   {"invoiceDate", R"("2025-03-05T11:00:00.000Z")"},
                   {"pdfFile", "null"},
                   {"fileName", "null"},
                   {"pricesList", "null"}});
}

QByteArray viewCreditNote() {
    // Here the id, 12, is the credit note's own and agrees with its number 001-003-12, while the
    // invoice number and date still point to viewInvoice().
    return object({{"id", "12"},
                   {"client", client()},
                   {"products", list({documentLine()})},
                   {"state", R"("Completed")"},
                   {"comment", R"("Producto dañado")"},
                   {"seller", seller()},
                   {"secondSeller", "null"},
                   {"payments", list({SampleRecords::text(SampleDocuments::payment())})},
                   {"invoiceNumber", R"("001-002-88")"},
                   {"invoiceDate", R"("2025-03-05T11:00:00.000Z")"},
                   {"creditNoteNumber", R"("001-003-12")"},
                   {"creditNoteDate", R"("2025-03-06T09:30:00.000Z")"},
                   {"pdfFile", "null"},
                   {"fileName", "null"},
                   {"pricesList", "null"}});
}

} // namespace SampleAnswers
