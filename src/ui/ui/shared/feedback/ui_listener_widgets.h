#pragma once

#include "domain/shared/ui_channel/ui_bloc.h"

class QWidget;

// Shows what the UI channel asks for over the page that listens: the loading
// dialog, the red error bar (one per burst of failures), the amber message bar,
// the move to the login page.
// The home layout and the account pages listen for as long as they are shown.
class UIListenerWidgets {
public:
    // Reacts to one new state of the channel with the listening page as context.
    static void uiListener(QWidget *context, const UIBloc::StatePtr &state);

    // The text of an error's bar: its message, and how many other failures
    // came with it.
    static QString errorText(const ui::Error &error);

    // Makes `page` listen to the channel `ui` while it lives.
    static void listen(QWidget *page, UIBloc &ui);

    // Closes the topmost dialog over `context`'s window; false when none is open.
    static bool closeTopmostDialog(QWidget *context);
};
