/*
 * Describes the parameter calls as compile-time constants, each with its verb, path and access.
 * The template arguments tie a call to its request and answer types, with void where nothing is
 * sent or answered. The operations array gathers the constants behind their common ApiOperation
 * base, so that code can walk them as one list.
 */
#pragma once

#include "contract/api_operation.h"
#include "contract/parameters/parameter_requests.h"
#include "contract/parameters/parameters_state_model.h"
#include "contract/parameters/settings_parameters_state_model.h"
#include "contract/shared/page_query.h"

#include <QList>
#include <QString>

#include <array>

// The company's parameters: the catalog forms' groups, a page of the settings
// list, the seller labels, the credit cards, the check that the user may take
// orders ("OK"), and the list's writes, each answered with nothing.
struct ParametersApi {
    using enum ApiVerb;
    using enum ApiAccess;

    static constexpr ApiOperationOf<void, ParametersStateModel> all{Get, "/parameters", SignedIn,
                                                                    "", "get_parameters_error"};
    static constexpr ApiOperationOf<PageQuery, SettingsParametersStateModel> search{
        Get, "/parameters/search", SignedIn, "/settings/parameters", "get_parameter_error"};
    // Answers with a bare list of ParameterModel, not with the SellerModel records of SellersApi.
    static constexpr ApiOperationOf<void, QList<ParameterModel>> sellers{Get, "/parameters/Sellers",
                                                                         SignedIn, "", ""};
    static constexpr ApiOperationOf<void, QList<ParameterModel>> creditCards{
        Get, "/parameters/CreditCards", SignedIn, "", ""};
    static constexpr ApiOperationOf<void, QString> checkOrderInvoiceNumber{
        Get, "/parameters/CheckOrderInvoiceNumber", SignedIn, "", ""};
    static constexpr ApiOperationOf<CreateParameterRequest, void> create{
        Post, "/parameters/create", SignedIn, "Action/parameters/create", "create_parameter_error"};
    static constexpr ApiOperationOf<UpdateParameterRequest, void> update{
        Post, "/parameters/update", SignedIn, "Action/parameters/edit", "update_parameter_error"};
    static constexpr ApiOperationOf<DeleteParameterRequest, void> remove{
        Post, "/parameters/delete", SignedIn, "Action/parameters/delete", "delete_parameter_error"};

    // Must stay below the eight constants, since this initialiser sees only names declared above
    // it. A ninth call needs its address here and a size of 9: nine addresses in an array of 8 do
    // not compile, while size 9 with eight addresses ends in a null pointer.
    static constexpr std::array<const ApiOperation *, 8> operations{
        &all, &search, &sellers, &creditCards, &checkOrderInvoiceNumber, &create, &update, &remove};
};
