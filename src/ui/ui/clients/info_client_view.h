/*
 * Declares a thin wrapper that holds one read-only form and can open itself as a side panel.
 */
#pragma once

#include "records/clients/client_model.h"
#include "ui/clients/client_dialog_context.h"

#include <QWidget>

class ClientFormReadOnly;
class CustomDialogDesktop;

// The dialog that shows one client, read-only.
class InfoClientView : public QWidget {
    Q_OBJECT
public:
    InfoClientView(const ClientDialogContext &session, const ClientModel &client,
                   QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, const ClientDialogContext &session,
                                     const ClientModel &client);

    ClientFormReadOnly *form() const { return _form; }

private:
    // A child of this widget, so Qt deletes it with the view; pointers from the accessor are valid
    // only until then.
    ClientFormReadOnly *_form;
};
