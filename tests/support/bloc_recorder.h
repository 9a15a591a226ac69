#pragma once

#include "fake_server.h"
#include "server_session.h"
#include "ui_channel_words.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/registry/locator.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

// What a state holder test records: a signed-in session on the fake server, the
// words of the holder's states (through `describe`) and those of the UI channel.
// The test calls begin() from init() and end() from cleanup().
template <typename Holder> class BlocRecorder {
public:
    using Describe = std::function<QString(const typename Holder::StatePtr &)>;

    // The holder is the registry's, unless `holder` names another one (a
    // page's own holder, which the test makes).
    explicit BlocRecorder(Describe describe, std::function<Holder *()> holder = {})
        : _describe(std::move(describe))
        , _holder(std::move(holder)) {}

    // A new session with a stored token pair, and listeners on the fresh registry.
    void begin(FakeServer &server) {
        _session = std::make_unique<ServerSession>(server);
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        server.clearRequests();
        clear();
        _context = std::make_unique<QObject>();
        bloc()->listen(_context.get(), [this](const auto &state) { _states << _describe(state); });
        locator.get<UIBloc>()->listen(_context.get(), [this](const auto &state) {
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                _ui << word;
        });
    }
    // Stops listening, lets the holder's calls end, then drops the registry.
    void end() {
        _context.reset();
        settle();
        _session.reset();
    }

    Holder *bloc() const { return _holder ? _holder() : locator.get<Holder>(); }
    ServerSession &session() { return *_session; }
    const QStringList &states() const { return _states; }
    const QStringList &ui() const { return _ui; }
    void clear() {
        _states.clear();
        _ui.clear();
    }

    // Waits until every handler has finished, twice around a short wait: a
    // handler may post another event (a change posts a search).
    void settle() {
        QTRY_COMPARE_WITH_TIMEOUT(bloc()->runningHandlers(), 0, 5000);
        QTest::qWait(20);
        QTRY_COMPARE_WITH_TIMEOUT(bloc()->runningHandlers(), 0, 5000);
    }

private:
    Describe _describe;
    std::function<Holder *()> _holder;
    std::unique_ptr<ServerSession> _session;
    std::unique_ptr<QObject> _context;
    QStringList _states;
    QStringList _ui;
};
