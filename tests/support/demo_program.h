#pragma once

#include "demo_server_process.h"
#include "test_vault.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class MyApp;
class VaultStorage;
class Preferences;
class Router;

// The whole program, started as main() starts it, against the demo server's
// sample shop in a process of its own, in a window of 1280 × 800. The program
// ends with the object, once the sign-in holder has finished.
class DemoProgram {
public:
    // `serverArguments` go to the demo server (its data in a file...).
    explicit DemoProgram(QStringList serverArguments = {});
    ~DemoProgram();
    DemoProgram(const DemoProgram &) = delete;
    DemoProgram &operator=(const DemoProgram &) = delete;

    // Starts the server and the program, in `theme` ("light_theme", "dark_theme")
    // when one is given; false when either does not come up.
    bool start(const QString &theme = QString());
    // The program alone, on a server started elsewhere and in the vault given
    // (one that a later run opens again), in English.
    bool startOn(const QString &serverUrl, std::shared_ptr<VaultStorage> vault,
                 const QString &theme = QString());
    // Signs in from the login page; true once the program has left it.
    bool signIn(const QString &user, const QString &password);
    // Closes a dialog left open and ends the program (the destructor does it
    // too, when the test has not).
    void finish();

    const DemoServerProcess &server() const { return _server; }
    DemoServerProcess &server() { return _server; }
    TestVault &vault() const { return *_vault; }
    MyApp *window() const { return _window.get(); }
    Router *router() const;

private:
    DemoServerProcess _server;
    QTemporaryDir _home;
    std::unique_ptr<TestVault> _vault;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<MyApp> _window;
};
