#pragma once

#include "ui/documents/client_info.h"
#include "ui/documents/document_buttons.h"
#include "ui/documents/payment_details.h"

#include <QWidget>

#include <optional>

class StoredDocument;
class SellersBloc;
class UIBloc;

namespace order_editor {
class AmountDetails;
}

namespace document_view {

class DocumentTable;

// A stored document (order, invoice, credit note) under its page's header, in
// two columns: on the left the client panel over the lines; on the right the
// amounts, the payment history where the document has one, and the buttons.
// On a mobile window the columns stand one under the other, so that nothing
// is squeezed.
class DocumentMainView : public QWidget {
    Q_OBJECT
public:
    // How the window's width class arranges the view.
    enum class Arrangement { Stacked, Narrow, Full };

    // What differs between the documents.
    struct Parts {
        // The document's own "label: value" lines after the client's.
        ClientInfo::Facts facts;
        // Whether the client panel stays, centred, on a window narrower than
        // 720 logical pixels; otherwise it is left out there.
        bool clientWhenNarrow = false;
        // How the two columns share the width.
        int documentShare = 5;
        int detailsShare = 2;
        // The payment history; none for an order.
        bool payments = false;
        // A button before "Print".
        std::optional<DocumentButtons::Lead> lead{};
    };

    // The seller labels are looked up with `sellers`; a failed lookup shows
    // in the error bar of `ui`.
    DocumentMainView(StoredDocument *document, const Parts &parts, Arrangement arrangement,
                     const SellersBloc &sellers, UIBloc &ui, QWidget *parent = nullptr);

    // The arrangement for the window of `context`.
    static Arrangement arrangementFor(const QWidget *context);
    Arrangement arrangement() const { return _arrangement; }

    ClientInfo *clientInfo() const { return _client; } // null where it is left out
    DocumentTable *lines() const { return _lines; }
    order_editor::AmountDetails *amounts() const { return _amounts; }
    PaymentDetails *payments() const { return _payments; } // null without a history
    DocumentButtons *buttons() const { return _buttons; }

private:
    QWidget *details(StoredDocument *document, const Parts &parts, bool mobile);

    Arrangement _arrangement;
    ClientInfo *_client = nullptr;
    DocumentTable *_lines;
    order_editor::AmountDetails *_amounts = nullptr;
    PaymentDetails *_payments = nullptr;
    DocumentButtons *_buttons = nullptr;
};

} // namespace document_view
