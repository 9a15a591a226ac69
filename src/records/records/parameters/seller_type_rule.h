#pragma once

#include "contract/parameters/parameter_model.h"

#include <QList>
#include <QString>

#include <optional>

// A company has at most one parameter of type "seller_1" and one of type
// "seller_2": their names label the two seller slots.
class SellerTypeRule {
public:
    // Whether a parameter of type `type` may be saved, given the company's
    // seller-label parameters `existing`. `editedId` is the parameter being
    // edited, which never stands in its own way; none for a new parameter.
    static bool allows(const QString &type, const QList<ParameterModel> &existing,
                       std::optional<int> editedId = std::nullopt);
};
