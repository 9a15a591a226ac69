#pragma once

#include "contract/parameters/parameter_model.h"
#include "contract/parameters/parameter_requests.h"
#include "store/stored_row.h"

#include <optional>

// A company parameter as the store keeps it ("parameters"), or a family or
// warehouse offered as one.
class ParameterRow : public StoredRow {
public:
    using StoredRow::StoredRow;

    QString type() const { return text("type"); }
    std::optional<double> valueNumber() const {
        return value("value").isDouble() ? std::optional(number("value")) : std::nullopt;
    }
    std::optional<QString> valueText() const {
        return value("valueStr").isString() ? std::optional(text("valueStr")) : std::nullopt;
    }

    // The record the client reads, of the company `companyId`.
    ParameterModel model(int companyId) const {
        return {int(id()), companyId,     text("code"), text("name"),
                type(),    valueNumber(), valueText()};
    }
    // The same of another table's row, under the type `type` and without values.
    ParameterModel modelAs(int companyId, const QString &type) const {
        return {int(id()), companyId, text("code"), text("name"), type, {}, {}};
    }
    // The row of the parameter `parameter` under the identifier `id`.
    static QJsonObject of(qint64 id, const CreateParameterRequest &parameter) {
        const auto orNull = [](const auto &value) {
            return value ? QJsonValue(*value) : QJsonValue::Null;
        };
        return {{QStringLiteral("id"), id},
                {QStringLiteral("code"), parameter.code},
                {QStringLiteral("name"), parameter.name},
                {QStringLiteral("type"), parameter.type},
                {QStringLiteral("value"), orNull(parameter.value)},
                {QStringLiteral("valueStr"), orNull(parameter.valueStr)}};
    }
};
