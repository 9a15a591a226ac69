/*
 * Dresses the shared DeleteConfirmation with the message, action and icon for invalidating, and
 * lets it fill the view. `open` makes the document's name and puts the view in a centred dialog.
 * The `invalidate` callback is only moved along to the confirmation; nothing here calls it or
 * posts an event.
 */
#include "ui/invoices/invalidate_document_view.h"

#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

InvalidateDocumentView::InvalidateDocumentView(const QString &documentName,
                                               std::function<void()> invalidate, QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(documentName, std::move(invalidate),
                                           {.messageKey = QStringLiteral("invalidate_message"),
                                            .actionKey = QStringLiteral("Invalidate"),
                                            .iconPath = QStringLiteral(":/assets/icons/block.svg")},
                                           this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}

CustomDialogGeneral *InvalidateDocumentView::open(QWidget *opener, const QString &titleKey,
                                                  const QString &number, const QString &clientName,
                                                  std::function<void()> invalidate) {
    // Number "12" and client "Client A" are named "12 - Client A"; an empty client name still
    // leaves the dash.
    return RecordDialog::openCentred(
        titleKey,
        new InvalidateDocumentView(number + QStringLiteral(" - ") + clientName,
                                   std::move(invalidate)),
        opener);
}
