/*
 * Builds the JSON text of two list pages and names the types that decode it. productsJson and
 * parametersJson write the requested number of rows as text, then one metadata object.
 * ProductsPage and ParametersPage read such text back through Page::fromJson, which looks the rows
 * up under the key in the template argument. That key has to stay the same word as the one written
 * in the text.
 */
#pragma once

// The list pages the benchmarks decode, as the server sends them.

#include "contract/parameters/parameter_model.h"
#include "contract/shared/pagination_metadata_model.h"
#include "platform/json/json.h"
#include "records/catalog/product_model.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace samples {

// A page of a list as the server sends it: the rows under the list's key,
// then "metadata".
template <typename Row, const char *Key> struct Page {
    QList<Row> rows;
    PaginationMetadataModel metadata;

    static Page fromJson(const JsonReader &json) {
        // The braces fill the members in declaration order, rows first and then metadata.
        return {json.required<QList<Row>>(Key), json.required<PaginationMetadataModel>("metadata")};
    }
};
// Named arrays, because a string literal cannot be a template argument.
constexpr char productsKey[] = "products";
constexpr char parametersKey[] = "parameters";
using ProductsPage = Page<ProductModel, productsKey>;
using ParametersPage = Page<ParameterModel, parametersKey>;

// A count of zero gives an empty array, still followed by the metadata.
inline QByteArray productsJson(int count) {
    QByteArray json = R"({"products":[)";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            json += ',';
        // One arg(i) replaces every %1, so id, code and name agree. Row 139 gets price 40.25 (1.25
        // + 39) and stock 19.
        json += QStringLiteral(
                    R"({"id":%1,"companyId":1,"code":"P%1","alternateCode":null,)"
                    R"("name":"Product number %1 with a longer name","brandId":3,)"
                    R"("brand":{"id":3,"companyId":1,"code":"B3","name":"Brand","type":"brand",)"
                    R"("value":null,"valueStr":null},"familyId":null,"family":null,)"
                    R"("unitMeasurementId":null,"unitMeasurement":null,"size":null,)"
                    R"("price":%2,"stock":%3,"discount":0,"goodTypeId":null,"goodType":null,)"
                    R"("photo":"","warehouseId":1,"warehouse":null,"warehouseCode":"W1",)"
                    R"("taxes":null,"disableStockControl":false,"scaleValue":null})")
                    .arg(i)
                    .arg(1.25 + i % 100)
                    .arg(i % 40)
                    .toUtf8();
    }
    // The metadata is fixed: totalCount stays 10000 whatever count is.
    json += R"(],"metadata":{"baseUrl":"","currentPage":1,"totalCount":10000,)"
            R"("totalPages":1,"hasPrevious":false,"previousUrl":null,"hasNext":false,)"
            R"("nextUrl":null,"orderBy":null,"orderType":null,"query":null,"category":null,)"
            R"("brand":null,"family":null,"unit":null,"minPrice":null,"maxPrice":null,)"
            R"("minStock":null,"maxStock":null}})";
    return json;
}

// A flat record of a short list row, for comparison.

inline QByteArray parametersJson(int count) {
    QByteArray json = R"({"parameters":[)";
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            json += ',';
        // The value cycles from 0 to 11, so row 14 has 2.
        json += QStringLiteral(R"({"id":%1,"companyId":1,"code":"U%1","name":"Unit %1",)"
                               R"("type":"product_scale","value":%2,"valueStr":null})")
                    .arg(i)
                    .arg(i % 12)
                    .toUtf8();
    }
    // Shorter than the products' metadata: the previous and next addresses, the ordering and the
    // filters are left out.
    json += R"(],"metadata":{"baseUrl":"","currentPage":1,"totalCount":10000,"totalPages":1,)"
            R"("hasPrevious":false,"hasNext":false}})";
    return json;
}

} // namespace samples
