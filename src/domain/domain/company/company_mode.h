#pragma once

#include <QVariantMap>

// The operating mode the stored company record ("Company") chooses. Only stored
// booleans count: an absent or non-boolean "integration" is neither on nor off,
// so such a record takes no mode of its own.
enum class CompanyMode {
    plain,             // "integration" off
    erp,               // "integration" on, electronic billing off
    electronicBilling, // both on
    unknown,           // any other combination
};

CompanyMode companyModeOf(const QVariantMap &company);
