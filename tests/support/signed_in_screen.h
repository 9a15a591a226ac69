#pragma once

#include "fake_server.h"
#include "program_window.h"
#include "server_session.h"

#include "ui/shared/dialogs/dialog_frame.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class Router;

// What a signed-in user sees: a ServerSession pointed at a fake server, the
// current user (role "Seller" with `grants`) known to AuthBloc and stored in the
// vault, the company's address stored, and, once the page's answers are set,
// the program's routes in a window of 1280 × 800.
class SignedInScreen {
public:
    // `server` must be started.
    SignedInScreen(FakeServer &server, const QStringList &grants,
                   const QString &country = QStringLiteral("Ecuador"));
    // Virtual: a test may hold any of its kinds of screen through this one.
    virtual ~SignedInScreen();
    SignedInScreen(const SignedInScreen &) = delete;
    SignedInScreen &operator=(const SignedInScreen &) = delete;

    QWidget *window() const { return _program->window(); }
    // The window and the pages in it take this size.
    void resize(QSize size) { _program->resize(size); }
    Router *router() const { return _program->router(); }
    ServerSession &session() { return *_session; }

    // The page of type P on show (inside the home and settings frames), once its
    // fade has ended; null when there is none.
    template <typename P> P *content() const {
        QWidget *current = _program->currentPage();
        if (auto *page = qobject_cast<P *>(current))
            return page;
        return current ? current->findChild<P *>() : nullptr;
    }

    // The queries of the GETs of `path` received since the requests were last
    // cleared.
    QStringList queriesTo(const QString &path) const;
    // Waits until no watched state holder runs a handler.
    void settle();

    // The dialog on show, or null.
    static DialogFrame *dialog();
    // The view of type T of the dialog on show, or null.
    template <typename T> static T *dialogView() {
        DialogFrame *frame = dialog();
        return frame ? frame->findChild<T *>() : nullptr;
    }
    // The views of type T of every dialog on show (a pop-up that stacked over
    // another shows as a second one).
    template <typename T> static QList<T *> dialogViews() {
        QList<T *> views;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *frame = qobject_cast<DialogFrame *>(top);
            if (frame && frame->isVisible() && frame->findChild<T *>())
                views << frame->findChild<T *>();
        }
        return views;
    }
    // Types `text` into `field` key by key, accented letters included.
    static void type(QWidget *field, const QString &text);
    // The texts of the error and message bars on show.
    QStringList bars() const { return _program->bars(); }

protected:
    // Shows the window, which opens the first granted route: call it once the
    // server answers what that page asks for.
    void showWindow();
    // Goes to `location` and waits for its first requests and its fade.
    void goTo(const QString &location);
    // Adds the state holder whose handlers settle() waits for.
    void watch(std::function<int()> runningHandlers);
    // Puts `company` into the stored company record and into the one that the
    // page header's fetch of the current user (role "Seller" with `grants`)
    // stores again.
    void setCompanyFlags(const QVariantMap &company, const QStringList &grants);
    // The same for the user's own settings ("autoPrint", ...), in the stored
    // "UserInfo" and in the fetched user.
    void setUserFlags(const QVariantMap &flags, const QStringList &grants);

    FakeServer &_server;

private:
    // Answers the page header's fetch of the current user with the sample user
    // changed by `company` and `flags`.
    void answerCurrentUser(const QVariantMap &company, const QVariantMap &flags,
                           const QStringList &grants);
    std::unique_ptr<ServerSession> _session;
    std::unique_ptr<ProgramWindow> _program;
    QList<std::function<int()>> _watched;
};
