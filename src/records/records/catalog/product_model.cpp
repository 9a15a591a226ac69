/*
 * Converts a product to and from JSON through one table of fields and lists the attributes
 * products can be sorted by. Taxes are the one field with a reader of its own: readTaxes turns
 * several forms of "no taxes" into a single absent value before the product is filled.
 */
#include "records/catalog/product_model.h"

#include "platform/json/json_fields.h"

#include <string>

namespace {
// Missing, null, [] or a list that starts with null: no taxes. A later null
// element is an error like any other element that is not a tax.
std::optional<QList<ProductTaxModel>> readTaxes(const JsonReader &json) {
    // Elements are read as optional so that a null among them reaches the checks below, which
    // treat a leading null and a later one differently.
    const auto read = json.optional<QList<std::optional<ProductTaxModel>>>("taxes");
    // The order of the tests matters: first() needs a list that exists and is not empty. A list
    // such as [null, tax] ends here too, and its later elements are dropped.
    if (!read || read->isEmpty() || !read->first())
        return std::nullopt;
    QList<ProductTaxModel> taxes;
    taxes.reserve(read->size());
    for (const std::optional<ProductTaxModel> &tax : *read) {
        // One tax is appended for each element passed, so the size of `taxes` is the index of the
        // null: for [tax, null] the message names [1].
        if (!tax)
            throw JsonError("taxes: [" + std::to_string(taxes.size()) +
                            "]: expected an object, found null");
        taxes.append(*tax);
    }
    return taxes;
}

// Brand, family, unit, good type and warehouse each come as an optional id with an optional record
// beside it; the table fills the two separately and derives neither from the other.
const JsonFields fields{
    JsonField::required("id", &ProductModel::id),
    JsonField::required("companyId", &ProductModel::companyId),
    JsonField::required("code", &ProductModel::code),
    JsonField::optional("alternateCode", &ProductModel::alternateCode),
    JsonField::required("name", &ProductModel::name),
    JsonField::optional("brandId", &ProductModel::brandId),
    JsonField::optional("brand", &ProductModel::brand),
    JsonField::optional("familyId", &ProductModel::familyId),
    JsonField::optional("family", &ProductModel::family),
    JsonField::optional("unitMeasurementId", &ProductModel::unitMeasurementId),
    JsonField::optional("unitMeasurement", &ProductModel::unitMeasurement),
    JsonField::optional("size", &ProductModel::size),
    JsonField::required("price", &ProductModel::price),
    JsonField::required("stock", &ProductModel::stock),
    JsonField::required("discount", &ProductModel::discount),
    JsonField::optional("goodTypeId", &ProductModel::goodTypeId),
    JsonField::optional("goodType", &ProductModel::goodType),
    JsonField::optional("photo", &ProductModel::photo),
    JsonField::optional("warehouseId", &ProductModel::warehouseId),
    JsonField::optional("warehouse", &ProductModel::warehouse),
    JsonField::required("warehouseCode", &ProductModel::warehouseCode),
    JsonField::readWith("taxes", &ProductModel::taxes, readTaxes),
    JsonField::withDefault("disableStockControl", &ProductModel::disableStockControl, false),
    JsonField::optional("scaleValue", &ProductModel::scaleValue),
};
} // namespace

const QMap<QString, QString> &ProductModel::sortableAttributes() {
    // Built on the first call and shared by every later one. QMap orders by key, so iterating
    // gives Brand, Family, Name, Photo, Price and not the order written here.
    static const QMap<QString, QString> keys{{"Photo", "Photo"},
                                             {"Name", "Name"},
                                             {"Brand", "Brand"},
                                             {"Family", "Family"},
                                             {"Price", "Price"}};
    return keys;
}

ProductModel ProductModel::fromJson(const JsonReader &json) {
    return fields.read(json);
}

void ProductModel::toJson(JsonWriter &json) const {
    fields.write(json, *this);
}
