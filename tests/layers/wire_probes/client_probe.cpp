// The client's calls against the rows of the shared table: each case,
// compiled with its macro defined, must not compile; without any, all of them
// must. (tests/layers/tests.cmake, tst_wire_probes)
#include "contract/sellers/sellers_api.h"
#include "server/network/request_pipeline.h"

// A call read as another type than its operation answers.
auto readAsNamed() {
#ifdef KELO_PROBE_NAMED_RESULT
    return RequestPipeline::run<SettingsSellerStateModel>(apiCall(SellersApi::all));
#else
    return RequestPipeline::run<SellerStateModel>(apiCall(SellersApi::all));
#endif
}

// A repository operation that promises another type than its operation answers.
#ifdef KELO_PROBE_PROMISED_RESULT
QCoro::Task<SettingsSellerStateModel> readAsPromised() {
#else
QCoro::Task<SellerStateModel> readAsPromised() {
#endif
    return RequestPipeline::run(apiCall(SellersApi::all));
}

// A call that sends another request than its operation takes.
QCoro::Task<> sendAnother(const CreateSellerRequest &created, const UpdateSellerRequest &edited) {
#ifdef KELO_PROBE_WRONG_REQUEST
    return RequestPipeline::run(apiCall(SellersApi::create, edited));
#else
    (void)edited;
    return RequestPipeline::run(apiCall(SellersApi::create, created));
#endif
}
