#pragma once

#include "records/sellers/seller_model.h"
#include "records/sellers/seller_requests.h"
#include "records/shared/identifier_requests.h"
#include "records/shared/pagination_metadata_model.h"

class SettingsSellersEvents {};

// Asks the server for one page of sellers.
class SearchSellersEvent : public SettingsSellersEvents {
public:
    explicit SearchSellersEvent(PaginationMetadataModel metadata)
        : metadata(std::move(metadata)) {}
    PaginationMetadataModel metadata;
};

class ShowSellerInfoEvent : public SettingsSellersEvents {
public:
    explicit ShowSellerInfoEvent(SellerModel seller)
        : seller(std::move(seller)) {}
    SellerModel seller;
};

class ShowCreateSellerEvent : public SettingsSellersEvents {};

class ShowUpdateSellerEvent : public SettingsSellersEvents {
public:
    explicit ShowUpdateSellerEvent(SellerModel seller)
        : seller(std::move(seller)) {}
    SellerModel seller;
};

class ShowDeleteSellerEvent : public SettingsSellersEvents {
public:
    explicit ShowDeleteSellerEvent(SellerModel seller)
        : seller(std::move(seller)) {}
    SellerModel seller;
};

class CreateSellerEvent : public SettingsSellersEvents {
public:
    explicit CreateSellerEvent(CreateSellerRequest request)
        : request(std::move(request)) {}
    CreateSellerRequest request;
};

class UpdateSellerEvent : public SettingsSellersEvents {
public:
    explicit UpdateSellerEvent(UpdateSellerRequest request)
        : request(std::move(request)) {}
    UpdateSellerRequest request;
};

class DeleteSellerEvent : public SettingsSellersEvents {
public:
    explicit DeleteSellerEvent(DeleteSellerRequest request)
        : request(request) {}
    DeleteSellerRequest request;
};
