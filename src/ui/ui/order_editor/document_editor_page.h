#pragma once

#include "domain/invoices/invoice_creation_gate.h"
#include "ui/order_editor/editor_services.h"

#include <QString>
#include <QWidget>

#include <optional>

class LoadingWidget;
class QLabel;
class QStackedLayout;
class QVBoxLayout;
class ClientsBloc;
class SellersBloc;
class UIBloc;
struct AppContext;

namespace order_editor {

// The frame of the pages that make a tax document (an invoice, a credit note):
// the page header over the editor. The editor is made only once the creation
// gate let the user in (an open cash box and a number of the document's kind,
// however the page was reached); otherwise the page shows the reason and
// makes nothing. Until the gate has answered, and while the page is busy (a
// document being prepared), only a busy mark shows, header included.
class DocumentEditorPage : public QWidget {
    Q_OBJECT
public:
    bool isBusy() const;
    // The reason shown when the user may not make the document; null otherwise.
    QLabel *refusal() const { return _refusal; }

protected:
    // The editor's views are handed the run's services and `sellers`; the
    // header shows `iconPath` (the document kind's icon of the rail) and `titleKey`.
    DocumentEditorPage(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients,
                       const QString &iconPath, const QString &titleKey,
                       const InvoiceCreationGate::Numbering &numbering, QWidget *parent);

    // The user may make the document: the page makes its editor into `column`.
    virtual void startEditor(QVBoxLayout *column) = 0;
    QWidget *content() const { return _content; }
    const AppContext &context() const { return _context; }
    const EditorServices &services() const { return _services; }
    void setBusy(bool busy);

private:
    void decided(const std::optional<QString> &refusalKey);

    const AppContext &_context;
    EditorServices _services;
    QStackedLayout *_stack;
    LoadingWidget *_busy;
    QWidget *_content;
    QLabel *_refusal = nullptr;
};

} // namespace order_editor
