#pragma once

#include <QWidget>

class CustomDialogDesktop;

namespace keys {

// The sheet of every keyboard shortcut of the table, grouped by the page it
// acts on: for each page its title, then each shortcut's keys beside what it
// does, in the current language. It opens in the side panel over the window
// and closes with Esc, its cancel icon or a click beside it.
class ShortcutSheet : public QWidget {
    Q_OBJECT
public:
    explicit ShortcutSheet(QWidget *parent = nullptr);

    // Opens the sheet over the window of `opener`. While it shows, the keys
    // reach the sheet's window, not the page's: F1 opens no second one.
    static CustomDialogDesktop *open(QWidget *opener);
};

} // namespace keys
