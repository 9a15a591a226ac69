#pragma once

#include "fake_server.h"
#include "program_window.h"
#include "server_session.h"
#include "test_context.h"

#include "domain/account/auth_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"

#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>

// What the tests of an account page share: the fake server with a session on
// it (in English), and the page either alone in a window or reached through
// the program's routes at `location`. A test class derives from it and calls
// startServer(), beginSession() and endSession() from its initTestCase(),
// init() and cleanup().
template <typename Page> class AccountPageFixture {
protected:
    using Make = std::function<std::unique_ptr<Page>()>;

    // `make` builds the page when it is shown alone; by default with the
    // session's account state and UI channel.
    explicit AccountPageFixture(
        QString location, Make make =
                              [] {
                                  const AppContext &context = TestContext::of(locator);
                                  return std::make_unique<Page>(context.auth, context.ui);
                              })
        : _location(std::move(location))
        , _make(std::move(make)) {}

    bool startServer() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        return _server.start();
    }
    void beginSession() {
        _session = std::make_unique<ServerSession>(_server);
        _server.clearRequests();
    }
    void endSession() {
        _page.reset();
        _program.reset();
        QTRY_COMPARE(locator.get<AuthBloc>()->runningHandlers(), 0);
        _session.reset();
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    // The page alone in its window, for what needs no navigation.
    Page *showPage(QSize size = QSize(1280, 800)) {
        _page = _make();
        _page->resize(size);
        _page->show();
        if (!QTest::qWaitForWindowExposed(_page.get()))
            qWarning("page not exposed");
        return _page.get();
    }

    // The page among the program's routes, at the fixture's location or another.
    Page *showInProgram(const QString &location = {}, QSize size = QSize(1280, 800)) {
        if (!_program)
            _program = std::make_unique<ProgramWindow>(size);
        return _program->go<Page>(location.isEmpty() ? _location : location);
    }

    // Resizes the window that shows the page.
    void resizeWindow(QSize size) {
        if (_program)
            _program->resize(size);
        else
            _page->resize(size);
    }

    // The texts of every label inside `widget`.
    static QStringList labelTexts(const QWidget *widget) {
        QStringList texts;
        for (const QLabel *label : widget->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }

    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    std::unique_ptr<ProgramWindow> _program;
    std::unique_ptr<Page> _page;

private:
    QString _location;
    Make _make;
};
