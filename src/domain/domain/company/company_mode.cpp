/*
 * Derives the operating mode from two stored flags, each read as on, off or not known.
 */
#include "domain/company/company_mode.h"

#include <optional>

namespace {
std::optional<bool> flag(const QVariantMap &company, const char *key) {
    // A missing key gives an invalid QVariant, and a stored 1 or "true" has another type; toBool
    // would turn these into an answer, so they yield nullopt.
    const QVariant value = company.value(QLatin1String(key));
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}
} // namespace

CompanyMode companyModeOf(const QVariantMap &company) {
    const std::optional<bool> integration = flag(company, "integration");
    const std::optional<bool> billing = flag(company, "facturacionElectronicaEcuador");
    // Off settles the mode whatever billing holds. An empty optional equals neither true nor
    // false, so a missing flag falls through to unknown.
    if (integration == false)
        return CompanyMode::plain;
    if (integration == true && billing == true)
        return CompanyMode::electronicBilling;
    if (integration == true && billing == false)
        return CompanyMode::erp;
    return CompanyMode::unknown;
}
