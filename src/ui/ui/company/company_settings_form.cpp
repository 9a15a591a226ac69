/*
 * Turns the stored company record into an editable form and the form back into one update request.
 * The constructor fills the fields, adds the section of the operating mode and starts listening to
 * the bloc. From then on showState() swaps the warehouses panel and holds back the save button,
 * while setGrant() collects what the panel reports. save() runs the checks and sends what
 * request() gathers, typed values over stored ones. The fields are found in _fields by their label
 * key, so the keys given to addField() and those read in save() and request() have to agree.
 */
#include "ui/company/company_settings_form.h"

#include "platform/localization/i18n.h"
#include "platform/validation/form_validator.h"
#include "platform/validation/input_filter.h"
#include "ui/company/company_dialogs.h"
#include "ui/company/company_form_parts.h"
#include "ui/company/company_picture.h"
#include "ui/company/electronic_signature_fields.h"
#include "ui/company/user_warehouses.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStringListModel>

using namespace CompanyFormParts;

namespace {
constexpr int nameLength = 60;
constexpr int rucLength = 13;
constexpr int phoneLength = 15;
constexpr int webPageLength = 250;
// Under this width the fields of one line stand one over the other.
constexpr int pairWidth = 420;
constexpr int suggestionWidth = 250;
constexpr int suggestionHeight = 150;

// A key the record lacks reads as an empty string here and as false in flag().
QString text(const QVariantMap &stored, const char *key) {
    return stored.value(QLatin1String(key)).toString();
}
bool flag(const QVariantMap &stored, const char *key) {
    return stored.value(QLatin1String(key)).toBool();
}
} // namespace

