#include "ui/shared/dialogs/window_close_guard.h"

#include "domain/account/user_session_actions.h"
#include "platform/localization/localization.h"
#include "ui/shared/dialogs/custom_dialog_general.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace {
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
    if (_signingOut || _dialog)
        return true;
    if (_ask)
        askToQuit();
    else
        signOutAndClose();
    return true;
}

void WindowCloseGuard::askToQuit() {
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    auto *title = new QLabel(i18n("Quit"), content);
    title->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    layout->addWidget(title);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *yes = new QPushButton(i18n("Yes"), content);
    auto *no = new QPushButton(i18n("No"), content);
    yes->setObjectName(QStringLiteral("yes"));
    no->setObjectName(QStringLiteral("no"));
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);

    auto *dialog = new CustomDialogGeneral(content, _window);
    _dialog = dialog;
    connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
    connect(yes, &QPushButton::clicked, dialog, &QDialog::accept);
    connect(dialog, &QDialog::accepted, this, [this] { signOutAndClose(); });
    dialog->open();
}

QCoro::Task<> WindowCloseGuard::signOutAndClose() {
    _signingOut = true;
    const QPointer<WindowCloseGuard> self(this);
    co_await UserSessionActions::signOutBeforeClosing(_context);
    if (!self)
        co_return;
    _signingOut = false;
    _mayClose = true;
    _window->close();
}
