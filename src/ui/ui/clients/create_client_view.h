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

    // An empty client: the identification handed in with its type, and a zero
    // discount.
    static ClientFormValues startValues(const ClientDialogContext &session,
                                        const std::optional<QString> &identification);

    ClientForm *form() const { return _form; }

private:
    ClientForm *_form;
};