// Copies the record but holds the bloc by reference, so the bloc has to outlive the form. The
// widgets join the column in the order they have on the page, from top to bottom.
CompanySettingsForm::CompanySettingsForm(const QVariantMap &stored, CompanyBloc &bloc, UIBloc &ui,
                                         Pulls pulls, QWidget *importRows, QWidget *parent)
    : QWidget(parent)
    , _stored(stored)
    , _bloc(bloc)
    , _mode(companyModeOf(stored))
    , _picture(new CompanyPicture(text(stored, "photo"), ui, this))
    , _code(new QLineEdit(this))
    , _warehousesBox(new QWidget(this))
    , _save(new QPushButton(i18n("Save"), this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 20);
    column->setSpacing(12);

    auto *title = new QLabel(i18n("Company Settings"), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 24px;"));
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(_picture, 0, Qt::AlignHCenter);
    column->addWidget(title);

    column->addWidget(heading(QStringLiteral("Company Information"), this));
    // Shown to be read out or copied to a till; the server keeps it unchanged.
    _code->setObjectName(QStringLiteral("company_code"));
    _code->setAccessibleName(i18n("company_code"));
    _code->setAccessibleDescription(i18n("company_code_help"));
    _code->setToolTip(i18n("company_code_help"));
    _code->setReadOnly(true);
    column->addWidget(labelled(QStringLiteral("company_code"), _code, this));
    addPair(column, addField(QStringLiteral("Company Name"), QStringLiteral("name"), nameLength),
            addField(QStringLiteral("companyRUC"), QStringLiteral("ruc"), rucLength));
    FormTextField *email = addField(QStringLiteral("Email"), QStringLiteral("email"), nameLength);
    email->setCheck([](const QString &value) {
        return FormValidator::emailValidator(value, true, i18n("Email"));
    });
    FormTextField *webPage =
        addField(QStringLiteral("web_page"), QStringLiteral("webPage"), webPageLength);
    offerWebPage(webPage);
    addPair(column, email, webPage);
    FormTextField *phone =
        addField(QStringLiteral("Phone Number"), QStringLiteral("phone"), phoneLength);
    // addField() has already put the stored phone in, ahead of this filter, so the check at saving
    // still has to look at the whole text.
    InputFilterValidator::install(phone->edit(), {InputFilter::allow(QStringLiteral("[0-9]"))});
    // This only suggests a keypad to on-screen keyboards; it restricts nothing by itself.
    phone->edit()->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    phone->setCheck([](const QString &value) {
        return FormValidator::numberOnlyValidator(value, i18n("Phone Number"));
    });
    addPair(column, phone,
            addField(QStringLiteral("Country"), QStringLiteral("country"), nameLength));
    addPair(column, addField(QStringLiteral("MainSt"), QStringLiteral("mainSt"), nameLength),
            addField(QStringLiteral("SideSt"), QStringLiteral("sideSt"), nameLength));
    addPair(column, addField(QStringLiteral("State"), QStringLiteral("state"), nameLength),
            addField(QStringLiteral("City"), QStringLiteral("city"), nameLength));

    column->addWidget(heading(QStringLiteral("Warehouses"), this));
    auto *warehousesLayout = new QVBoxLayout(_warehousesBox);
    warehousesLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_warehousesBox);

    // At most one of _signature and _erp is made. In plain mode both stay null, so code that uses
    // them has to test them first.
    if (_mode == CompanyMode::electronicBilling) {
        _signature = new ElectronicSignatureFields(stored, ui, this);
        column->addWidget(_signature);
    } else if (_mode == CompanyMode::erp) {
        // The two pulls are handed on as they came. Clearing data is put together here: the button
        // opens a warning, and ClearDataEvent is added when the warning calls back.
        _erp = new ErpSettingsFields(stored,
                                     {std::move(pulls.clients), std::move(pulls.products),
                                      [this] {
                                          CompanyDialogs::openClearDataWarning(
                                              this, [this] { _bloc.add(ClearDataEvent{}); });
                                      }},
                                     this);
        column->addWidget(_erp);
    }

    // Without import rows the heading is left out too, so no empty section appears.
    if (importRows) {
        column->addWidget(heading(QStringLiteral("migrations"), this));
        // The form takes the rows over and deletes them with itself.
        importRows->setParent(this);
        column->addWidget(importRows);
    }

    _save->setObjectName(QStringLiteral("saveButton"));
    _save->setCursor(Qt::PointingHandCursor);
    _save->setMinimumWidth(120);
    connect(_save, &QPushButton::clicked, this, &CompanySettingsForm::save);
    column->addSpacing(8);
    column->addWidget(_save, 0, Qt::AlignHCenter);
    column->addStretch(1);

    // The current state is drawn first, so the panel does not wait for the bloc's next one. This
    // has to come after the sections are built, as showState() reaches for the ERP section's
    // button.
    showState(bloc.state());
    bloc.listen(this, [this](const CompanyBloc::StatePtr &state) { showState(state); });
}

void CompanySettingsForm::showCompanyCode(const QString &code) {
    _code->setText(code);
    // setText() leaves the cursor at the end, which would scroll a long text to its tail; this
    // shows its start.
    _code->setCursorPosition(0);
}

// Makes a field, fills it from the record and enters it in _fields, where addPair(), save() and
// request() look it up. The stored text is cut to the limit: a name of 70 characters is shown, and
// later sent, as its first 60.
FormTextField *CompanySettingsForm::addField(const QString &key, const QString &storedKey,
                                             int length) {
    FormTextField *field = textField(key, length, this);
    field->edit()->setText(_stored.value(storedKey).toString().left(length));
    field->edit()->setCursorPosition(0);
    _fields.insert(key, field);
    return field;
}

// Puts two labelled fields on one line and keeps the layout in _pairs, so that resizeEvent() can
// turn it.
void CompanySettingsForm::addPair(QVBoxLayout *column, FormTextField *left, FormTextField *right) {
    auto *pair = new QBoxLayout(QBoxLayout::LeftToRight);
    pair->setSpacing(12);
    // The label is the key the field was entered under, so both fields must have come from
    // addField() before this runs.
    const QString leftKey = _fields.key(left);
    const QString rightKey = _fields.key(right);
    pair->addWidget(labelled(leftKey, left, this), 1, Qt::AlignTop);
    pair->addWidget(labelled(rightKey, right, this), 1, Qt::AlignTop);
    column->addLayout(pair);
    _pairs << pair;
}

