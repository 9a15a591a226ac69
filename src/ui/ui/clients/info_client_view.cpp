/*
 * Puts the read-only client form into a bare widget and opens that widget as a side panel over the
 * opener's window.
 */
#include "ui/clients/info_client_view.h"

#include "ui/clients/client_form_read_only.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

InfoClientView::InfoClientView(const ClientDialogContext &session, const ClientModel &client,
                               QWidget *parent)
    : QWidget(parent)
    , _form(new ClientFormReadOnly(session, client, this)) {
    auto *layout = new QVBoxLayout(this);
    // A layout starts with the style's default margins, which would inset the form a second time
    // inside the panel.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_form);
}

CustomDialogDesktop *InfoClientView::open(QWidget *opener, const ClientDialogContext &session,
                                          const ClientModel &client) {
    return RecordDialog::openSidePanel(QStringLiteral("Client"),
                                       new InfoClientView(session, client), opener);
}
