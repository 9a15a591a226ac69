#pragma once

#include "contract/templates/generate_template_request.h"
#include "domain/order_editor/order_editor_events.h"

#include <QString>

// What a billing document's page and its dialogs ask of its editor besides
// the order editors' own events: the source documents it is made from, its
// payments and its printed document. `Kind` makes each event the editor's own
// type; a kind names them in its own namespace (new_invoice::CreateInvoiceEvent...).
namespace billed {

// A search for source documents from the search bar: one hit is made into the
// document.
template <typename Kind> class SearchSourceEvent : public order_editor::OrderEditorEvents {
public:
    explicit SearchSourceEvent(QString query)
        : query(std::move(query)) {}
    QString query;
};

// The search field of the source pop-up.
template <typename Kind> class SearchSourcePopupEvent : public order_editor::OrderEditorEvents {
public:
    explicit SearchSourcePopupEvent(QString query)
        : query(std::move(query)) {}
    QString query;
};

// One source document made into the document: the server's prepared document
// replaces it.
template <typename Kind> class AddSourceEvent : public order_editor::OrderEditorEvents {
public:
    explicit AddSourceEvent(qint64 sourceId)
        : sourceId(sourceId) {}
    qint64 sourceId;
};

// "Pay": open the payment dialog.
template <typename Kind> class ShowCreatePaymentEvent : public order_editor::OrderEditorEvents {};

// One payment. The first creates the document; later ones name it in the request.
template <typename Kind> class CreateDocumentEvent : public order_editor::OrderEditorEvents {
public:
    explicit CreateDocumentEvent(typename Kind::Request request)
        : request(std::move(request)) {}
    typename Kind::Request request;
};

// Nothing is due: show the document's payments.
template <typename Kind> class PaymentsEvent : public order_editor::OrderEditorEvents {};

// Print the created document.
template <typename Kind> class GenerateDocumentEvent : public order_editor::OrderEditorEvents {
public:
    explicit GenerateDocumentEvent(GenerateTemplateRequest request)
        : request(std::move(request)) {}
    GenerateTemplateRequest request;
};

} // namespace billed
