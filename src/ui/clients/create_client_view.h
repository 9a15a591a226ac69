#pragma once

#include "ui/clients/client_form.h"

#include <QWidget>

#include <optional>

class CustomDialogDesktop;

// The dialog that creates a client: the clients page opens it with the module
// "clients"; the order and invoice editors with their module, the identification
// typed in their search bar and their state holder's door for the new client.
// It starts from the defaults below, read once when it opens.
class CreateClientView : public QWidget {
    Q_OBJECT
public:
    CreateClientView(const ClientDialogContext &session,
                     const std::optional<QString> &identification,
                     const QString &module = QStringLiteral("clients"),
                     ClientForm::CreateReceiver receiver = {}, QWidget *parent = nullptr);

    // Opens the dialog over the window of `opener`.
    static CustomDialogDesktop *open(QWidget *opener, const ClientDialogContext &session,
                                     const std::optional<QString> &identification = std::nullopt,
                                     const QString &module = QStringLiteral("clients"),
                                     ClientForm::CreateReceiver receiver = {});

    // The identification and its type, today's date, a zero discount, the city
    // of the last client and the sellers of the first client of the client list
    // last loaded, and the company's street, phone and e-mail.
    static ClientFormValues startValues(const ClientDialogContext &session,
                                        const std::optional<QString> &identification);

    ClientForm *form() const { return _form; }

private:
    ClientForm *_form;
};
