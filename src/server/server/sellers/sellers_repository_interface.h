#pragma once

#include "records/shared/identifier_requests.h"
#include "server/shared/settings_list_repository.h"

#include <QCoroTask>

struct CreateSellerRequest;
class SellerStateModel;
class SettingsSellerStateModel;
struct UpdateSellerRequest;

// The sellers on the server. Every operation fails by throwing RepositoryError
// with one text.
class SellersRepositoryInterface
    : public SettingsListRepository<SellerStateModel, SettingsSellerStateModel, CreateSellerRequest,
                                    UpdateSellerRequest, DeleteSellerRequest> {};
