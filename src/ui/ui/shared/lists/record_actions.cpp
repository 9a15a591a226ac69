/*
 * Describes the buttons a record offers and turns a list of them into a row. The factories each go
 * through button(), which only fills in an IconAction with the caller's action key and handler, so
 * no widget exists yet. Grants come into play in row(), which hands them with the descriptions to
 * IconActions::row.
 */
#include "ui/shared/lists/record_actions.h"

#include "ui/shared/navigation/router.h"

#include <QPointer>

namespace {
constexpr int rowIconSize = 22;
constexpr int rowGap = 4;

// A button with the translated `tooltipKey` and the icon `icon` of the
// program's icons, named `name`.
IconAction button(const QString &tooltipKey, const QString &icon, const QColor &color,
                  const QString &actionKey, std::function<void()> onPressed, const QString &name) {
    // The icon is a path below the icons folder, so "edit.svg" gives ":/assets/icons/edit.svg" and
    // a name with a subfolder such as "navigation/shopping_bag.svg" works as well.
    return {.tooltip = tooltipKey,
            .iconPath = QStringLiteral(":/assets/icons/") + icon,
            .color = color,
            .actionKey = actionKey,
            .onPressed = std::move(onPressed),
            .name = name};
}
} // namespace

// Unlike the other buttons here, which fix their own tooltip, this one takes it from the caller,
// since each list creates a different kind of record.
IconAction RecordActions::create(const QString &tooltipKey, const QString &actionKey,
                                 std::function<void()> onPressed) {
    return button(tooltipKey, QStringLiteral("add.svg"), ActionColors::green(), actionKey,
                  std::move(onPressed), QStringLiteral("createButton"));
}

IconAction RecordActions::edit(const QString &actionKey, std::function<void()> onPressed) {
    return button(QStringLiteral("Edit"), QStringLiteral("edit.svg"), ActionColors::primary(),
                  actionKey, std::move(onPressed), QStringLiteral("editButton"));
}

IconAction RecordActions::remove(const QString &actionKey, std::function<void()> onPressed) {
    return button(QStringLiteral("Delete"), QStringLiteral("delete.svg"), ActionColors::redAccent(),
                  actionKey, std::move(onPressed), QStringLiteral("deleteButton"));
}

IconAction RecordActions::newOrder(const QString &actionKey, std::function<void()> onPressed) {
    return button(QStringLiteral("Orders"), QStringLiteral("navigation/shopping_bag.svg"),
                  ActionColors::primary(), actionKey, std::move(onPressed),
                  QStringLiteral("ordersButton"));
}

IconAction RecordActions::newInvoice(const QString &actionKey, std::function<void()> onPressed) {
    return button(QStringLiteral("Invoices"), QStringLiteral("navigation/shopping_cart.svg"),
                  ActionColors::primary(), actionKey, std::move(onPressed),
                  QStringLiteral("invoicesButton"));
}

// The keys are read by position: 0 edit, 1 order, 2 invoice, 3 delete. The list must hold at least
// four, in the order in which the template overload passes them.
QList<IconAction> RecordActions::startingDocuments(const QStringList &keys, QWidget *page,
                                                   std::function<void()> edit,
                                                   const QString &newOrder,
                                                   const QString &newInvoice,
                                                   std::function<void()> remove) {
    // The handlers can outlive the page, so they hold it weakly, and a press after its destruction
    // goes nowhere instead of using a dangling pointer.
    const QPointer<QWidget> shown(page);
    const auto go = [shown](const QString &location) {
        if (shown)
            Router::go(shown, location);
    };
    return {RecordActions::edit(keys.at(0), std::move(edit)),
            RecordActions::newOrder(keys.at(1), [go, newOrder] { go(newOrder); }),
            RecordActions::newInvoice(keys.at(2), [go, newInvoice] { go(newInvoice); }),
            RecordActions::remove(keys.at(3), std::move(remove))};
}

QWidget *RecordActions::row(const QList<IconAction> &actions, const RoutePermission &grants,
                            QWidget *parent) {
    return IconActions::row(actions, grants, rowIconSize, rowGap, parent);
}
