#include "records/shared/calculations/tax_bytes.h"

#include <cmath>

TaxBytes::TaxBytes(const TaxModel &tax)
    : _hasTypeValue(tax.type.value.has_value() ? 1 : 0)
    , _hasValueStr(tax.type.valueStr.has_value())
    , _hasPercentCode(tax.percentCode.has_value()) {
    // A new field of either record must be marked here too.
    static_assert(sizeof(ParameterModel) == 4 * 2 + sizeof(QString) * 3 +
                                                sizeof(std::optional<double>) +
                                                sizeof(std::optional<QString>));
    static_assert(sizeof(TaxModel) == 8 + sizeof(ParameterModel) + 8 + 8 +
                                          sizeof(std::optional<int>) + sizeof(QString) + 8);
    std::memset(static_cast<void *>(_bytes.data()), 0, sizeof(_bytes));
    std::memcpy(static_cast<void *>(_bytes.data()), static_cast<const void *>(&tax),
                sizeof(TaxModel));
    std::memset(static_cast<void *>(_mask.data()), 0, sizeof(_mask));
    auto *mask = reinterpret_cast<unsigned char *>(_mask.data());
    const auto *start = reinterpret_cast<const unsigned char *>(&tax);
    const auto mark = [&](const void *field, std::size_t size) {
        std::memset(mask + (static_cast<const unsigned char *>(field) - start), 0xff, size);
    };
    const auto markText = [&](const QString &text) {
        mark(&text.data_ptr().ptr, sizeof(text.data_ptr().ptr));
        mark(&text.data_ptr().size, sizeof(text.data_ptr().size));
    };
    mark(&tax.id, sizeof(tax.id));
    mark(&tax.type.id, sizeof(tax.type.id));
    mark(&tax.type.companyId, sizeof(tax.type.companyId));
    markText(tax.type.code);
    markText(tax.type.name);
    markText(tax.type.type);
    if (tax.type.value)
        mark(&*tax.type.value, sizeof(double));
    if (tax.type.valueStr)
        markText(*tax.type.valueStr);
    mark(&tax.value, sizeof(tax.value));
    mark(&tax.taxCode, sizeof(tax.taxCode));
    if (tax.percentCode)
        mark(&*tax.percentCode, sizeof(int));
    markText(tax.taxOnTax);
    mark(&tax.useValue, sizeof(tax.useValue));
    // NaN is not equal to itself, whatever its bytes: no tax is told equal
    // to such a tax.
    if (std::isnan(tax.value) || (tax.type.value && std::isnan(*tax.type.value)))
        _hasTypeValue = never;
}
