/*
 * Reads the company's cards through a repository made for this one call, turning any exception
 * into an empty list.
 */
#include "domain/payments/credit_cards.h"

#include "server/parameters/parameters_repository.h"

QCoro::Task<QList<ParameterModel>> CreditCards::load() {
    try {
        co_return co_await ParametersRepository().getCreditcards();
    } catch (...) {
        co_return QList<ParameterModel>();
    }
}
