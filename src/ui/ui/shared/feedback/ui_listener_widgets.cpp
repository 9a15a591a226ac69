#include "ui/shared/feedback/ui_listener_widgets.h"

#include "platform/localization/i18n.h"
#include "records/account/account_paths.h"
#include "ui/shared/dialogs/loading_dialog.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace {
// Tells the channel of each key or button the user presses while the page lives.
class UserActions : public QObject {
public:
    UserActions(UIBloc &ui, QObject *page)
        : QObject(page)
        , _ui(&ui) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (_ui && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                    type == QEvent::TouchBegin))
            _ui->userActed();
        return false;
    }

private:
    QPointer<UIBloc> _ui;
};
} // namespace

void UIListenerWidgets::uiListener(QWidget *context, const UIBloc::StatePtr &state) {
    // A page that is leaving (hidden while it fades out) or lies beneath
    // another one still listens: only the page on show answers, so nothing
    // shows twice.
    if (!context || !state ||
        (context->isHidden() && context->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        return;
    if (dynamic_cast<const ui::Loading *>(state.get())) {
        (new LoadingDialog(context))->open();
    } else if (dynamic_cast<const ui::HideLoading *>(state.get())) {
        closeTopmostDialog(context);
    } else if (const auto *error = dynamic_cast<const ui::Error *>(state.get())) {
        NotificationBar::report(context, error->burst, i18n("Error"), errorText(*error),
                                error->action);
    } else if (const auto *message = dynamic_cast<const ui::Message *>(state.get())) {
        NotificationBar *bar = NotificationBar::display(context, NotificationBar::Kind::message,
                                                        i18n("message"), message->message);
        if (bar && message->lasting)
            bar->stayUntilDismissed();
    } else if (dynamic_cast<const ui::LoginRedirect *>(state.get())) {
        Router::go(context, RoutePaths::login);
    }
}

QString UIListenerWidgets::errorText(const ui::Error &error) {
    if (error.others == 0)
        return error.message;
    return error.message + u'\n' + i18n("other_failures", {QString::number(error.others)});
}

void UIListenerWidgets::listen(QWidget *page, UIBloc &ui) {
    ui.listen(page, [page](const UIBloc::StatePtr &state) { uiListener(page, state); });
    QObject::connect(&ui, &UIBloc::attempted, page,
                     [page](const QString &action) { NotificationBar::withdraw(page, action); });
    new UserActions(ui, page);
}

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
