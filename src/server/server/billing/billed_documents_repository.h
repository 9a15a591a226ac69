#pragma once

#include "records/invoices/payment_model.h"
#include "records/shared/pagination_metadata_model.h"
#include "server/network/request_pipeline.h"

#include <QList>
#include <QString>

#include <QCoroTask>

// Where the operations one kind of billed document shares go on the server,
// each endpoint read when it is called (the server's address may change), and
// the failure key of each.
struct BilledDocumentRoutes {
    using Endpoint = QString (*)();

    Endpoint list, document, create, checkPayment, payments, sendToSRI, sendToERP, cancel;
    const char *listError, *documentError, *createError, *paymentError, *sriError, *erpError,
        *cancelError;
    // The statuses an invalidation maps to texts of its own.
    QList<StatusText> cancelStatuses = {};
};

// What an invoice and a credit note ask of their resources alike: a page of
// the list, one stored document, one payment or refund (the first creating the
// document), its payment state and payments, passing it on to the tax
// authority (SRI) or to the ERP, and invalidating it. `Kind` names its
// records. Every operation fails by throwing RepositoryError with one text.
template <typename Kind> class BilledDocumentsRepository {
public:
    using DocumentKind = Kind;

    virtual ~BilledDocumentsRepository() = default;

    // One page of the kind's list.
    virtual QCoro::Task<typename Kind::Page> list(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<typename Kind::View> document(const typename Kind::Search &request) = 0;
    // The payment state; its invoiceHeaderId names the new document.
    virtual QCoro::Task<PaymentModel> create(const typename Kind::Request &request) = 0;
    virtual QCoro::Task<PaymentModel> checkPayment(qint64 documentId) = 0;
    virtual QCoro::Task<QList<PaymentModel>> getPayments() = 0;
    virtual QCoro::Task<> sendToSRI(qint64 documentId) = 0;
    virtual QCoro::Task<> sendToERP(qint64 documentId) = 0;
    virtual QCoro::Task<> cancel(const typename Kind::CancelRequest &request) = 0;
};

// The shared operations of `Interface` (a BilledDocumentsRepository) sent
// along the kind's routes.
template <typename Interface> class BilledDocumentsRequests : public Interface {
    using Kind = typename Interface::DocumentKind;

public:
    explicit BilledDocumentsRequests(BilledDocumentRoutes routes)
        : _routes(std::move(routes)) {}

    QCoro::Task<typename Kind::Page> list(const PaginationMetadataModel &metadata) override {
        return RequestPipeline::run<typename Kind::Page>({
            .url = RequestPipeline::withQuery(_routes.list(), metadata),
            .errorKey = _routes.listError,
        });
    }
    QCoro::Task<typename Kind::View> document(const typename Kind::Search &request) override {
        return RequestPipeline::run<typename Kind::View>({
            .url = RequestPipeline::withId(_routes.document(), request.id),
            .errorKey = _routes.documentError,
        });
    }
    QCoro::Task<PaymentModel> create(const typename Kind::Request &request) override {
        return RequestPipeline::run<PaymentModel>({
            .verb = HttpVerb::Post,
            .url = _routes.create(),
            .body = Json::encode(request),
            .errorKey = _routes.createError,
        });
    }
    QCoro::Task<PaymentModel> checkPayment(qint64 documentId) override {
        return RequestPipeline::run<PaymentModel>({
            .url = RequestPipeline::withId(_routes.checkPayment(), documentId),
            .errorKey = _routes.paymentError,
        });
    }
    QCoro::Task<QList<PaymentModel>> getPayments() override {
        return RequestPipeline::run<QList<PaymentModel>>({
            .url = _routes.payments(),
            .errorKey = _routes.paymentError,
        });
    }
    QCoro::Task<> sendToSRI(qint64 documentId) override {
        return post(RequestPipeline::withId(_routes.sendToSRI(), documentId), _routes.sriError);
    }
    QCoro::Task<> sendToERP(qint64 documentId) override {
        return post(RequestPipeline::withId(_routes.sendToERP(), documentId), _routes.erpError);
    }
    QCoro::Task<> cancel(const typename Kind::CancelRequest &request) override {
        return RequestPipeline::run<void>({
            .verb = HttpVerb::Post,
            .url = _routes.cancel(),
            .body = Json::encode(request),
            .errorKey = _routes.cancelError,
            .statuses = _routes.cancelStatuses,
        });
    }

protected:
    // A POST without a body that answers nothing (the sends of a whole list too).
    static QCoro::Task<> post(QString url, QString errorKey) {
        return RequestPipeline::run<void>({
            .verb = HttpVerb::Post,
            .url = std::move(url),
            .errorKey = std::move(errorKey),
        });
    }

private:
    BilledDocumentRoutes _routes;
};
