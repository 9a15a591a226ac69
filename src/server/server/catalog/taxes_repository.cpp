#include "server/catalog/taxes_repository.h"

template class SettingsListRequests<TaxesRepositoryInterface, TaxesApi>;

// A tax has no duplicate text: a 406 is the own key like any other status.
TaxesRepository::TaxesRepository()
    : SettingsListRequests({}) {
}
