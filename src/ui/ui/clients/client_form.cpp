/*
 * Builds the form of one client row by row, checks it and turns it into a request. The given
 * values fill the controls; from then on the controls hold the texts, while the identification
 * type and both seller ids live in members that the pickers write. Typing in the identification
 * starts a delayed guess of its type, and that type chooses which check the number must pass.
 * Saving settles a waiting guess, runs the checks, reads the request off the controls and only
 * then closes the dialog and sends the request on.
 */
#include "ui/clients/client_form.h"

#include "domain/account/auth_bloc.h"
#include "domain/clients/clients_bloc.h"
#include "domain/sellers/sellers_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/time/clock.h"
#include "platform/time/debouncer.h"
#include "platform/validation/form_validator.h"
#include "ui/shared/dialogs/date_picker_popup.h"
#include "ui/shared/forms/form_rows.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int identificationLimit = 20;
constexpr int longTextLimit = 300;
constexpr int cityLimit = 60;
constexpr int phoneLimit = 15;
constexpr int emailLimit = 250;
constexpr auto typeWait = std::chrono::milliseconds(700);
// pickDate() reads the date field's text back with this format, so it has to match what
// FormValues::dayMonthYearText writes in valuesOf(); a text that does not parse makes the picker
// open on today.
const QString dayFormat = QStringLiteral("dd/MM/yyyy");

bool inEcuador(const QString &country) {
    return country.contains(QLatin1String("Ecuador"));
}

// A field's check, with the field's translated name in its messages.
FormTextField *withCheck(FormTextField *field,
                         std::function<FormValidator::Result(const QString &)> check) {
    field->setCheck(std::move(check));
    return field;
}
} // namespace

const QStringList &ClientForm::identificationTypes() {
    // The entries serve as translation keys, as the picker's item data and as the values of _type.
    // Their order is the picker's: "ruc" is index 1.
    static const QStringList types = {QStringLiteral("cc"), QStringLiteral("ruc"),
                                      QStringLiteral("id"), QStringLiteral("passport")};
    return types;
}

QString ClientForm::companyCountry(AuthBloc &auth) {
    return auth.userData().get().user.company.country;
}

