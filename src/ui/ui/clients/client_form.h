#pragma once

#include "contract/clients/client_model.h"
#include "contract/clients/create_client_request.h"
#include "domain/sellers/seller_labels.h"
#include "ui/clients/client_dialog_context.h"
#include "ui/clients/client_form_values.h"

#include <QWidget>

#include <functional>

class Debouncer;
class FormRows;
class FormTextField;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The input form of one client: the body of the create and edit dialogs, which
// the clients page opens and the order and invoice editors open to create the
// client of a document on the spot.
//
// The identification is checked by its type: as an Ecuadorian identity card
// ("cc") or taxpayer number ("ruc") when the company's country is Ecuador, else
// only for presence. The type follows the text 700 ms after the last keystroke,
// or what the user picks. "Save" runs every check, closes the dialog and posts
// the request: an edit to the session's ClientsBloc; a new client to the
// receiver of the opening editor ("orders", "invoices") or to ClientsBloc
// ("clients").
class ClientForm : public QWidget {
    Q_OBJECT
public:
    using CreateReceiver = std::function<void(const CreateClientRequest &)>;

    struct Options {
        int id = 0; // the client's, when editing
        bool isEdit = false;
        QString module = QStringLiteral("clients");
        // The editor state holder's door for a new client, for "orders" and "invoices".
        CreateReceiver receiver = {};
    };

    ClientForm(const ClientDialogContext &session, const ClientFormValues &values, Options options,
               QWidget *parent = nullptr);

    // The identification types the picker offers, in order.
    static const QStringList &identificationTypes();
    // The country of the current user's company, which chooses the checks.
    static QString companyCountry(AuthBloc &auth);
    // The edit form's start: the values of `client`; `country` chooses the
    // identification type.
    static ClientFormValues valuesOf(const ClientModel &client, const QString &country);

    QString identificationType() const { return _type; }
    void setIdentificationType(const QString &type);

    // Runs every check and shows the messages; true when all pass.
    bool validate();
    // The request of the values on show.
    CreateClientRequest request() const;
    // What "Save" does.
    void save();

    FormTextField *identification() const { return _identification; }
    QComboBox *typePicker() const { return _typePicker; }
    FormTextField *name() const { return _name; }
    QLineEdit *dateOfBirth() const { return _dateOfBirth; }
    QToolButton *calendarButton() const { return _calendar; }
    FormTextField *city() const { return _city; }
    FormTextField *address() const { return _address; }
    FormTextField *phone() const { return _phone; }
    FormTextField *homePhone() const { return _homePhone; }
    FormTextField *email() const { return _email; }
    FormTextField *secondEmail() const { return _secondEmail; }
    FormTextField *description() const { return _description; }
    FormTextField *discount() const { return _discount; }
    QComboBox *sellerPicker() const { return _seller; }
    QComboBox *secondSellerPicker() const { return _secondSeller; }
    QLabel *sellerLabel() const { return _sellerLabel; }
    QLabel *secondSellerLabel() const { return _secondSellerLabel; }
    QPushButton *saveButton() const { return _save; }
    Debouncer *typeDebouncer() const { return _typeDebouncer; }
    std::optional<int> sellerId() const { return _sellerId; }
    std::optional<int> secondSellerId() const { return _secondSellerId; }

    // The latest seller labels; empty until the first lookup has answered.
    void setSellerLabels(const SellerLabels &labels);

    // Opens the date picker under the date field.
    void pickDate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FormTextField *textField(const QString &hintKey, int limit);
    QComboBox *sellerPicker(const QString &hintKey, std::optional<int> chosen,
                            std::optional<int> &store);
    std::optional<QString> identificationCheck(const QString &text) const;
    void _setDocumentType(const QString &text);
    void fetchSellerLabels();

    ClientDialogContext _session;
    Options _options;
    QString _type;
    QString _country;
    std::optional<int> _sellerId;
    std::optional<int> _secondSellerId;

    FormRows *_rows;
    FormTextField *_identification;
    QComboBox *_typePicker;
    FormTextField *_name;
    QLineEdit *_dateOfBirth;
    QToolButton *_calendar;
    FormTextField *_city;
    FormTextField *_address;
    FormTextField *_phone;
    FormTextField *_homePhone;
    FormTextField *_email;
    FormTextField *_secondEmail;
    FormTextField *_description;
    FormTextField *_discount;
    QLabel *_sellerLabel;
    QComboBox *_seller;
    QLabel *_secondSellerLabel;
    QComboBox *_secondSeller;
    QPushButton *_save;
    Debouncer *_typeDebouncer;
};
