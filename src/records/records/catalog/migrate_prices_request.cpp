/*
 * Writes one imported price range as JSON, passing its seven values on unchanged under the
 * members' own names.
 */
#include "records/catalog/migrate_prices_request.h"

#include "platform/json/json_record.h"

void MigratePricesRequest::toJson(JsonWriter &json) const {
    json.write("warehouseCode", warehouseCode)
        .write("productCode", productCode)
        .write("price", price)
        .write("discount", discount)
        .write("tax", tax)
        .write("initialRange", initialRange)
        .write("finalRange", finalRange);
}
