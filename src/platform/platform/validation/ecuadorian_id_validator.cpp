/*
 * Reads ten ASCII digits, then tests the province code, then the check digit, leaving at the first
 * failure.
 */
#include "platform/validation/ecuadorian_id_validator.h"

#include <array>

namespace {
constexpr qsizetype idLength = 10;
constexpr int foreignResidentsProvince = 30;
constexpr int lastProvince = 24;
} // namespace

bool EcuadorianIDValidator::validate(const QString &text) {
    if (text.size() < idLength)
        return false;
    std::array<int, idLength> digits{};
    for (qsizetype i = 0; i < idLength; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9')
            return false;
        digits[i] = c.unicode() - u'0';
    }

    const int province = digits[0] * 10 + digits[1];
    if ((province < 1 || province > lastProvince) && province != foreignResidentsProvince)
        return false;

    int sum = 0;
    for (qsizetype i = 0; i < idLength - 1; ++i) {
        int product = digits[i] * (i % 2 == 0 ? 2 : 1);
        // Same as adding the two digits of the product: 7 doubled is 14, which counts as 5.
        if (product > 9)
            product -= 9;
        sum += product;
    }
    // The outer modulo turns 10 into 0: a sum of 34 expects 6, a sum of 30 expects 0.
    const int expected = (10 - sum % 10) % 10;
    return digits[idLength - 1] == expected;
}