// One suggestion, the typed text as a whole address; the field's text is what
// is saved, chosen or not.
void CompanySettingsForm::offerWebPage(FormTextField *field) {
    auto *suggestions = new QStringListModel(field);
    auto *completer = new QCompleter(suggestions, field);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->popup()->setMaximumSize(suggestionWidth, suggestionHeight);
    field->edit()->setCompleter(completer);
    // textEdited reports the user's typing but not text set by code, so taking a suggestion does
    // not produce another one.
    connect(field->edit(), &QLineEdit::textEdited, suggestions,
            [suggestions](const QString &typed) {
                const QString trimmed = typed.trimmed();
                const bool whole = trimmed.startsWith(QLatin1String("http://")) ||
                                   trimmed.startsWith(QLatin1String("https://"));
                suggestions->setStringList(
                    trimmed.isEmpty() || whole
                        ? QStringList()
                        : QStringList{QStringLiteral("https://%1/").arg(trimmed)});
            });
}

// Brings the buttons and the warehouses panel in line with the bloc. It runs once from the
// constructor and then for the states the bloc reports.
void CompanySettingsForm::showState(const CompanyBloc::StatePtr &state) {
    _save->setEnabled(!_bloc.isWriting());
    if (_erp && _erp->clearDataButton())
        _erp->clearDataButton()->setEnabled(!_bloc.isWriting());
    // An empty _shownModel means that the loading panel is up. The panel is kept when loading goes
    // on or when the new model equals the one shown; otherwise it is built anew. On the first call
    // there is no panel yet, so one is built in either case.
    const bool loading = dynamic_cast<const LoadingStats *>(state.get()) != nullptr;
    // A write's own states leave the panel and its unsaved choices alone.
    if (_warehouses && loading == !_shownModel && (loading || *_shownModel == state->model))
        return;
    // Deleting the panel also takes it out of the layout, and does nothing on the first call, when
    // the pointer is null.
    delete _warehouses;
    if (loading) {
        // Forgetting the model makes the next one count as new, even if it equals the model from
        // before the loading. Without this the loading panel would stay.
        _shownModel.reset();
        _warehouses = new LoadingWidget(_warehousesBox);
    } else {
        _shownModel = state->model;
        // The grants start over together with the new panel, so choices made in the old one are
        // dropped. During loading the previous list stays in place.
        _grants = UserWarehouses::initial(state->model);
        _warehouses = new UserWarehouses(
            state->model, [this](const UserNewWarehouses &grant) { setGrant(grant); },
            _warehousesBox);
    }
    _warehousesBox->layout()->addWidget(_warehouses);
}

// Keeps one grant for each user, the latest. With grants for users 1, 2 and 3, a new one for user
// 2 leaves the order 1, 3, 2.
void CompanySettingsForm::setGrant(const UserNewWarehouses &grant) {
    _grants.removeIf(
        [&grant](const UserNewWarehouses &kept) { return kept.userId == grant.userId; });
    _grants.append(grant);
}