// The identification type is worked out from the number and the country, not read from the client.
// Absent optional texts become empty fields.
ClientFormValues ClientForm::valuesOf(const ClientModel &client, const QString &country) {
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

// The type, the country and the seller ids are set before the controls that use them. The seller
// ids come from the values and not from the pickers, so saving without touching a picker sends the
// ids the form was opened with.
ClientForm::ClientForm(const ClientDialogContext &session, const ClientFormValues &values,
                       Options options, QWidget *parent)
    : QWidget(parent)
    , _session(session)
    , _options(std::move(options))
    , _type(values.identificationType)
    , _country(companyCountry(session.auth))
    , _sellerId(values.sellerId)
    , _secondSellerId(values.secondSellerId)
    , _rows(FormRows::inForm(this))
    , _typeDebouncer(new Debouncer(typeWait, this)) {
    using Width = FormRows::Width;

    // Identification: label, type picker and field. Made in that order, so
    // Tab reaches them as they are read.
    _typePicker = new QComboBox(this);
    _typePicker->setObjectName(QStringLiteral("identificationType"));
    _typePicker->setAccessibleName(i18n("identification_type"));
    // A part of the row, not the width of its longest type.
    _typePicker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _typePicker->setMinimumContentsLength(4);
    for (const QString &type : identificationTypes())
        _typePicker->addItem(i18n(type), type);
    // Adding to an empty box selects its first entry, so the real choice is set after the loop. A
    // type outside the list gives -1, which leaves nothing selected.
    _typePicker->setCurrentIndex(int(identificationTypes().indexOf(_type)));
    // The check reads _type and _country when it runs, so a change of type needs no new check
    // installed.
    _identification = withCheck(textField(QStringLiteral("Identification"), identificationLimit),
                                [this](const QString &text) { return identificationCheck(text); });
    _identification->edit()->setText(values.identification);
    // activated fires for the user's choice only, so the setCurrentIndex() in
    // setIdentificationType() does not come back here.
    connect(_typePicker, &QComboBox::activated, this,
            [this] { setIdentificationType(_typePicker->currentData().toString()); });
    // textEdited is not emitted by setText(), so the text the form opens with does not start a
    // guess and the given type stands.
    connect(_identification->edit(), &QLineEdit::textEdited, this, &ClientForm::_setDocumentType);
    // One field's width shared 2 : 3, whatever the other rows make of the
    // form's columns: the number keeps room for itself beside a long type.
    auto *identificationRow = new QWidget(this);
    auto *pair = new QHBoxLayout(identificationRow);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(10);
    // With the Ignored policy the size hints drop out and the stretch factors alone divide the
    // width: of 260 pixels, 10 go to the gap, 100 to the picker and 150 to the number.
    _typePicker->setSizePolicy(QSizePolicy::Ignored, _typePicker->sizePolicy().verticalPolicy());
    _identification->setSizePolicy(QSizePolicy::Ignored,
                                   _identification->sizePolicy().verticalPolicy());
    pair->addWidget(_typePicker, 2);
    pair->addWidget(_identification, 3);
    _rows->addRow(FormRows::label(QStringLiteral("Identification"), true), identificationRow,
                  Width::Long);

    _name = withCheck(textField(QStringLiteral("Name & LastName"), longTextLimit),
                      [](const QString &text) {
                          return FormValidator::requiredValidator(text, i18n("Name & LastName"));
                      });
    _name->edit()->setText(values.name);
    _rows->addRow(FormRows::label(QStringLiteral("Client Name"), true), _name, Width::Long);

    // The date is only picked, never typed.
    _dateOfBirth = new QLineEdit(values.dateOfBirth, this);
    _dateOfBirth->setObjectName(QStringLiteral("dateOfBirth"));
    _dateOfBirth->setReadOnly(true);
    _dateOfBirth->setPlaceholderText(i18n("Date of Birth"));
    _dateOfBirth->setAccessibleName(i18n("Date of Birth"));
    _dateOfBirth->setCursor(Qt::PointingHandCursor);
    // QLineEdit has no clicked signal, so eventFilter() watches for the mouse release that opens
    // the picker.
    _dateOfBirth->installEventFilter(this);
    _calendar = new QToolButton(this);
    _calendar->setObjectName(QStringLiteral("calendarButton"));
    _calendar->setAccessibleName(i18n("choose_date"));
    _calendar->setAccessibleDescription(i18n("Date of Birth"));
    _calendar->setAutoRaise(true);
    _calendar->setCursor(Qt::PointingHandCursor);
    _calendar->setIconSize(QSize(24, 24));
    _calendar->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/calendar.svg"),
                                               AppTheme::primary, 24));
    connect(_calendar, &QToolButton::clicked, this, &ClientForm::pickDate);
    QLabel *dateLabel = FormRows::label(QStringLiteral("Date of Birth"), false);
    for (QWidget *part : {static_cast<QWidget *>(dateLabel), static_cast<QWidget *>(_dateOfBirth),
                          static_cast<QWidget *>(_calendar)})
        part->setToolTip(QStringLiteral("( DD/MM/YYYY )"));
    _rows->addRow(dateLabel, _dateOfBirth, Width::Short, _calendar);

    _city = withCheck(textField(QStringLiteral("City"), cityLimit), [](const QString &text) {
        return FormValidator::requiredValidator(text, i18n("City"));
    });
    InputFilterValidator::install(_city->edit(), FormValidator::inputAlphabeticalValidator());
    _city->edit()->setText(values.city);
    _rows->addRow(FormRows::label(QStringLiteral("City"), true), _city, Width::Short);

    _address =
        withCheck(textField(QStringLiteral("Address"), longTextLimit), [](const QString &text) {
            return FormValidator::requiredValidator(text, i18n("Address"));
        });
    _address->edit()->setText(values.address);
    _rows->addRow(FormRows::label(QStringLiteral("Address"), true), _address, Width::Long);

    _phone =
        withCheck(textField(QStringLiteral("Mobile Number"), phoneLimit), [](const QString &text) {
            return FormValidator::mobilePhoneValidator(text, i18n("Mobile Number"));
        });
    InputFilterValidator::install(_phone->edit(), FormValidator::inputIntValidator());
    _phone->edit()->setText(values.phone);
    _rows->addRow(FormRows::label(QStringLiteral("Phone Number"), true), _phone, Width::Short);

    // The home phone and the description get no check, which is why validate() leaves them out.
    _homePhone = textField(QStringLiteral("Home Phone"), phoneLimit);
    InputFilterValidator::install(_homePhone->edit(), FormValidator::inputIntValidator());
    _homePhone->edit()->setText(values.homePhone);
    _rows->addRow(FormRows::label(QStringLiteral("Home Phone"), false), _homePhone, Width::Short);

    _email = withCheck(textField(QStringLiteral("Email"), emailLimit), [](const QString &text) {
        return FormValidator::emailValidator(text, true, i18n("Email"));
    });
    _email->edit()->setText(values.email);
    _rows->addRow(FormRows::label(QStringLiteral("Email"), true), _email, Width::Long);

    _secondEmail =
        withCheck(textField(QStringLiteral("Second_Email"), emailLimit),
                  [](const QString &text) -> FormValidator::Result {
                      if (text.isEmpty())
                          return std::nullopt;
                      return FormValidator::emailValidator(text, false, i18n("Second_Email"));
                  });
    _secondEmail->edit()->setText(values.secondEmail);
    _rows->addRow(FormRows::label(QStringLiteral("Second_Email"), false), _secondEmail,
                  Width::Long);

    _description = textField(QStringLiteral("Description"), longTextLimit);
    _description->edit()->setText(values.description);
    _rows->addRow(FormRows::label(QStringLiteral("Description"), false), _description, Width::Long);

    // The seller rows are labelled once the company's names for them are known.
    _sellerLabel = FormRows::label(QString(), false);
    _seller = sellerPicker(QStringLiteral("Seller"), values.sellerId, _sellerId);
    _rows->addRow(_sellerLabel, _seller, Width::Short);
    _secondSellerLabel = FormRows::label(QString(), false);
    _secondSeller =
        sellerPicker(QStringLiteral("Second Seller"), values.secondSellerId, _secondSellerId);
    _rows->addRow(_secondSellerLabel, _secondSeller, Width::Short);

    const QString discountLabel = i18n("Discount") + QStringLiteral(" %");
    // No hint key and no limit: the placeholder is put together from the translated word and " %",
    // so it is set by hand below, and the length keeps Qt's default.
    _discount = withCheck(textField(QString(), 0), [](const QString &text) {
        return FormValidator::discountValidator(text, i18n("discount"), false);
    });
    _discount->edit()->setPlaceholderText(discountLabel);
    InputFilterValidator::install(_discount->edit(), FormValidator::inputDecimalValidator());
    _discount->edit()->setText(values.discount);
    auto *percent = new QLabel(this);
    percent->setPixmap(
        SvgPictures::tinted(QStringLiteral(":/assets/icons/percent.svg"), AppTheme::primary, 17));
    _rows->addRow(FormRows::label(discountLabel, false), _discount, Width::Short, percent);

    _save = new QPushButton(i18n("Save"), this);
    _save->setObjectName(QStringLiteral("saveButton"));
    _save->setCursor(Qt::PointingHandCursor);
    _save->setMinimumWidth(120);
    connect(_save, &QPushButton::clicked, this, &ClientForm::save);
    _rows->addActions(_save);

    // Comes last, because the answer writes to both seller labels and they must exist by then.
    fetchSellerLabels();
}

