/*
 * Holds back the closing of a window until the user has been signed out. The event filter refuses
 * the close event and starts either the question or the sign-out; when that is done, the window is
 * marked as free to close and closed again, and this time the filter lets the event pass.
 */
#include "ui/shared/dialogs/window_close_guard.h"

#include "domain/account/user_session_actions.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/dialogs/question_dialog.h"

#include <QCloseEvent>

namespace {
// find() recognises the guard by this object name, so the constructor has to set the same one.
const char *guardName = "windowCloseGuard";
}

WindowCloseGuard::WindowCloseGuard(QWidget *window, const AppContext &context)
    : QObject(window)
    , _window(window)
    , _context(context) {
    setObjectName(QLatin1String(guardName));
    window->installEventFilter(this);
}

WindowCloseGuard *WindowCloseGuard::of(QWidget *window, const AppContext &context) {
    if (WindowCloseGuard *guard = find(window))
        return guard;
    return new WindowCloseGuard(window, context);
}

WindowCloseGuard *WindowCloseGuard::find(const QWidget *window) {
    return window ? window->findChild<WindowCloseGuard *>(QLatin1String(guardName),
                                                          Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void WindowCloseGuard::addHeader(QObject *header) {
    // Pages are made anew at each visit: the headers gone are let go here, or
    // the window would hold a pointer for every page ever shown.
    _headers.removeAll(nullptr);
    if (!_headers.contains(header))
        _headers.append(header);
}

bool WindowCloseGuard::hasHeader() {
    _headers.removeAll(nullptr);
    return !_headers.isEmpty();
}

bool WindowCloseGuard::eventFilter(QObject *watched, QEvent *event) {
    if (watched != _window || event->type() != QEvent::Close || _mayClose)
        return QObject::eventFilter(watched, event);
    if (!_ask && !hasHeader())
        return false;
    // The window stays until the question is answered and the sign-out is done.
    event->ignore();
    // Closing again while the question is open or the sign-out runs does nothing, so neither
    // starts twice.
    if (_signingOut || _dialog)
        return true;
    if (_ask)
        askToQuit();
    else
        signOutAndClose();
    return true;
}

void WindowCloseGuard::askToQuit() {
    // The pointer turns null when the dialog is deleted, and the next attempt to close can ask
    // again.
    _dialog = QuestionDialog::ask(
        _window, {.titleKey = QStringLiteral("Quit"), .order = QuestionDialog::Order::yesFirst},
        [this] { signOutAndClose(); });
}

void WindowCloseGuard::signOutAndClose() {
    _signingOut = true;
    UserSessionActions::startSignOutBeforeClosing(_context, this, [this] {
        _signingOut = false;
        // Set before close(), which sends its event through this filter at once and would
        // otherwise be refused again.
        _mayClose = true;
        _window->close();
    });
}
