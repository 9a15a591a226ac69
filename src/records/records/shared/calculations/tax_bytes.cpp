#include "records/shared/calculations/tax_bytes.h"

#include <cmath>
#include <optional>

namespace {

// Where a std::optional<T> keeps whether it holds a value, from its start: the
// one byte outside the value that changes when a value is put in. None when
// that is not one byte.
template <typename T> std::optional<std::size_t> setByteOf(const T &value) {
    std::optional<T> optional;
    unsigned char before[sizeof(optional)];
    std::memcpy(before, static_cast<const void *>(&optional), sizeof(optional));
    optional.emplace(value);
    unsigned char after[sizeof(optional)];
    std::memcpy(after, static_cast<const void *>(&optional), sizeof(optional));
    const std::size_t valueAt = std::size_t(reinterpret_cast<const unsigned char *>(&*optional) -
                                            reinterpret_cast<const unsigned char *>(&optional));
    std::optional<std::size_t> at;
    int changed = 0;
    for (std::size_t i = 0; i < sizeof(optional); ++i) {
        if ((i < valueAt || i >= valueAt + sizeof(T)) && before[i] != after[i]) {
            at = i;
            ++changed;
        }
    }
    return changed == 1 ? at : std::nullopt;
}

// The bytes that say whether TaxModel's optional fields hold a value.
struct SetBytes {
    std::optional<std::size_t> ofDouble = setByteOf(1.0);
    std::optional<std::size_t> ofText = setByteOf(QStringLiteral("x"));
    std::optional<std::size_t> ofInt = setByteOf(1);
    bool found() const { return ofDouble && ofText && ofInt; }
};

} // namespace

TaxBytes::TaxBytes(const TaxModel &tax) {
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
    const auto offsetOf = [&tax](const void *field) {
        return std::size_t(static_cast<const unsigned char *>(field) -
                           reinterpret_cast<const unsigned char *>(&tax));
    };
    const auto mark = [&](const void *field, std::size_t size) {
        std::memset(mask + offsetOf(field), 0xff, size);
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
    // Whether each optional field holds a value: one byte beside the value in
    // the libraries in use.
    static const SetBytes setBytes;
    if (setBytes.found()) {
        const auto markSet = [&](const void *field, std::size_t at) {
            mark(static_cast<const unsigned char *>(field) + at, 1);
        };
        markSet(&tax.type.value, *setBytes.ofDouble);
        markSet(&tax.type.valueStr, *setBytes.ofText);
        markSet(&tax.percentCode, *setBytes.ofInt);
    }
    // NaN is not equal to itself, whatever its bytes. A bool's byte is 0 or 1:
    // no tax has 2 there.
    if (!setBytes.found() || std::isnan(tax.value) ||
        (tax.type.value && std::isnan(*tax.type.value))) {
        reinterpret_cast<unsigned char *>(_bytes.data())[offsetOf(&tax.useValue)] = 2;
    }
}
