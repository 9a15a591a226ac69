/*
 * Lays out a user's data as text fields and switches and turns them back into an update request.
 * Each widget is created under a text key that labels it, names the object and files it in a hash.
 * `request()` finds the widgets by the same keys, so a key changed in the constructor must change
 * there too. The request given at the start is kept as the base for the one handed out on save.
 */
#include "ui/users/user_data_form.h"

#include "platform/localization/i18n.h"
#include "platform/validation/input_filter.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/forms/toggle_icon.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace {
constexpr int nameLength = 60;
constexpr int longLength = 250;
constexpr int numberLength = 30;
// Under this width the two columns stand one over the other.
constexpr int twoColumnWidth = 560;

QLabel *fieldLabel(const QString &key, QWidget *parent) {
    auto *label = new QLabel(i18n(key), parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

UserDataForm::UserDataForm(const UpdateUserRequest &initial,
                           std::function<void(UpdateUserRequest)> onSave, QWidget *parent)
    : QWidget(parent)
    , _initial(initial)
    , _columns(new QBoxLayout(QBoxLayout::LeftToRight))
    , _printer(new QBoxLayout(QBoxLayout::LeftToRight))
    , _save(new QPushButton(i18n("Save"), this)) {
    // Fields alternate between the two columns, so side by side they read across: Name, Username,
    // then Email, Workstation. Stacked, the whole left column comes first, and Username follows
    // only after the left column's last switch.
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    addField(left, QStringLiteral("Name"), initial.name, nameLength);
    addField(right, QStringLiteral("Username"), initial.username, nameLength, true);
    addField(left, QStringLiteral("Email"), initial.email, longLength, true);
    addField(right, QStringLiteral("Workstation"), initial.workstation, nameLength);
    addField(left, QStringLiteral("Emission Point Address"), initial.emissionPointAddress,
             longLength);
    addField(right, QStringLiteral("Invoice Number"), initial.invoiceNumber, numberLength, false,
             true);
    addField(left, QStringLiteral("Order Number"), initial.orderNumber, numberLength, false, true);
    addField(right, QStringLiteral("Credit Note Number"), initial.creditNoteNumber, numberLength,
             false, true);
    addToggle(left, QStringLiteral("Disable Auto Docs View"), initial.disableAutoDocsView);
    addToggle(right, QStringLiteral("Restaurant_Mode"), initial.restaurantMode);
    left->addStretch(1);
    right->addStretch(1);
    _columns->setSpacing(20);
    _columns->addLayout(left, 1);
    _columns->addLayout(right, 1);

    auto *printerHeading = new QLabel(i18n("Printer_Configuration"), this);
    QFont bold = printerHeading->font();
    bold.setBold(true);
    printerHeading->setFont(bold);
    auto *printerName = new QVBoxLayout;
    // The printer name is optional in the request: an absent one shows as empty text, and
    // `request()` then carries an empty string.
    addField(printerName, QStringLiteral("Printer_Name"), initial.printerName.value_or(QString()),
             nameLength);
    auto *autoPrint = new QVBoxLayout;
    addToggle(autoPrint, QStringLiteral("AutoPrint"), initial.autoPrint);
    // The same spacing and equal stretch as in the columns above keep the printer's two halves in
    // line with them.
    _printer->setSpacing(20);
    _printer->addLayout(printerName, 1);
    _printer->addLayout(autoPrint, 1);

    _save->setObjectName(QStringLiteral("saveButton"));
    _save->setCursor(Qt::PointingHandCursor);
    _save->setMinimumWidth(120);
    // The request is built at the click, from the fields as they are then. `onSave` is called
    // without a check, so it must not be an empty function.
    connect(_save, &QPushButton::clicked, this,
            [this, onSave = std::move(onSave)] { onSave(request()); });

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 10);
    column->setSpacing(14);
    // `_columns` and `_printer` are created without a parent; adding them here makes them part of
    // the form's own layout, which then owns them.
    column->addLayout(_columns);
    column->addWidget(printerHeading);
    column->addLayout(_printer);
    column->addWidget(_save, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

// `key` must be unique among the fields: a second one under the same key would replace the first
// in `_fields` while both stayed on screen. The label is added before the edit so that it stands
// above it.
QLineEdit *UserDataForm::addField(QBoxLayout *column, const QString &key, const QString &text,
                                  int length, bool readOnly, bool digits) {
    auto *edit = new QLineEdit(this);
    edit->setObjectName(key);
    edit->setPlaceholderText(i18n(key));
    edit->setAccessibleName(i18n(key));
    edit->setMaxLength(length);
    if (digits) {
        // Digits, and the dashes stored numbers are written with ("001-001-..."):
        // a digits-only filter would strip them from the shown number, and a
        // save would send it changed.
        InputFilterValidator::install(edit, {InputFilter::allow(QStringLiteral("[0-9-]"))});
        // This only suggests a keyboard to the input method; the filter above is what restricts
        // the text.
        edit->setInputMethodHints(Qt::ImhDigitsOnly);
    }
    edit->setText(text.left(length));
    edit->setReadOnly(readOnly);
    // Setting the text leaves the cursor at its end, which would scroll a long value; position 0
    // shows its beginning.
    edit->setCursorPosition(0);
    column->addWidget(fieldLabel(key, this));
    column->addWidget(edit);
    column->addSpacing(6);
    _fields.insert(key, edit);
    return edit;
}

ToggleIcon *UserDataForm::addToggle(QBoxLayout *column, const QString &key, bool on) {
    auto *toggle = new ToggleIcon(on, key, this);
    toggle->setObjectName(key);
    column->addWidget(fieldLabel(key, this));
    column->addWidget(toggle, 0, Qt::AlignLeft);
    _toggles.insert(key, toggle);
    return toggle;
}

UpdateUserRequest UserDataForm::request() const {
    // Copying the initial request first carries over the values that have no widget here. The
    // lookups below rely on the constructor having added each key, since `value` gives a null
    // pointer for an unknown one.
    UpdateUserRequest request = _initial;
    request.name = _fields.value(QStringLiteral("Name"))->text();
    request.email = _fields.value(QStringLiteral("Email"))->text();
    request.username = _fields.value(QStringLiteral("Username"))->text();
    request.workstation = _fields.value(QStringLiteral("Workstation"))->text();
    request.orderNumber = _fields.value(QStringLiteral("Order Number"))->text();
    request.invoiceNumber = _fields.value(QStringLiteral("Invoice Number"))->text();
    request.creditNoteNumber = _fields.value(QStringLiteral("Credit Note Number"))->text();
    request.emissionPointAddress = _fields.value(QStringLiteral("Emission Point Address"))->text();
    request.printerName = _fields.value(QStringLiteral("Printer_Name"))->text();
    request.autoPrint = _toggles.value(QStringLiteral("AutoPrint"))->isChecked();
    request.restaurantMode = _toggles.value(QStringLiteral("Restaurant_Mode"))->isChecked();
    request.disableAutoDocsView =
        _toggles.value(QStringLiteral("Disable Auto Docs View"))->isChecked();
    return request;
}

void UserDataForm::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const auto direction =
        event->size().width() < twoColumnWidth ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    // At 559 pixels the columns stack, at 560 they stand side by side. Both layouts start in the
    // same direction and change together, so checking one is enough, and a resize that does not
    // cross the limit leaves the layouts alone.
    if (_columns->direction() != direction) {
        _columns->setDirection(direction);
        _printer->setDirection(direction);
    }
}
