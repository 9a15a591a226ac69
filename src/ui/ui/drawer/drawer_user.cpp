/*
 * Shows whose drawer is on display, either as a plain name or as a list to choose from. Both
 * panels share the same row of icon, label and control. The list stores a user id behind each name
 * and passes the id to the caller's callback; it loads nothing itself.
 */
#include "ui/drawer/drawer_user.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/themed_icon.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int iconSize = 24;

// The layout is installed on the panel and the control takes the spare width.
QHBoxLayout *userRow(QFrame *panel, QWidget *control) {
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        new ThemedIcon(QStringLiteral(":/assets/icons/navigation/people.svg"), iconSize, panel));
    row->addWidget(new QLabel(i18n("User"), panel));
    row->addWidget(control, 1);
    return row;
}
} // namespace

DrawerUser::DrawerUser(const QString &name, QWidget *parent)
    : QFrame(parent)
    , _field(new QLineEdit(name, this)) {
    setObjectName(QStringLiteral("DrawerUser"));
    _field->setObjectName(QStringLiteral("drawerUserName"));
    _field->setPlaceholderText(i18n("User"));
    // The user's name to read, not a control switched off.
    _field->setReadOnly(true);
    _field->setFocusPolicy(Qt::NoFocus);
    _field->setMinimumWidth(120);
    userRow(this, _field);
}

DrawerUserAdmin::DrawerUserAdmin(const DrawerBalanceStateModel &model,
                                 const std::optional<QString> &current,
                                 std::function<void(const QString &userId)> onChosen,
                                 QWidget *parent)
    : QFrame(parent)
    , _picker(new QComboBox(this)) {
    setObjectName(QStringLiteral("DrawerUserAdmin"));
    _picker->setObjectName(QStringLiteral("drawerUserPicker"));
    _picker->setAccessibleName(i18n("User"));
    _picker->setMinimumWidth(120);
    // The width follows the minimum of 10 characters set below and not the longest name, so a long
    // name cannot widen the panel.
    _picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _picker->setMinimumContentsLength(10);
    for (const DrawerBalanceUser &user :
         model.drawerBalanceUsers.value_or(QList<DrawerBalanceUser>{}))
        _picker->addItem(user.name, user.userId);
    // Without a choice from the server, no entry is shown as chosen.
    _picker->setCurrentIndex(current ? _picker->findData(*current) : -1);
    // The activated signal comes from the user's choice and not from setCurrentIndex(), so showing
    // the current user does not trigger the callback. It also fires when the same entry is chosen
    // again.
    connect(_picker, &QComboBox::activated, this,
            [this, onChosen = std::move(onChosen)](int index) {
                // Calling an empty std::function would throw, so a panel made without a callback
                // ignores the choice.
                if (onChosen && index >= 0)
                    onChosen(_picker->itemData(index).toString());
            });
    userRow(this, _picker);
}
