#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class RoutePermission;
class QToolButton;
class QWidget;

// One icon button of a row of record actions (a table row's actions cell, the
// button row of a read-only form, the create button of a list's search bar).
struct IconAction {
    QString tooltip;  // a translation key
    QString iconPath; // a single-colour SVG
    QColor color;
    QString actionKey{}; // the grant it needs; empty: always offered
    std::function<void()> onPressed{};
    QString name{}; // the button's object name, for finding it
};

// The usual colours of record actions.
namespace ActionColors {
QColor primary();   // edit, open
QColor redAccent(); // delete
QColor green();     // create
} // namespace ActionColors

class IconActions {
public:
    // The button of `action`, or null when `grants` lack its action key (read
    // at this call, so a change of grants shows at the next build).
    static QToolButton *button(const IconAction &action, const RoutePermission &grants,
                               int iconSize, QWidget *parent);
    // The button of an action offered to everyone (one without an action key).
    static QToolButton *button(const IconAction &action, int iconSize, QWidget *parent);

    // The granted actions side by side, `spacing` logical pixels apart; an
    // action that is not granted takes no room.
    static QWidget *row(const QList<IconAction> &actions, const RoutePermission &grants,
                        int iconSize, int spacing, QWidget *parent = nullptr);
    // The same row as wide as a row of `mostActions` actions, the buttons in its
    // middle: every cell of a table's actions column is then as wide as the
    // fullest row, so the column (measured on the first row) fits them all.
    static QWidget *centredRow(const QList<IconAction> &actions, const RoutePermission &grants,
                               int iconSize, int spacing, int mostActions,
                               QWidget *parent = nullptr);
};
