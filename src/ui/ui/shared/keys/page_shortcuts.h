#pragma once

#include "ui/shared/keys/shortcut_table.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QLineEdit;
class QWidget;
class UIBloc;

namespace keys {

// Puts the keys of the shortcut table on a page's controls. A key acts only
// while its owner shows in the active window: a dialog or pop-up over the page
// keeps its own keys (Esc closes only it). A key never does nothing in
// silence: where its action may not run now, it says so.
class PageShortcuts {
public:
    // The keys of `id` call `press` while `owner` shows in the active window
    // (or, with Qt::WidgetWithChildrenShortcut, while the focus is inside it).
    static void bind(QWidget *owner, ShortcutId id, std::function<void()> press,
                     Qt::ShortcutContext context = Qt::WindowShortcut);
    // The keys of `id` press `button` as a click would, once; a disabled or
    // hidden button is not pressed, and `ui` says that its action is not
    // available now. The button's tooltip names the keys.
    static void pressing(QWidget *owner, ShortcutId id, QAbstractButton *button, UIBloc &ui);
    // The keys of `id` take the keyboard to `field`, its text selected.
    static void focusing(QWidget *owner, ShortcutId id, QLineEdit *field, UIBloc &ui);
    // The keys of the list's create action (null when the user's role does not
    // grant it): pressed as the button would be, or refused with the reason.
    static void creating(QWidget *owner, QAbstractButton *button, UIBloc &ui);

    // "Save the order (F10) is not available right now."
    static QString unavailable(ShortcutId id);
};

} // namespace keys
