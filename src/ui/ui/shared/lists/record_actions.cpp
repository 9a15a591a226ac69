#include "ui/shared/lists/record_actions.h"

namespace {
constexpr int rowIconSize = 22;
constexpr int rowGap = 4;
} // namespace

IconAction RecordActions::create(const QString &tooltipKey, const QString &actionKey,
                                 std::function<void()> onPressed) {
    return {.tooltip = tooltipKey,
            .iconPath = QStringLiteral(":/assets/icons/add.svg"),
            .color = ActionColors::green(),
            .actionKey = actionKey,
            .onPressed = std::move(onPressed),
            .name = QStringLiteral("createButton")};
}

IconAction RecordActions::edit(const QString &actionKey, std::function<void()> onPressed) {
    return {.tooltip = QStringLiteral("Edit"),
            .iconPath = QStringLiteral(":/assets/icons/edit.svg"),
            .color = ActionColors::primary(),
            .actionKey = actionKey,
            .onPressed = std::move(onPressed),
            .name = QStringLiteral("editButton")};
}

IconAction RecordActions::remove(const QString &actionKey, std::function<void()> onPressed) {
    return {.tooltip = QStringLiteral("Delete"),
            .iconPath = QStringLiteral(":/assets/icons/delete.svg"),
            .color = ActionColors::redAccent(),
            .actionKey = actionKey,
            .onPressed = std::move(onPressed),
            .name = QStringLiteral("deleteButton")};
}

IconAction RecordActions::newOrder(const QString &actionKey, std::function<void()> onPressed) {
    return {.tooltip = QStringLiteral("Orders"),
            .iconPath = QStringLiteral(":/assets/icons/navigation/shopping_bag.svg"),
            .color = ActionColors::primary(),
            .actionKey = actionKey,
            .onPressed = std::move(onPressed),
            .name = QStringLiteral("ordersButton")};
}

IconAction RecordActions::newInvoice(const QString &actionKey, std::function<void()> onPressed) {
    return {.tooltip = QStringLiteral("Invoices"),
            .iconPath = QStringLiteral(":/assets/icons/navigation/shopping_cart.svg"),
            .color = ActionColors::primary(),
            .actionKey = actionKey,
            .onPressed = std::move(onPressed),
            .name = QStringLiteral("invoicesButton")};
}

QWidget *RecordActions::row(const QList<IconAction> &actions, const RoutePermission &grants,
                            QWidget *parent) {
    return IconActions::row(actions, grants, rowIconSize, rowGap, parent);
}