// Gathers the update in three layers: the typed company data, the stored values of the mode
// sections, and then the values of the section on show, which replace the stored ones.
UpdateCompanyRequest CompanySettingsForm::request() const {
    // The key has to be one that addField() entered: for another, value() gives a null pointer.
    auto typed = [this](const char *key) { return _fields.value(QLatin1String(key))->text(); };
    UpdateCompanyRequest request;
    request.name = typed("Company Name");
    request.ruc = typed("companyRUC");
    request.country = typed("Country");
    request.state = typed("State");
    request.city = typed("City");
    request.mainSt = typed("MainSt");
    request.sideSt = typed("SideSt");
    request.phone = typed("Phone Number");
    request.email = typed("Email");
    request.webPage = typed("web_page").trimmed();
    // Empty unless a picture was chosen in this visit.
    request.photo = _picture->upload();
    request.usersNewWarehouses = _grants;
    // What the sections not shown hold is sent as stored.
    request.wsip = text(_stored, "wsip");
    request.wsUser = text(_stored, "wsUser");
    // The stored password is not shown: it goes back as it is unless a new one
    // is typed, as a server may read the update as the whole record.
    request.wsPassword = text(_stored, "wsPassword");
    request.pricesListName = text(_stored, "pricesListName");
    request.pricesListGroup = text(_stored, "pricesListGroup");
    request.orderAutoSync = flag(_stored, "orderAutoSync");
    request.invoiceAutoSync = flag(_stored, "invoiceAutoSync");
    request.creditNoteAutoSync = flag(_stored, "creditNoteAutoSync");
    request.facturacionElectronicaEcuadorAutoSync =
        flag(_stored, "facturacionElectronicaEcuadorAutoSync");
    request.cashboxValidation = flag(_stored, "cashboxValidation");
    // Electronic billing replaces two of the flags; the ERP values above stay as stored.
    if (_signature) {
        request.facturacionElectronicaEcuadorAutoSync = _signature->autoSync()->isChecked();
        request.cashboxValidation = _signature->cashbox()->isChecked();
    }
    // The ERP section has no switch for facturacionElectronicaEcuadorAutoSync, which therefore
    // stays as stored. Both sections set cashboxValidation, but they do not clash, as just one of
    // them can exist.
    if (_erp) {
        request.wsip = _erp->field(QStringLiteral("WSIP"))->text();
        request.wsUser = _erp->field(QStringLiteral("WSUser"))->text();
        request.pricesListName = _erp->field(QStringLiteral("Prices List Name"))->text();
        request.pricesListGroup = _erp->field(QStringLiteral("Prices List Group"))->text();
        // An empty field means unchanged, not cleared, so the stored password set above remains.
        if (!_erp->password()->text().isEmpty())
            request.wsPassword = _erp->password()->text();
        request.cashboxValidation =
            _erp->flag(QStringLiteral("CashBox Opening Validation"))->isChecked();
        request.orderAutoSync = _erp->flag(QStringLiteral("Order_auto_sync"))->isChecked();
        request.invoiceAutoSync = _erp->flag(QStringLiteral("Invoice_auto_sync"))->isChecked();
        request.creditNoteAutoSync =
            _erp->flag(QStringLiteral("Credit_Note_auto_sync"))->isChecked();
    }
    return request;
}

// Sends nothing while a write runs or when a check fails. The test for a running write is made
// here as well as on the button, because the method can be called directly.
void CompanySettingsForm::save() {
    if (_bloc.isWriting())
        return;
    // Every check runs, so each failing field shows its message.
    bool valid = _fields.value(QStringLiteral("Email"))->validate();
    // validate() stands to the left of && because the right side is skipped once the left is
    // false; the other way round, a bad e-mail would keep the phone from being checked.
    valid = _fields.value(QStringLiteral("Phone Number"))->validate() && valid;
    if (_signature)
        valid = _signature->validate() && valid;
    if (!valid)
        return;
    // Disabled at once, without waiting for a state from the bloc; showState() enables it again
    // when no write is running.
    _save->setEnabled(false);
    // The second part is empty without the billing section, or when no new certificate was chosen.
    _bloc.add(UpdateCompanyEvent(request(), _signature ? _signature->request() : std::nullopt));
}

// Turns the field pairs to suit the form's own width: at 419 the two fields stand one over the
// other, at 420 side by side.
void CompanySettingsForm::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const auto direction =
        event->size().width() < pairWidth ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    for (QBoxLayout *pair : std::as_const(_pairs))
        pair->setDirection(direction);
}
