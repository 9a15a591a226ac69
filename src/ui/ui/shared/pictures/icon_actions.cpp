/*
 * Builds icon buttons from action descriptions, singly or in rows, leaving out those the user's
 * grants refuse. Every button comes from one helper, so size, tint, tooltip and click handling are
 * the same everywhere. The centred row also measures a full row, to make up for missing buttons
 * with space at both sides.
 */
#include "ui/shared/pictures/icon_actions.h"

#include "platform/localization/i18n.h"
#include "server/vault/route_permission.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QToolButton>

#include <memory>

namespace ActionColors {
QColor primary() {
    return AppTheme::primary;
}
QColor redAccent() {
    return QColor(0xFF, 0x52, 0x52);
}
QColor green() {
    return QColor(0x00, 0xC8, 0x53);
}
} // namespace ActionColors

namespace {
QToolButton *made(const IconAction &action, int iconSize, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setObjectName(action.name);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setIcon(SvgPictures::tintedIcon(action.iconPath, action.color, iconSize));
    button->setToolTip(i18n(action.tooltip));
    button->setAccessibleName(i18n(action.tooltip));
    // The callback is copied into the connection, so the button does not need `action` to outlive
    // this call. An empty callback makes a click do nothing.
    QObject::connect(button, &QToolButton::clicked, button, [run = action.onPressed] {
        if (run)
            run();
    });
    return button;
}
} // namespace

QToolButton *IconActions::button(const IconAction &action, const RoutePermission &grants,
                                 int iconSize, QWidget *parent) {
    // An action without a key needs no grant. A refused one gives null, which callers must check
    // for, as row() does.
    if (!action.actionKey.isEmpty() && !grants.checkActionPermission(action.actionKey))
        return nullptr;
    return made(action, iconSize, parent);
}

QToolButton *IconActions::button(const IconAction &action, int iconSize, QWidget *parent) {
    // This overload has no grants to ask, so a keyed action has to go through the other one.
    Q_ASSERT_X(action.actionKey.isEmpty(), "IconActions::button", "a keyed action needs grants");
    return made(action, iconSize, parent);
}

QWidget *IconActions::row(const QList<IconAction> &actions, const RoutePermission &grants,
                          int iconSize, int spacing, QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (const IconAction &action : actions) {
        if (QToolButton *made = button(action, grants, iconSize, row))
            layout->addWidget(made);
    }
    return row;
}

QWidget *IconActions::centredRow(const QList<IconAction> &actions, const RoutePermission &grants,
                                 int iconSize, int spacing, int mostActions, QWidget *parent) {
    // Any icon has the size of the buttons.
    const IconAction any{.tooltip = {},
                         .iconPath = QStringLiteral(":/assets/icons/edit.svg"),
                         .color = ActionColors::primary()};
    // The probe is a full row of mostActions keyless buttons, so no grant can shrink it. It has no
    // parent and is deleted here once measured.
    const std::unique_ptr<QWidget> probe(
        row(QList<IconAction>(mostActions, any), grants, iconSize, spacing));
    QWidget *made = row(actions, grants, iconSize, spacing, parent);
    // If a full row needs 120 pixels and this one 81, room is 39: 19 go to the left and 20 to the
    // right, so the odd pixel is not lost. A row that is already full gets no spacers.
    const int room = probe->sizeHint().width() - made->sizeHint().width();
    if (room > 0) {
        // The cast relies on row() having given the widget a QHBoxLayout.
        auto *layout = static_cast<QHBoxLayout *>(made->layout());
        layout->insertSpacerItem(0, new QSpacerItem(room / 2, 0, QSizePolicy::Expanding));
        layout->addSpacerItem(new QSpacerItem(room - room / 2, 0, QSizePolicy::Expanding));
    }
    return made;
}
