/*
 * Implements the operations that the kinds of billed documents share, once for all of them. Each
 * method pairs an operation with its arguments through apiCall and returns the task of
 * RequestPipeline::run, which carries the result or the failure to the caller. The operations come
 * from two places: the routes for those not typed yet, and the typed rows for cancelling and for
 * passing a document on.
 */
#pragma once

#include "contract/billing/billed_document_api.h"
#include "server/billing/billed_documents_repository.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

#include <QList>

// The server's operations that one kind of billed document shares and that
// are not typed yet.
struct BilledDocumentRoutes {
    // References, so the operations must outlive every object that holds these routes. A kind has
    // to name all six; cancelStatuses may be left out, and cancel then maps no status to a text of
    // its own.
    const ApiOperation &list, &document, &create, &checkPayment, &payments, &prepare;
    // The statuses an invalidation maps to texts of its own.
    QList<StatusText> cancelStatuses = {};
};

// The shared operations of `Interface` (a BilledDocumentsRepository) sent
// along the kind's routes and its typed rows (`writes`).
template <typename Interface> class BilledDocumentsRequests : public Interface {
    using Kind = typename Interface::DocumentKind;
    using Writes = BilledDocumentApi<typename Kind::CancelRequest>;

public:
    // The routes are moved into the object, while `writes` is only referred to and must outlive
    // it; a temporary would leave the reference dangling.
    BilledDocumentsRequests(BilledDocumentRoutes routes, const Writes &writes)
        : _routes(std::move(routes))
        , _writes(writes) {}

    QCoro::Task<typename Kind::Page> list(const PaginationMetadataModel &metadata) override {
        return RequestPipeline::run<typename Kind::Page>(apiCall(_routes.list, metadata));
    }
    QCoro::Task<typename Kind::View> document(const typename Kind::Search &request) override {
        return RequestPipeline::run<typename Kind::View>(apiCall(_routes.document, request.id));
    }
    // The default for requestKey is repeated here because C++ takes default arguments from the
    // static type of the call, not from the overridden method.
    QCoro::Task<PaymentModel> create(const typename Kind::Request &request,
                                     QString requestKey = {}) override {
        // Each refusal status gets the server's own text: 409 becomes the entry {409,
        // serverText()}, and 403 and 422 likewise. A status added to `refusals` is thus mapped
        // here without further change.
        QList<StatusText> reasons;
        for (int status : Interface::refusals)
            reasons.append({status, FailureText::serverText()});
        return RequestPipeline::run<PaymentModel>(
            apiCall(_routes.create, {.body = Json::encode(request),
                                     .statuses = std::move(reasons),
                                     .requestKey = std::move(requestKey)}));
    }
    QCoro::Task<PaymentModel> checkPayment(qint64 documentId) override {
        return RequestPipeline::run<PaymentModel>(apiCall(_routes.checkPayment, documentId));
    }
    QCoro::Task<QList<PaymentModel>> getPayments() override {
        return RequestPipeline::run<QList<PaymentModel>>(apiCall(_routes.payments));
    }
    QCoro::Task<> sendToSRI(qint64 documentId) override {
        return RequestPipeline::run(apiCall(_writes.sendToSri, PathId{documentId}));
    }
    QCoro::Task<> sendToERP(qint64 documentId) override {
        return RequestPipeline::run(apiCall(_writes.sendToErp, PathId{documentId}));
    }
    // The kind's statuses are copied into the call, so the stored list serves later cancellations
    // too.
    QCoro::Task<> cancel(const typename Kind::CancelRequest &request) override {
        return RequestPipeline::run(
            apiCall(_writes.cancel, request, {.statuses = _routes.cancelStatuses}));
    }

    QCoro::Task<typename Kind::Draft> prepare(qint64 sourceId) override {
        // A source the server will not make into the document says why.
        return RequestPipeline::run<typename Kind::Draft>(
            apiCall(_routes.prepare, sourceId, {.statuses = {{422, FailureText::serverText()}}}));
    }

private:
    BilledDocumentRoutes _routes;
    const Writes &_writes;
};
