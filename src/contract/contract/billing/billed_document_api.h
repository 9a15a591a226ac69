#pragma once

#include "contract/api_operation.h"

#include <array>

// The writes an invoice and a credit note share, each kind on its own paths
// with its own rights and failure keys: invalidating one document (its kind's
// `CancelRequest`), passing one on to the tax authority (SRI) or to the ERP,
// and passing on every one still to pass (an invoice's to the SRI, a credit
// note's to the ERP). Each is answered with nothing.
template <typename CancelRequest> struct BilledDocumentApi {
    ApiOperationOf<CancelRequest, void> cancel;
    ApiOperationOf<PathId, void> sendToSri;
    ApiOperationOf<PathId, void> sendToErp;
    ApiOperationOf<void, void> sendAll;

    constexpr std::array<const ApiOperation *, 4> operations() const {
        return {&cancel, &sendToSri, &sendToErp, &sendAll};
    }
};
