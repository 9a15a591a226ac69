#include "records/catalog/family_requests.h"

#include "records/catalog/family_model.h" // a tax's family is written in full

void CreateFamilyRequest::toJson(JsonWriter &json) const {
    json.write("code", code)
        .write("name", name)
        .write("taxes", taxes)
        .write("disableStockControl", disableStockControl);
}
