/*
 * Compiles the shared list operations for sellers and supplies their duplicate text.
 */
#include "server/sellers/sellers_repository.h"

template class SettingsListRequests<SellersRepositoryInterface, SellersApi>;

SellersRepository::SellersRepository()
    : SettingsListRequests({}, {{406, "This_seller_already_exists"}}) {
}
