/*
 * Brings the user to the page a link names, whether it came with this start or a later one. open
 * has the text read, then reports a refusal or passes the location to openLink. With nobody signed
 * in the router goes there at once. Otherwise a question comes first, and the location waits in
 * _afterSignOut until the sign-out's LoginRedirect reaches the constructor's listener.
 */
#include "app/links/link_entry.h"

#include "app/instance/single_instance.h"
#include "contract/account/token_model.h"
#include "domain/account/account_link_reader.h"
#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "server/vault/database_service.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/dialogs/question_dialog.h"
#include "ui/shared/navigation/router.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcLinks, "kelo.links")
}

LinkEntry::LinkEntry(const AppContext &context, Router *router, QObject *parent)
    : QObject(parent)
    , _context(context)
    , _router(router) {
    context.ui.listen(this, [this](const UIBloc::StatePtr &state) {
        // An ordinary sign-out leaves no location waiting and is ignored here. The exchange below
        // empties the field, so one link is followed once.
        if (!dynamic_cast<const ui::LoginRedirect *>(state.get()) || _afterSignOut.isEmpty())
            return;
        // After the pages that send the user to the login page on this state.
        const QString location = std::exchange(_afterSignOut, QString());
        QMetaObject::invokeMethod(
            this,
            [this, location] {
                // Tested when the queued call runs, as the router may have gone since it was
                // queued.
                if (_router)
                    _router->go(location);
            },
            Qt::QueuedConnection);
    });
}

LinkEntry *LinkEntry::start(const AppContext &context, Router *router, QObject *parent,
                            SingleInstance &instance, const QString &link,
                            const QStringList &handedOver) {
    auto *links = new LinkEntry(context, router, parent);
    QObject::connect(&instance, &SingleInstance::received, links, &LinkEntry::openFromAnotherStart);
    links->open(link);
    // Messages that arrived before this object was connected, opened in the order given.
    for (const QString &later : handedOver)
        links->openFromAnotherStart(later);
    return links;
}

QString LinkEntry::fromArguments(const QStringList &arguments) {
    // Index 0 is the program itself. From "kelo --x a b" the result is "a".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments.at(i).startsWith(u'-'))
            return arguments.at(i);
    }
    return {};
}

void LinkEntry::open(const QString &text) {
    // A later start without a link ends here, after its caller has brought the window forward.
    if (text.trimmed().isEmpty())
        return;
    const auto read = AccountLinkReader::read(text);
    if (const auto *refusal = std::get_if<AccountLinkRefusal>(&read)) {
        // The link itself may carry a token: never in the log.
        qCInfo(lcLinks) << "Refused a link:" << refusal->reasonKey;
        _context.ui.add(ErrorEvent(AccountLinkReader::refusalText(*refusal)));
        return;
    }
    openLink(std::get<AccountLink>(read).location());
}

void LinkEntry::openFromAnotherStart(const QString &text) {
    if (_router) {
        QWidget *window = _router->window();
        // Clears only the minimized flag, so a maximized window stays maximized.
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->show();
        window->raise();
        window->activateWindow();
    }
    open(text);
}

QCoro::Task<bool> LinkEntry::someoneSignedIn() {
    if (_context.auth.state()->isAuthenticated)
        co_return true;
    // A stored sign-in that start-up may still be restoring counts as one.
    try {
        const TokenModel stored = co_await _context.vault.getCredentials();
        co_return stored.isNotEmpty();
    } catch (...) {
        // A vault that cannot be read counts as nobody signed in, so the link opens without a
        // question.
        co_return false;
    }
}

QCoro::Task<> LinkEntry::openLink(QString location) {
    // This object may be destroyed during the wait below, so self is tested before any member is
    // touched.
    const QPointer<LinkEntry> self(this);
    const bool signedIn = co_await someoneSignedIn();
    if (!self || !_router)
        co_return;
    if (!signedIn) {
        _router->go(location);
        co_return;
    }
    // Set before the test for an open question: if link B arrives while A's question shows,
    // confirming leads to B.
    _asked = location;
    if (_question)
        co_return; // the open question now stands for the latest link
    _question = QuestionDialog::ask(
        _router->window(),
        {.titleKey = QStringLiteral("Sign out"), .textKey = QStringLiteral("link_signs_out")},
        [self] {
            if (!self)
                return;
            // Must be set before the logout is requested, since the listener drops a redirect that
            // finds it empty.
            self->_afterSignOut = self->_asked;
            self->_context.auth.add(LogoutEvent{});
        });
}
