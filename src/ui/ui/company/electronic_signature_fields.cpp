/*
 * Edits the electronic billing section: two flags, the certificate file, its password and its
 * expiry day. A chosen file goes from the picker to picked(), which checks it and keeps it as text
 * in _upload. That text decides whether request() returns anything, so a new password or expiry
 * travels with a newly chosen file and not alone. The expiry is held in _expiry, and its line edit
 * just displays it. The two flags are not part of request(); the owner reads them from the check
 * boxes.
 */
#include "ui/company/electronic_signature_fields.h"
#include "ui/shared/files/chosen_file.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/time/clock.h"
#include "platform/validation/form_validator.h"
#include "ui/company/company_form_parts.h"
#include "ui/shared/dialogs/date_picker_popup.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace CompanyFormParts;

namespace {
constexpr int passwordLength = 30;
// Compared with a lower-cased suffix, so it has to be in lower case itself; it also ends the
// upload text.
const QString certificateExtension = QStringLiteral("p12");

void dialogPicker(QWidget *parent, std::function<void(QString)> chosen) {
    // Both cases: the filter of some platforms tells them apart.
    ChosenFile::openDialog(parent, i18n("upload_electronic_signature"), QString(),
                           QStringLiteral("*.p12 *.P12"), std::move(chosen));
}

// The stored expiry: a date, or its ISO text as the box keeps it.
std::optional<QDateTime> storedExpiry(const QVariant &value) {
    // An invalid date falls through to the text parser.
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid())
        return value.toDateTime();
    // A missing value gives an empty text, which does not parse, so the result is no expiry.
    const QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (parsed.isValid())
        return parsed;
    return std::nullopt;
}
} // namespace

// Of the stored password only the fact that it is not empty is used; the text itself is not put
// into the field.
ElectronicSignatureFields::ElectronicSignatureFields(const QVariantMap &stored, UIBloc &ui,
                                                     QWidget *parent)
    : QWidget(parent)
    , _ui(ui)
    , _picker(dialogPicker)
    , _autoSync(flagBox(
          QStringLiteral("Electronic_Billing_AutoSync"),
          stored.value(QStringLiteral("facturacionElectronicaEcuadorAutoSync")).toBool(), this))
    , _cashbox(flagBox(QStringLiteral("CashBox Opening Validation"),
                       stored.value(QStringLiteral("cashboxValidation")).toBool(), this))
    , _fileName(textField(QStringLiteral("File"), 250, this))
    , _fileButton(new QPushButton(this))
    , _password(passwordField(
          QStringLiteral("electronic_signature_password"), passwordLength,
          !stored.value(QStringLiteral("electronicSignaturePassword")).toString().isEmpty(), this))
    , _expiryField(new QLineEdit(this))
    , _expiry(storedExpiry(stored.value(QStringLiteral("electronicSignatureExpDate")))) {
    // Read-only, so that the name changes through picked() and stays in step with the file read
    // there.
    _fileName->edit()->setReadOnly(true);
    _fileName->edit()->setText(stored.value(QStringLiteral("electronicSignatureName")).toString());
    // A stored name satisfies this check too, so the company can be saved again without choosing
    // the file anew.
    _fileName->setCheck(
        [](const QString &text) { return FormValidator::requiredValidator(text, i18n("File")); });
    _fileButton->setObjectName(QStringLiteral("signatureFileButton"));
    _fileButton->setToolTip(i18n("select_file"));
    _fileButton->setAccessibleName(i18n("select_file"));
    _fileButton->setCursor(Qt::PointingHandCursor);
    connect(_fileButton, &QPushButton::clicked, this, [this] {
        // The answer may come after the section is gone, for instance when the page is left while
        // the dialog is open; the guarded pointer then turns it into nothing.
        _picker(this, [self = QPointer<ElectronicSignatureFields>(this)](const QString &path) {
            if (self)
                self->picked(path);
        });
    });
    // Has to follow setText(), as the icon depends on whether there is a name.
    showFileState();

    _expiryField->setObjectName(QStringLiteral("electronic_signature_expiry_date"));
    _expiryField->setReadOnly(true);
    _expiryField->setPlaceholderText(i18n("Date"));
    _expiryField->setAccessibleName(i18n("electronic_signature_expiry_date"));
    _expiryField->setCursor(Qt::PointingHandCursor);
    // A line edit has no clicked signal, so eventFilter() watches for the presses that open the
    // calendar.
    _expiryField->installEventFilter(this);
    showExpiry();

    auto *file = new QWidget(this);
    auto *fileRow = new QHBoxLayout(file);
    fileRow->setContentsMargins(0, 0, 0, 0);
    fileRow->addWidget(_fileName, 1);
    fileRow->addWidget(_fileButton, 0, Qt::AlignTop);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(heading(QStringLiteral("Electronic Billing"), this));
    column->addWidget(captioned(QStringLiteral("Electronic_Billing_AutoSync"), _autoSync, this));
    column->addWidget(captioned(QStringLiteral("CashBox Opening Validation"), _cashbox, this));
    column->addWidget(labelled(QStringLiteral("upload_electronic_signature"), file, this));
    column->addWidget(labelled(QStringLiteral("electronic_signature_password"), _password, this));
    column->addWidget(
        labelled(QStringLiteral("electronic_signature_expiry_date"), _expiryField, this));
}

