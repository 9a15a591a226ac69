#pragma once

#include "contract/shared/pagination_metadata_model.h"
#include "records/invoices/payment_model.h"

#include <QList>
#include <QString>

#include <QCoroTask>

// What an invoice and a credit note ask of their resources alike: a page of
// the list, one stored document, one payment or refund (the first creating the
// document), its payment state and payments, passing it on to the tax
// authority (SRI) or to the ERP, invalidating it, and a new one drawn up
// from a source document (an order, an invoice). `Kind` names its records. Every operation fails by
// throwing RepositoryError with one text.
template <typename Kind> class BilledDocumentsRepository {
public:
    using DocumentKind = Kind;

    virtual ~BilledDocumentsRepository() = default;

    // One page of the kind's list.
    virtual QCoro::Task<typename Kind::Page> list(const PaginationMetadataModel &metadata) = 0;
    virtual QCoro::Task<typename Kind::View> document(const typename Kind::Search &request) = 0;
    // The statuses of a payment the server refuses with its reason: the
    // failure's text is the answer's text, empty when it gave none.
    static inline const QList<int> refusals = {403, 409, 422};

    // The payment state; its invoiceHeaderId names the new document.
    // `requestKey`, when given, goes with the request: the server answers a
    // payment sent again with it by the one it already recorded.
    virtual QCoro::Task<PaymentModel> create(const typename Kind::Request &request,
                                             QString requestKey = {}) = 0;
    virtual QCoro::Task<PaymentModel> checkPayment(qint64 documentId) = 0;
    virtual QCoro::Task<QList<PaymentModel>> getPayments() = 0;
    virtual QCoro::Task<> sendToSRI(qint64 documentId) = 0;
    virtual QCoro::Task<> sendToERP(qint64 documentId) = 0;
    virtual QCoro::Task<> cancel(const typename Kind::CancelRequest &request) = 0;
    // The new document the server draws up from source document `sourceId`.
    virtual QCoro::Task<typename Kind::Draft> prepare(qint64 sourceId) = 0;
};
