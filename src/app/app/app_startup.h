#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>

class MyApp;
class Preferences;
class VaultStorage;

// The program's start after the toolkit, and its end; main() and the tests that
// run the whole program go through the same steps.
class AppStartup {
public:
    // Installs `vault` as the program's, fills the registry, opens the vault,
    // loads the translations (the saved language, else `systemLanguage`) and
    // shows the main window. Each step finishes before the next.
    static QCoro::Task<std::unique_ptr<MyApp>>
    start(Preferences *preferences, std::shared_ptr<VaultStorage> vault, QString systemLanguage);
    // Closes the window, empties the registry and writes what the vault still
    // has pending.
    static void finish(std::unique_ptr<MyApp> window);
};