FormTextField *ClientForm::textField(const QString &hintKey, int limit) {
    auto *field = new FormTextField(this);
    if (!hintKey.isEmpty()) {
        field->edit()->setPlaceholderText(i18n(hintKey));
        field->edit()->setAccessibleName(i18n(hintKey));
    }
    if (limit > 0)
        field->edit()->setMaxLength(limit);
    return field;
}

// `store` is the member that keeps the choice. The handler holds a reference to it, so it must be
// a member of this form and not a local. It changes when the user picks an entry, not by the
// filling done here.
QComboBox *ClientForm::sellerPicker(const QString &hintKey, std::optional<int> chosen,
                                    std::optional<int> &store) {
    auto *picker = new QComboBox(this);
    picker->setPlaceholderText(i18n(hintKey));
    picker->setAccessibleName(i18n(hintKey));
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(8);
    // The id travels as the item's data: findData() looks the chosen seller up by it and the
    // handler stores it, so two sellers with the same name stay apart.
    for (const SellerModel &seller : _session.sellers.sellers())
        picker->addItem(seller.name, seller.id);
    // A seller the list does not hold (not fetched yet) stays chosen, unseen.
    picker->setCurrentIndex(chosen ? picker->findData(*chosen) : -1);
    connect(picker, &QComboBox::activated, this,
            [picker, &store] { store = picker->currentData().toInt(); });
    return picker;
}

void ClientForm::fetchSellerLabels() {
    _session.sellers.lookUpLabels(this, _session.ui,
                                  [this](const SellerLabels &labels) { setSellerLabels(labels); });
}

void ClientForm::setSellerLabels(const SellerLabels &labels) {
    // Escaped, because a QLabel can take text with tags for rich text: a < in a company's own name
    // must not start a tag.
    _sellerLabel->setText(i18n(labels.first).toHtmlEscaped());
    _secondSellerLabel->setText(i18n(labels.second).toHtmlEscaped());
}

