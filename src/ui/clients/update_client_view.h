#pragma once

#include "records/clients/client_model.h"
#include "ui/clients/client_form.h"

#include <QWidget>

class CustomDialogDesktop;

// The dialog that edits a client, starting from the client's own values.
class UpdateClientView : public QWidget {
    Q_OBJECT
public:
    explicit UpdateClientView(const ClientModel &client, QWidget *parent = nullptr);

    static CustomDialogDesktop *open(QWidget *opener, const ClientModel &client);
    static ClientFormValues startValues(const ClientModel &client);

    ClientForm *form() const { return _form; }

private:
    ClientForm *_form;
};
