#pragma once

#include "records/clients/client_model.h"
#include "ui/clients/client_form.h"

#include <QWidget>

class CustomDialogDesktop;

// The dialog that edits a client, starting from the client's own values.
class UpdateClientView : public QWidget {
    Q_OBJECT
public:
    UpdateClientView(const ClientDialogContext &session, const ClientModel &client,
                     QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, const ClientDialogContext &session,
                                     const ClientModel &client);
    // The client's values; `country` chooses the identification type.
    static ClientFormValues startValues(const ClientModel &client, const QString &country);

    ClientForm *form() const { return _form; }

private:
    ClientForm *_form;
};
