#pragma once

#include "domain/documents/document_view_bloc.h"
#include "domain/documents/document_view_events.h"
#include "records/payments/payment_method_name.h"
#include "server/billing/billed_documents_repository.h"
#include "server/parameters/parameters_repository_interface.h"

#include <algorithm>
#include <memory>

// One stored billed document (invoice, credit note), read-only, with its
// payments or refunds and its printed document. `Kind` gives the records, the
// print request (`printRequest`), the number a reprint is named after
// (`printedNumber`) and what a failed print shows (`viewPrintErrorText`). Each
// visit to the document's view makes its own and closes it when the page
// leaves.
template <typename Kind>
class ViewBilledDocumentBloc : public DocumentViewBloc<typename Kind::View> {
    using View = typename Kind::View;
    using Fetch = FetchDocumentEvent<typename Kind::Search>;

public:
    // What "Print" shows when the document cannot be had (not translated).
    static inline const QString &printErrorText = Kind::viewPrintErrorText;

    // `parameters` reads the company's cards, which name a card payment's card.
    ViewBilledDocumentBloc(UIBloc &ui, CurrentUserData &user,
                           std::shared_ptr<BilledDocumentsRepository<Kind>> stored,
                           DocumentRepositories documents,
                           std::shared_ptr<ParametersRepositoryInterface> parameters)
        : DocumentViewBloc<View>(View::empty(), printErrorText, ui, user, std::move(documents)) {
        this->template fetches<Fetch>([this, stored, parameters](Fetch event) -> QCoro::Task<View> {
            const View found = co_await stored->document(event.request);
            QList<ParameterModel> cards;
            if (parameters && std::any_of(found.payments.begin(), found.payments.end(),
                                          &PaymentMethodName::namesACard)) {
                try {
                    cards = co_await parameters->getCreditcards();
                } catch (const std::exception &) {
                    // The payment then reads as a card payment, without its card.
                }
            }
            _cards = cards;
            co_return found.withoutDocument();
        });
        this->template prints<PrintDocumentEvent<View>>(&Kind::printRequest, &Kind::printedNumber);
    }

    const QList<ParameterModel> &paymentCards() const override { return _cards; }

private:
    QList<ParameterModel> _cards;
};
