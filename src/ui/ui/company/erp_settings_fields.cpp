/*
 * Builds the ERP section once, in the constructor, as a column of captioned rows filled from the
 * stored settings map: three texts, the sign-in pair, the flags and, given a stored "wsip", the
 * action buttons. Nothing is written back to the map; edits stay in the widgets, which callers
 * reach through the accessors. The sign-in pair has a box layout of its own, kept in _signIn, so
 * that resizeEvent can turn it between a row and a column without touching the other rows.
 * sideBySideWidth() supplies the width at which it turns.
 */
#include "ui/company/erp_settings_fields.h"

#include "platform/localization/localization.h"
#include "ui/company/company_form_parts.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

using namespace CompanyFormParts;

namespace {
// Length limits handed to the field makers: longLength for the address and both price-list texts,
// the other two for the sign-in.
constexpr int longLength = 250;
constexpr int userLength = 20;
constexpr int passwordLength = 30;
constexpr int iconSize = 24;
constexpr int signInWidth = 420;
// A field's room around its text (padding and frame), and the eye's beside it.
constexpr int fieldRoom = 32;
// Counted for the password field alone, on top of fieldRoom.
constexpr int eyeRoom = 34;

// The flags of this section with the stored keys they start from.
const QList<QPair<QString, QString>> &flags() {
    // Built on the first call and shared afterwards. The order here is the order of the rows; the
    // first string of a pair names and captions the box, the second is only used to read the
    // stored value.
    static const QList<QPair<QString, QString>> list{
        {QStringLiteral("CashBox Opening Validation"), QStringLiteral("cashboxValidation")},
        {QStringLiteral("Order_auto_sync"), QStringLiteral("orderAutoSync")},
        {QStringLiteral("Invoice_auto_sync"), QStringLiteral("invoiceAutoSync")},
        {QStringLiteral("Credit_Note_auto_sync"), QStringLiteral("creditNoteAutoSync")},
    };
    return list;
}
} // namespace

// The password field learns only whether a password is stored, as a bool, and not its text.
// `stored` is read during construction and not kept, so later changes to the settings need a new
// section.
ErpSettingsFields::ErpSettingsFields(const QVariantMap &stored, Actions actions, QWidget *parent)
    : QWidget(parent)
    , _password(passwordField(QStringLiteral("WSPasword"), passwordLength,
                              !stored.value(QStringLiteral("wsPassword")).toString().isEmpty(),
                              this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(heading(QStringLiteral("KELO ERP"), this));
    const QList<QPair<QString, QString>> texts{
        {QStringLiteral("WSIP"), QStringLiteral("wsip")},
        {QStringLiteral("Prices List Name"), QStringLiteral("pricesListName")},
        {QStringLiteral("Prices List Group"), QStringLiteral("pricesListGroup")},
    };
    for (const auto &[key, storedKey] : texts) {
        FormTextField *text = textField(key, longLength, this);
        text->edit()->setText(stored.value(storedKey).toString());
        // setText() leaves the cursor at the end, which would scroll a long value to its tail;
        // position 0 shows its beginning.
        text->edit()->setCursorPosition(0);
        column->addWidget(labelled(key, text, this));
    }
    _signIn = new QBoxLayout(QBoxLayout::LeftToRight);
    QBoxLayout *signIn = _signIn;
    signIn->setSpacing(12);
    FormTextField *user = textField(QStringLiteral("WSUser"), userLength, this);
    _user = user;
    user->edit()->setText(stored.value(QStringLiteral("wsUser")).toString());
    // Equal stretch gives both fields the same width in a row, which is why sideBySideWidth()
    // doubles the wider need.
    signIn->addWidget(labelled(QStringLiteral("WSUser"), user, this), 1);
    signIn->addWidget(labelled(QStringLiteral("WSPasword"), _password, this), 1, Qt::AlignTop);
    column->addLayout(signIn);
    // A key missing from the map reads as false, so its box starts unchecked.
    for (const auto &[key, storedKey] : flags())
        column->addWidget(
            captioned(key, flagBox(key, stored.value(storedKey).toBool(), this), this));

    // The ERP is reached only through a stored address.
    if (stored.value(QStringLiteral("wsip")).toString().isEmpty())
        return;
    // The test above looks at the stored address, not the text field: typing an address does not
    // add these rows, and without them the three button pointers stay null.
    _pullClients = actionRow(QStringLiteral("Sync Clients From KELO ERP"),
                             QStringLiteral(":/assets/icons/update.svg"), false,
                             std::move(actions.pullClients));
    _pullProducts = actionRow(QStringLiteral("Sync Products From KELO ERP"),
                              QStringLiteral(":/assets/icons/update.svg"), false,
                              std::move(actions.pullProducts));
    _clearData =
        actionRow(QStringLiteral("Clear Data"), QStringLiteral(":/assets/icons/delete.svg"), true,
                  std::move(actions.clearData));
}

// Adds its row to the end of the section's layout, so the column must be installed before the
// first call, and the order of calls is the order on screen.
QPushButton *ErpSettingsFields::actionRow(const QString &key, const QString &iconPath,
                                          bool destructive, std::function<void()> action) {
    auto *button = new QPushButton(this);
    button->setObjectName(key);
    // The icon in the text colour of the button's fill.
    if (destructive)
        button->setProperty("role", QStringLiteral("destructive"));
    button->setIcon(SvgPictures::tintedIcon(
        iconPath, destructive ? AppTheme::onErrorBar : AppTheme::onPrimary, iconSize));
    button->setToolTip(i18n(key));
    button->setAccessibleName(i18n(key));
    button->setCursor(Qt::PointingHandCursor);
    // Calling an empty std::function throws, so a button whose action was not supplied does
    // nothing when clicked.
    connect(button, &QPushButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
    layout()->addWidget(captioned(key, button, this));
    return button;
}

// Takes the wider need of the two fields twice, plus the gap, but never less than signInWidth.
// With hints of 150 and 200 pixels and a spacing of 12, the needs are 182 and 266, giving 2 * 266
// + 12 = 544; with hints of 100 and 120 the sum is 384, so 420 is returned. Fonts and hints are
// measured on each call, so a changed wording counts at the next resize.
int ErpSettingsFields::sideBySideWidth() const {
    int widest = 0;
    for (QLineEdit *edit : {_user->edit(), _password}) {
        const int hint = edit->fontMetrics().horizontalAdvance(edit->placeholderText());
        widest = std::max(widest, hint + fieldRoom + (edit == _password ? eyeRoom : 0));
    }
    return std::max(signInWidth, 2 * widest + _signIn->spacing());
}

// A width equal to the limit still keeps the fields side by side; one pixel less stacks them.
void ErpSettingsFields::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The sign-in's two fields stand one over the other where a hint would be
    // cut (a longer wording in Spanish, a narrow window).
    _signIn->setDirection(event->size().width() < sideBySideWidth() ? QBoxLayout::TopToBottom
                                                                    : QBoxLayout::LeftToRight);
}

// Searches all descendants by object name; null when no text field bears the key.
FormTextField *ErpSettingsFields::field(const QString &key) const {
    return findChild<FormTextField *>(key);
}

// Null when no check box bears the key, so callers must pass a name exactly as it was given to the
// box.
QCheckBox *ErpSettingsFields::flag(const QString &key) const {
    return findChild<QCheckBox *>(key);
}
