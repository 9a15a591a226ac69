#pragma once

#include "domain/shared/list/list_events.h"
#include "records/sellers/seller_model.h"
#include "records/sellers/seller_requests.h"
#include "records/shared/identifier_requests.h"

// The events of the sellers settings tab.
using SearchSellersEvent = ListSearchEvent<struct SearchSellersTag>;
using ShowSellerInfoEvent = ListRecordEvent<struct ShowSellerInfoTag, SellerModel>;
using ShowCreateSellerEvent = ListOpenEvent<struct ShowCreateSellerTag>;
using ShowUpdateSellerEvent = ListRecordEvent<struct ShowUpdateSellerTag, SellerModel>;
using ShowDeleteSellerEvent = ListRecordEvent<struct ShowDeleteSellerTag, SellerModel>;
using CreateSellerEvent = ListWriteEvent<struct CreateSellerTag, CreateSellerRequest>;
using UpdateSellerEvent = ListWriteEvent<struct UpdateSellerTag, UpdateSellerRequest>;
using DeleteSellerEvent = ListWriteEvent<struct DeleteSellerTag, DeleteSellerRequest>;
