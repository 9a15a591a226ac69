#pragma once

#include "records/parameters/parameter_model.h"

#include <QCoroTask>
#include <QList>

// The cards the company accepts, for the card payment and card refund views.
class CreditCards {
public:
    // The configured cards in the server's order; an empty list when the call
    // fails, which the views answer when the card tile is pressed.
    static QCoro::Task<QList<ParameterModel>> load();
};
