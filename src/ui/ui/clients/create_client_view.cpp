#include "ui/clients/create_client_view.h"

#include "domain/account/auth_bloc.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

CreateClientView::CreateClientView(const ClientDialogContext &session,
                                   const std::optional<QString> &identification,
                                   const QString &module, ClientForm::CreateReceiver receiver,
                                   QWidget *parent)
    : QWidget(parent)
    , _form(new ClientForm(session, startValues(session, identification),
                           {.module = module, .receiver = std::move(receiver)}, this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_form);
}

CustomDialogDesktop *CreateClientView::open(QWidget *opener, const ClientDialogContext &session,
                                            const std::optional<QString> &identification,
                                            const QString &module,
                                            ClientForm::CreateReceiver receiver) {
    return RecordDialog::openSidePanel(
        QStringLiteral("Create Client"),
        new CreateClientView(session, identification, module, std::move(receiver)), opener);
}

ClientFormValues CreateClientView::startValues(const ClientDialogContext &session,
                                               const std::optional<QString> &identification) {
    // A new client starts empty: nothing of the shop's own data, of another
    // client or of today stands in a field the cashier might not look at.
    // Only the identification typed in the editor is carried over.
    ClientFormValues values;
    if (identification) {
        values.identification = *identification;
        values.identificationType = FormValidator::identificationTypes(
            *identification, ClientForm::companyCountry(session.auth));
    }
    values.discount = QStringLiteral("0");
    return values;
}
