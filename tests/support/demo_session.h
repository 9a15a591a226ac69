#pragma once

#include "demo_server_process.h"
#include "server_session.h"

#include <QString>
#include <QStringList>

#include <memory>

// The demo server in a process of its own and a session signed in to it as one
// of the sample shop's users, for tests that meet the sample shop through the
// client's repositories.
class DemoSession {
public:
    // Starts the server with `arguments` ("--seed" and a file); false when it
    // does not come.
    bool start(const QStringList &arguments = {}) {
        _server = std::make_unique<DemoServerProcess>(arguments);
        if (!_server->start())
            return false;
        _session = std::make_unique<ServerSession>(_server->url());
        return true;
    }
    // Signs in as `userName`; call it once start() succeeded.
    bool logIn(const QString &userName, const QString &password) {
        return _session->logIn(userName, password);
    }
    // Drops the session before the server goes.
    void end() { _session.reset(); }

    const DemoServerProcess &server() const { return *_server; }
    ServerSession &session() { return *_session; }

private:
    std::unique_ptr<DemoServerProcess> _server;
    std::unique_ptr<ServerSession> _session;
};