// Tints the button green once there is a file name, stored or just picked. The tooltip gives the
// whole name when the field is too narrow for it.
void ElectronicSignatureFields::showFileState() {
    const bool chosen = !_fileName->text().isEmpty();
    _fileName->edit()->setToolTip(_fileName->text());
    _fileButton->setIcon(
        SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/send_archive.svg"),
                                chosen ? ActionColors::green() : AppTheme::active().icon, 24));
}

// Without an expiry the text is empty and the placeholder shows instead.
void ElectronicSignatureFields::showExpiry() {
    _expiryField->setText(_expiry ? _expiry->date().toString(FormValues::dayPattern) : QString());
}

// Takes a file only if its suffix and size fit. The suffix is what follows the last dot, in lower
// case, so "a.b.P12" counts as "p12"; with another suffix the file is not even opened.
void ElectronicSignatureFields::picked(const QString &path) {
    const QFileInfo info(path);
    bool tooLarge = false;
    // The extension in any case; the server checks the content.
    const std::optional<QByteArray> bytes = info.suffix().toLower() == certificateExtension
                                                ? ChosenFile::read(path, fileLimit, &tooLarge)
                                                : std::nullopt;
    // One message covers a wrong suffix, a file that could not be read within the limit and an
    // empty one. Returning here keeps the earlier name and upload.
    if (!bytes || bytes->isEmpty()) {
        _ui.add(ErrorEvent(i18n("signature_file_refused")));
        return;
    }
    _upload = QString::fromLatin1(bytes->toBase64()) + u' ' + certificateExtension;
    _fileName->edit()->setText(info.fileName());
    // Checks again now that a name is there, so that a message from an earlier failed save does
    // not linger.
    _fileName->validate();
    showFileState();
}

// Opens the calendar on the current expiry, or on today without one. In year Y the choice runs
// from 1 January of Y to 1 January of Y + 2; an expiry in Y - 3 moves the start back to that very
// day.
void ElectronicSignatureFields::pickExpiry() {
    const QDate today = Clock::today();
    QDate first(today.year(), 1, 1);
    QDate last(today.year() + 2, 1, 1);
    const QDate shown = _expiry ? _expiry->date() : today;
    // The stored date stays choosable, however far it lies.
    first = std::min(first, shown);
    last = std::max(last, shown);
    DatePickerPopup::open(
        _expiryField, shown, first, last,
        [self = QPointer<ElectronicSignatureFields>(this)](std::optional<QDate> day) {
            // Closing the calendar without a day keeps the expiry as it was.
            if (!self || !day)
                return;
            // Midnight in UTC, and showExpiry() takes the date in that same zone, so the day shown
            // is the day picked whatever the local time zone.
            self->_expiry = QDateTime(*day, QTime(0, 0), Qt::UTC);
            self->showExpiry();
        });
}

// Opens the calendar on a mouse press, Return, Enter or Space in the expiry field. Other keys pass
// through, so Tab still moves the focus.
bool ElectronicSignatureFields::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _expiryField) {
        const bool press = event->type() == QEvent::MouseButtonPress;
        // The cast is valid for key events alone, so the type is tested first.
        const auto *key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
        const bool opens = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                   key->key() == Qt::Key_Space);
        if (press || opens) {
            pickExpiry();
            // The event ends here, and the line edit does not handle the press as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only the file name is required; the password and the expiry may be left empty.
bool ElectronicSignatureFields::validate() {
    return _fileName->validate();
}

// Empty when no file was picked in this visit, even if the record names a certificate.
std::optional<ElectronicSignatureRequest> ElectronicSignatureFields::request() const {
    if (_upload.isEmpty())
        return std::nullopt;
    ElectronicSignatureRequest request;
    request.electronicSignatureName = _fileName->text();
    request.electronicSignatureFile = _upload;
    // The password is left unset when none was typed, instead of being sent as an empty text.
    if (!_password->text().isEmpty())
        request.electronicSignaturePassword = _password->text();
    request.electronicSignatureExpDate = _expiry;
    return request;
}
