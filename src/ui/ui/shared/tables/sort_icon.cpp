/*
 * Builds a flat header button whose icon and click action are chosen once, from the sort state at
 * construction. kindFor() turns the list's column and direction into a Kind, the constructor picks
 * the icon and action for it, and nameAfter() puts the same Kind into words. A new sort state
 * needs a new SortIcon.
 */
#include "ui/shared/tables/sort_icon.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/line_icons.h"

namespace {
constexpr int sortIconSize = 18;
}

SortIcon::Kind SortIcon::kindFor(const QString &currentSortColumn, const QString &currentDirection,
                                 const QString &columnKey) {
    // Column keys must match exactly, case included; only the direction ignores case.
    if (currentSortColumn != columnKey)
        return Kind::Unsorted;
    const QString direction = currentDirection.toLower();
    if (direction == QLatin1String("desc"))
        return Kind::Descending;
    if (direction == QLatin1String("asc"))
        return Kind::Ascending;
    // The sorted column still counts as unsorted when its direction is empty or unknown.
    return Kind::Unsorted;
}

SortIcon::SortIcon(const QString &currentSortColumn, const QString &currentDirection,
                   const QString &columnKey, Action onUnsorted, Action onAscending,
                   Action onDescending, QWidget *parent)
    : QToolButton(parent)
    , _kind(kindFor(currentSortColumn, currentDirection, columnKey)) {
    setAutoRaise(true);
    setIconSize(QSize(sortIconSize, sortIconSize));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);

    LineIcons::Shape shape = LineIcons::Shape::UnfoldMore;
    Action action = std::move(onUnsorted);
    if (_kind == Kind::Descending) {
        shape = LineIcons::Shape::ExpandMore;
        action = std::move(onDescending);
    } else if (_kind == Kind::Ascending) {
        shape = LineIcons::Shape::ExpandLess;
        action = std::move(onAscending);
    }
    setIcon(LineIcons::icon(shape, palette().color(QPalette::ButtonText)));
    // Only the action for the current kind is kept. An empty one makes the click do nothing, where
    // calling an empty std::function would throw.
    connect(this, &QToolButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

void SortIcon::nameAfter(const QString &columnTitle) {
    setAccessibleName(i18n("sort_by", {columnTitle}));
    switch (_kind) {
    case Kind::Unsorted:
        setAccessibleDescription(i18n("not_sorted"));
        break;
    case Kind::Descending:
        setAccessibleDescription(i18n("sorted_descending"));
        break;
    case Kind::Ascending:
        setAccessibleDescription(i18n("sorted_ascending"));
        break;
    }
}
