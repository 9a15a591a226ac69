#include "data/services/database/database_service.h"
#include "locators/locator.h"
#include "locators/set_up_locators.h"
#include "platform/localization/localization.h"
#include "platform/preferences/preferences.h"
#include "ui/my_app.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

#include <QCoroTask>

int main(int argc, char *argv[]) {
    // 1. The view toolkit.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelo"));
    QApplication::setApplicationName(QStringLiteral("KELO POS"));
    QApplication::setApplicationVersion(QStringLiteral(KELO_VERSION));
    // One look on every platform; the themes style it through palette and sheet.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // 2.-4. The registry, then the vault in the user's documents folder.
    setUpLocators();
    // Nothing is shown yet, so waiting here blocks no view.
    QCoro::waitFor(locator.get<DatabaseService>()->initDatabase());

    // 5. The translation lookup, with the saved language.
    Preferences preferences;
    Localization::instance().init(&preferences, QLocale::system().name());

    // 6. The root view.
    int result = 0;
    {
        MyApp window(&preferences);
        window.show();
        result = QApplication::exec();
    }
    locator.reset();
    return result;
}
