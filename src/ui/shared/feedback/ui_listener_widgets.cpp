/*
 * Turns the states of the UI channel into what the user sees: a loading dialog, the closing of the
 * topmost dialog, a notification bar or a move to the login page. listen() ties a page to the
 * channel, and each state then goes through uiListener() with that page as context. States of
 * other types are passed over.
 */
#include "ui/shared/feedback/ui_listener_widgets.h"

#include "platform/localization/localization.h"
#include "records/account/account_paths.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QApplication>
#include <QDialog>

void UIListenerWidgets::uiListener(QWidget *context, const UIBloc::StatePtr &state) {
    if (!context || !state)
        return;
    if (dynamic_cast<const ui::Loading *>(state.get())) {
        (new LoadingDialog(context))->open();
    } else if (dynamic_cast<const ui::HideLoading *>(state.get())) {
        closeTopmostDialog(context);
    } else if (const auto *error = dynamic_cast<const ui::Error *>(state.get())) {
        NotificationBar::display(context, NotificationBar::Kind::error, i18n("Error"),
                                 error->message);
    } else if (const auto *message = dynamic_cast<const ui::Message *>(state.get())) {
        NotificationBar::display(context, NotificationBar::Kind::message, i18n("message"),
                                 message->message);
    } else if (dynamic_cast<const ui::LoginRedirect *>(state.get())) {
        Router::go(context, RoutePaths::login);
    }
}

void UIListenerWidgets::listen(QWidget *page, UIBloc &ui) {
    ui.listen(page, [page](const UIBloc::StatePtr &state) { uiListener(page, state); });
}

// Closes the modal widget on top if it belongs to the same host window as the context, and reports
// whether it did so. The last test keeps the host window itself from being closed when it is the
// modal widget.
bool UIListenerWidgets::closeTopmostDialog(QWidget *context) {
    // Every dialog of the program is modal (opened with open()), so the top of
    // the modal stack is the topmost dialog.
    QWidget *top = QApplication::activeModalWidget();
    if (!top || ScreenUtilities::hostWindow(top) != ScreenUtilities::hostWindow(context) ||
        top == ScreenUtilities::hostWindow(context))
        return false;
    if (auto *dialog = qobject_cast<QDialog *>(top))
        dialog->done(QDialog::Rejected); // also the loading dialog, which refuses reject()
    else
        top->close();
    return true;
}
