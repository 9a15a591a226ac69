// The demo server's handlers against the rows of the shared table: each case,
// compiled with its macro defined, must not compile; without any, all of them
// must. (tests/layers/tests.cmake, tst_wire_probes)
#include "contract/sellers/sellers_api.h"
#include "resources/routes.h"

void addProbeRoutes(Routes &routes) {
    // A handler reads the request's fields under the names the shared record
    // gives them: a field renamed in the record is a field the handler lacks.
    routes.add(SellersApi::create,
               [](const Resources &, const Call &, const CreateSellerRequest &seller) {
#ifdef KELO_PROBE_FIELD_RENAMED
                   (void)seller.sellerCode;
#else
                   (void)seller.sellerKey;
#endif
               });
    // A handler answers what its operation answers.
    routes.add(SellersApi::all, [](const Resources &, const Call &) {
#ifdef KELO_PROBE_WRONG_ANSWER
        return SettingsSellerStateModel{};
#else
        return SellerStateModel{};
#endif
    });
}
