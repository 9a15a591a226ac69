#include "data/services/database/database_service.h"
#include "data/services/database/vault_storage.h"
#include "locators/locator.h"
#include "locators/set_up_locators.h"
#include "platform/localization/localization.h"
#include "platform/preferences/preferences.h"
#include "ui/my_app.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

#include <QCoroTask>

#include <memory>

namespace {
// Start-up after the toolkit: each step finishes before the next; the window
// appears once the registry, the vault and the translations are ready.
QCoro::Task<> startUp(Preferences *preferences, std::unique_ptr<MyApp> *window) {
    // The box store in the user's documents folder, which the registry's vault
    // service and every later one work on.
    VaultStorage::install(VaultStorage::forUserDocuments());
    setUpLocators();
    co_await locator.get<DatabaseService>()->initDatabase();
    Localization::instance().init(preferences, QLocale::system().name());
    *window = std::make_unique<MyApp>(preferences);
    (*window)->show();
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelo"));
    QApplication::setApplicationName(QStringLiteral("KELO POS"));
    QApplication::setApplicationVersion(QStringLiteral(KELO_VERSION));
    // One look on every platform; the themes style it through palette and sheet.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    Preferences preferences;
    std::unique_ptr<MyApp> window;
    startUp(&preferences, &window);
    const int result = QApplication::exec();

    window.reset();
    locator.reset();
    VaultStorage::install(nullptr); // writes what is still pending
    return result;
}
