/*
 * Loads the credit cards from the parameters repository; any exception becomes an empty list, so
 * callers cannot tell failure from no cards.
 */
#include "domain/utilities/payments/credit_cards.h"

#include "data/repositories/parameters/parameters_repository.h"

QCoro::Task<QList<ParameterModel>> CreditCards::load() {
    try {
        co_return co_await ParametersRepository().getCreditcards();
    } catch (...) {
        co_return QList<ParameterModel>();
    }
}