// Returns the message to show, or nothing when the text passes. The two Ecuadorian checks need
// both the country and the type: "ruc" with another country is checked for presence alone, as are
// "id" and "passport" anywhere.
std::optional<QString> ClientForm::identificationCheck(const QString &text) const {
    const QString fieldName = i18n("Identification");
    if (inEcuador(_country) && _type == QLatin1String("cc"))
        return FormValidator::ecuadorianIDValidator(text, fieldName);
    if (inEcuador(_country) && _type == QLatin1String("ruc"))
        return FormValidator::rucValidator(text, fieldName);
    return FormValidator::requiredValidator(text, fieldName);
}

void ClientForm::setIdentificationType(const QString &type) {
    // An unknown type changes nothing, which also keeps the indexOf() below from giving -1.
    if (!identificationTypes().contains(type))
        return;
    _type = type;
    _typePicker->setCurrentIndex(int(identificationTypes().indexOf(type)));
    // The check depends on the type: show its verdict again once the user has typed.
    if (_identification->hasInteracted())
        _identification->validate();
}

void ClientForm::_setDocumentType(const QString &text) {
    // The text is captured by value, so the guess uses what the field held at that keystroke. An
    // emptied field keeps the last type instead of guessing from nothing.
    _typeDebouncer->trigger([this, text] {
        if (!text.isEmpty())
            setIdentificationType(FormValidator::identificationTypes(text, _country));
    });
}

void ClientForm::pickDate() {
    const QDate today = Clock::today();
    // The range starts on 1 January a hundred years back and ends today: with today in 2030, the
    // first day is 1 January 1930.
    const QDate first(today.year() - 100, 1, 1);
    const QDate shown = QDate::fromString(_dateOfBirth->text(), dayFormat);
    // An empty field does not parse, so the picker then opens on today. The handler holds a
    // QPointer, so an answer that comes after the field is gone does nothing.
    DatePickerPopup::open(_dateOfBirth, shown.isValid() ? shown : today, first, today,
                          [field = QPointer<QLineEdit>(_dateOfBirth)](std::optional<QDate> day) {
                              // Closing without a choice empties the field.
                              if (field)
                                  field->setText(day ? day->toString(dayFormat) : QString());
                          });
}

bool ClientForm::validate() {
    bool valid = true;
    // The call stands left of &&, so each field is checked even after one has failed and all
    // messages show at once. With the name empty, valid turns false, yet the city is still
    // checked.
    for (FormTextField *field :
         {_identification, _name, _city, _address, _phone, _email, _secondEmail, _discount})
        valid = field->validate() && valid;
    return valid;
}

// Reads the controls as they are and checks nothing, so save() calls validate() first. The
// identification goes out twice, as key and as ruc.
CreateClientRequest ClientForm::request() const {
    const QString identification = _identification->text();
    return CreateClientRequest{
        .key = identification,
        .ruc = identification,
        .name = _name->text(),
        .address = _address->text(),
        .city = _city->text(),
        .phoneNumber = _phone->text(),
        .homePhoneNumber = _homePhone->text(),
        .email = _email->text(),
        .sellerId = _sellerId ? std::optional<qint64>(*_sellerId) : std::nullopt,
        .secondSellerId = _secondSellerId ? std::optional<qint64>(*_secondSellerId) : std::nullopt,
        // An empty discount saves as no discount.
        .discount = FormValues::decimal(_discount->text()).value_or(0),
        .dateOfBirth = FormValues::dayMonthYear(_dateOfBirth->text()),
        .secondEmail = FormValues::textOrNull(_secondEmail->text()),
        .notes = FormValues::textOrNull(_description->text()),
    };
}

void ClientForm::save() {
    // A type still waiting for the pause in typing is the one the text gets.
    _typeDebouncer->flush();
    // Has to follow the flush, which can still change _type and with it the check for the number.
    // A failure leaves the dialog open with the messages on show.
    if (!validate())
        return;
    // The request and the options are copied out while the form is there, so the receiver's call
    // after the dialog closes reads nothing from this object.
    const CreateClientRequest values = request();
    const Options options = _options;
    // The dialog steps aside first, so the outcome shows on the page beneath it.
    if (options.isEdit) {
        RecordDialog::submit(this, _session.clients,
                             UpdateClientEvent(UpdateClientRequest{options.id, values}));
        return;
    }
    // An edit has already returned above, whatever its module. A new client goes to the receiver
    // only when the module is not "clients" and a receiver is set; with "orders" and no receiver
    // it is created through ClientsBloc instead.
    if (options.module != QLatin1String("clients") && options.receiver) {
        RecordDialog::closeDialogOf(this);
        options.receiver(values);
        return;
    }
    RecordDialog::submit(this, _session.clients, clients::CreateClientEvent(values));
}

bool ClientForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _dateOfBirth && event->type() == QEvent::MouseButtonRelease)
        pickDate();
    // The base class does not consume the event, so the field still handles the release itself.
    return QWidget::eventFilter(watched, event);
}
