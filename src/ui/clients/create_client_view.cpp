/*
 * Creates the client dialog by computing start values and handing them to a ClientForm, together
 * with the module and the receiver. open() wraps the view in a side panel over the opener's
 * window. startValues() mixes three sources: the identification given by the caller, the client
 * list held by the session's ClientsBloc, and the company record in the vault.
 */
#include "ui/clients/create_client_view.h"

#include "domain/account/auth_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/time/clock.h"
#include "platform/validation/form_validator.h"
#include "server/vault/database_service.h"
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

// Fields not set here keep the defaults of ClientFormValues, among them the name.
ClientFormValues CreateClientView::startValues(const ClientDialogContext &session,
                                               const std::optional<QString> &identification) {
    ClientFormValues values;
    // The type is derived from the number and the company's country, so without an identification
    // both stay at their defaults.
    if (identification) {
        values.identification = *identification;
        values.identificationType = FormValidator::identificationTypes(
            *identification, ClientForm::companyCountry(session.auth));
    }
    values.discount = QStringLiteral("0");
    values.dateOfBirth = Clock::today().toString(QStringLiteral("dd/MM/yyyy"));

    const QList<ClientModel> &clients = session.clients.model().clients;
    // first() and last() need a non-empty list. With a first client in Quito under seller 3 and a
    // last one in Cuenca under seller 5, the form starts with Cuenca and seller 3.
    if (!clients.isEmpty()) {
        values.city = clients.last().city;
        values.sellerId = clients.first().sellerId;
        values.secondSellerId = clients.first().secondSellerId;
    }

    const QVariantMap company = session.vault.getCompanyInformation();
    // A key absent from the company map gives an invalid QVariant, whose text is empty, so that
    // field simply starts blank.
    const auto text = [&company](const char *key) {
        return company.value(QString::fromLatin1(key)).toString();
    };
    values.address = text("mainSt") + QLatin1Char(' ') + text("sideSt");
    values.phone = text("phone");
    values.email = text("email");
    return values;
}
