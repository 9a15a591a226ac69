#pragma once

#include "fake_server.h"
#include "test_vault.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TokenModel;

// The server client's surroundings for one test: a test vault whose server
// address is the fake server, and a filled registry (AuthBloc, DatabaseService,
// UIBloc...). Requests go to the address stored in the vault when they are made.
class ServerSession {
public:
    explicit ServerSession(const FakeServer &server);
    // A server address where, for instance, nothing answers.
    explicit ServerSession(const QString &address);
    ~ServerSession();
    ServerSession(const ServerSession &) = delete;
    ServerSession &operator=(const ServerSession &) = delete;

    TestVault &vault() { return *_vault; }

    // Stores a token pair, as a sign-in does.
    void storePair(const QString &token, const QString &refreshToken);
    // Signs in at the real server this session points at (the demo server) as
    // the account's user, and stores the pair; false when the sign-in fails.
    bool logIn(const QString &userName, const QString &password);
    TokenModel storedPair() const;
    bool isAuthenticated() const;
    // Stores the pair and restores the sign-in as at start-up (the fake server
    // answers the current user), so that AuthBloc is signed in; then forgets the
    // requests that took.
    bool signIn(FakeServer &server, const QString &token, const QString &refreshToken);
    // Answers the two reads that every sign-in starts: the company's data and
    // the grouped parameter lists (SampleAnswers::companyData, parameterGroups).
    static void answerSignInReads(FakeServer &server);

    // "/api/v1" and `path`: what the fake server sees for an endpoint.
    static QString api(const QString &path);
    // A port on which nothing listens.
    static quint16 closedPort();

private:
    std::unique_ptr<TestVault> _vault;
};

// The JSON body of a token pair.
QByteArray pairBody(const QString &token, const QString &refreshToken);
