/*
 * Opens a ClientForm in edit mode, filled from an existing client, in a side panel. The form
 * receives the client's id beside the start values, since those values carry no id themselves.
 */
#include "ui/clients/update_client_view.h"

#include "platform/text/form_values.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/lists/record_dialog.h"

#include <QVBoxLayout>

UpdateClientView::UpdateClientView(const ClientModel &client, QWidget *parent)
    : QWidget(parent)
    , _form(new ClientForm(startValues(client), {.id = client.id, .isEdit = true}, this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_form);
}

CustomDialogDesktop *UpdateClientView::open(QWidget *opener, const ClientModel &client) {
    return RecordDialog::openSidePanel(QStringLiteral("Edit Client"), new UpdateClientView(client),
                                       opener);
}

// Converts the record into what the form edits: the date and the discount become text, and absent
// optional fields become empty strings. The identification type is worked out from the number and
// the company's country, not read from the client. Designated initializers must follow the
// declaration order of ClientFormValues.
ClientFormValues UpdateClientView::startValues(const ClientModel &client) {
    return {
        .identification = client.ruc,
        .identificationType =
            FormValidator::identificationTypes(client.ruc, ClientForm::companyCountry()),
        .name = client.name,
        .dateOfBirth = FormValues::dayMonthYearText(client.dateOfBirth),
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
