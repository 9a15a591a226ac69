#include "records/parameters/seller_type_rule.h"

#include <algorithm>

namespace {
const QString first = QStringLiteral("seller_1");
const QString second = QStringLiteral("seller_2");

// The seller slot a type text names: 1, 2, or 0 for none (or both at once).
int slotOf(const QString &type) {
    const bool one = type.contains(first);
    const bool two = type.contains(second);
    if (one == two)
        return 0;
    return one ? 1 : 2;
}
} // namespace

bool SellerTypeRule::allows(const QString &type, const QList<ParameterModel> &existing,
                            std::optional<int> editedId) {
    if (!type.contains(first) && !type.contains(second))
        return true;
    QList<ParameterModel> others;
    std::copy_if(existing.cbegin(), existing.cend(), std::back_inserter(others),
                 [&](const ParameterModel &p) { return !editedId || p.id != *editedId; });
    if (others.isEmpty())
        return true;
    // One label of the other slot may stand beside it; anything more is taken.
    if (others.size() != 1)
        return false;
    const int taken = slotOf(others.first().type);
    return (taken == 1 && type.contains(second)) || (taken == 2 && type.contains(first));
}
