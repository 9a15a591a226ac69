/*
 * Shows one client as a column of read-only fields with the edit, shop and delete buttons beneath.
 * The constructor pairs the client's texts with a table of labels by position, so the two lists
 * have to keep the same order and length. Edit and delete change nothing here: they close the
 * dialog and post an event that asks the clients state holder to show the next one. The seller
 * labels start empty and are filled when the lookup answers.
 */
#include "ui/clients/client_form_read_only.h"

#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "records/clients/clients_permissions.h"
#include "server/vault/route_permission.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
constexpr int buttonSize = 35;
constexpr int buttonGap = 20;
} // namespace

// Thirteen texts in row order, from the identification at 0 to the sellers at 10 and 11 and the
// discount at 12. An absent seller or optional text still takes its place as an empty string,
// since dropping one would move the later texts under the wrong labels.
QStringList ClientFormReadOnly::texts(const ClientModel &client) {
    return {
        client.ruc,
        client.name,
        FormValues::dayMonthYearText(dateTimeOf(client.dateOfBirth)),
        client.city,
        client.address,
        client.phoneNumber,
        client.homePhoneNumber.value_or(QString()),
        client.email,
        client.secondEmail.value_or(QString()),
        client.notes.value_or(QString()),
        client.seller ? client.seller->name : QString(),
        client.secondSeller ? client.secondSeller->name : QString(),
        FormValues::plainDecimal(client.discount),
    };
}

ClientFormReadOnly::ClientFormReadOnly(const ClientDialogContext &session, ClientModel client,
                                       QWidget *parent)
    : QWidget(parent)
    , _client(std::move(client)) {
    using Width = FormRows::Width;
    struct Row {
        QString label;
        Width width;
    };
    const QString discountLabel = i18n("Discount") + QStringLiteral(" %");
    // One entry for each text of texts(). The loop and setSellerLabels() address rows by number: 2
    // is the date, 10 and 11 are the sellers. A new row goes into both lists, and one put before
    // the sellers moves those numbers too.
    const QList<Row> rows = {
        {QStringLiteral("Identification"), Width::Short},
        {QStringLiteral("Name & LastName"), Width::Long},
        {QStringLiteral("Date of Birth"), Width::Short},
        {QStringLiteral("City"), Width::Short},
        {QStringLiteral("Address"), Width::Long},
        {QStringLiteral("Phone Number"), Width::Short},
        {QStringLiteral("Home Phone"), Width::Short},
        {QStringLiteral("Email"), Width::Long},
        {QStringLiteral("Second_Email"), Width::Long},
        {QStringLiteral("Description"), Width::Long},
        {QString(), Width::Short}, // the seller slots, labelled once known
        {QString(), Width::Short},
        {discountLabel, Width::Short},
    };
    const QStringList contents = texts(_client);

    auto *form = new FormRows(this);
    for (int i = 0; i < rows.size(); ++i) {
        QLineEdit *field = FormRows::readOnlyField(contents.at(i), rows.at(i).label, this);
        _fields.append(field);
        QLabel *label = FormRows::label(rows.at(i).label, false);
        // Stays null for the rows that have nothing after the field; the date gets a calendar and
        // the last row a percent sign.
        QWidget *after = nullptr;
        if (i == 2) {
            auto *calendar = new QToolButton(this);
            calendar->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/calendar.svg"),
                                                      AppTheme::primary, 24));
            calendar->setIconSize(QSize(24, 24));
            calendar->setAutoRaise(true);
            calendar->setAccessibleName(i18n("choose_date"));
            // Disabled, since the date is only shown here.
            calendar->setEnabled(false);
            after = calendar;
        } else if (i == 10) {
            _sellerLabel = label;
            // Named by the usual words until the company's own are known.
            field->setAccessibleName(i18n("Seller"));
        } else if (i == 11) {
            _secondSellerLabel = label;
            field->setAccessibleName(i18n("Second Seller"));
        } else if (i == rows.size() - 1) {
            auto *percent = new QLabel(this);
            percent->setPixmap(SvgPictures::tinted(QStringLiteral(":/assets/icons/percent.svg"),
                                                   AppTheme::primary, 17));
            after = percent;
        }
        form->addRow(label, field, rows.at(i).width, after);
    }

    // The handlers capture a copy of the client and a pointer to the state holder, which outlives
    // the dialogs. They close the dialog first, and the event that follows then needs nothing from
    // this form.
    const ClientModel shown = _client;
    ClientsBloc *clients = &session.clients;
    const RoutePermission grants(session.vault);
    _edit = IconActions::button(RecordActions::edit(ActionKeys::Clients::edit,
                                                    [this, clients, shown] {
                                                        RecordDialog::closeDialogOf(this);
                                                        clients->add(ShowUpdateClientEvent(shown));
                                                    }),
                                grants, buttonSize, this);
    // Present and enabled, and without an effect of its own yet.
    _shop = IconActions::button(
        {.tooltip = QStringLiteral("Shop"),
         .iconPath = QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
         .color = ActionColors::primary(),
         .name = QStringLiteral("shopButton")},
        buttonSize, this);
    _delete =
        IconActions::button(RecordActions::remove(ActionKeys::Clients::delete_,
                                                  [this, clients, shown] {
                                                      RecordDialog::closeDialogOf(this);
                                                      clients->add(ShowDeleteClientEvent(shown));
                                                  }),
                            grants, buttonSize, this);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(buttonGap);
    buttons->addStretch(1);
    for (QToolButton *button : {_edit, _shop, _delete}) {
        // _edit and _delete can be null when the grants withhold them, and addWidget() must not
        // get a null pointer.
        if (button)
            buttons->addWidget(button);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(0);
    column->addWidget(form);
    column->addSpacing(40);
    column->addLayout(buttons);
    column->addStretch(1);

    // Comes last, because the answer reaches for both seller labels and for fields 10 and 11,
    // which the loop creates.
    session.sellers.lookUpLabels(this, session.ui,
                                 [this](const SellerLabels &labels) { setSellerLabels(labels); });
}

void ClientFormReadOnly::setSellerLabels(const SellerLabels &labels) {
    _sellerLabel->setText(i18n(labels.first).toHtmlEscaped());
    _secondSellerLabel->setText(i18n(labels.second).toHtmlEscaped());
    // Accessible names are plain text, so unlike the labels they take the names without escaping.
    _fields.at(10)->setAccessibleName(i18n(labels.first));
    _fields.at(11)->setAccessibleName(i18n(labels.second));
}
