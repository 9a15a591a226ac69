/*
 * Opens the client form in edit mode, filled from an existing record. The record is first
 * flattened into form values, then the form is built with those values and the client's id, which
 * tells it which client is being edited. The view adds no logic of its own beyond that conversion.
 */
#include "ui/clients/update_client_view.h"

#include "platform/text/form_values.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

UpdateClientView::UpdateClientView(const ClientDialogContext &session, const ClientModel &client,
                                   QWidget *parent)
    : QWidget(parent)
    , _form(new ClientForm(session, startValues(client, ClientForm::companyCountry(session.auth)),
                           {.id = client.id, .isEdit = true}, this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_form);
}

CustomDialogDesktop *UpdateClientView::open(QWidget *opener, const ClientDialogContext &session,
                                            const ClientModel &client) {
    return RecordDialog::openSidePanel(QStringLiteral("Edit Client"),
                                       new UpdateClientView(session, client), opener);
}

// Converts a record into what the form displays. The identification type is worked out again from
// the identification and the country, not read from the record. An absent home phone, second email
// or note becomes an empty string, so the form cannot tell a missing value from a blank one. The
// two seller ids are passed on unchanged and may stay unset.
ClientFormValues UpdateClientView::startValues(const ClientModel &client, const QString &country) {
    return {
        .identification = client.ruc,
        .identificationType = FormValidator::identificationTypes(client.ruc, country),
        .name = client.name,
        .dateOfBirth = FormValues::dayMonthYearText(dateTimeOf(client.dateOfBirth)),
        .city = client.city,
        .address = client.address,
        .phone = client.phoneNumber,
        .homePhone = client.homePhoneNumber.value_or(QString()),
        .email = client.email,
        .secondEmail = client.secondEmail.value_or(QString()),
        .description = client.notes.value_or(QString()),
        .discount = FormValues::plainDecimal(client.discount),
        .sellerId = client.sellerId,
        .secondSellerId = client.secondSellerId,
    };
}
