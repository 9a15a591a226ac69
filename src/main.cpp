#include "app/app_startup.h"
#include "app/my_app.h"
#include "platform/logging/log_file.h"
#include "platform/memory/allocator_policy.h"
#include "platform/preferences/preferences.h"
#include "server/vault/vault_storage.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <QStyleFactory>

#include <QCoroTask>

#include <memory>

namespace {
// The box store in the program's data folder and the platform's credential
// store; the window appears once start-up has finished.
QCoro::Task<> startUp(Preferences *preferences, std::unique_ptr<MyApp> *window) {
    *window = co_await AppStartup::start(preferences, VaultStorage::forThisUser(),
                                         QLocale::system().name());
}
} // namespace

int main(int argc, char *argv[]) {
    AllocatorPolicy::keepFreedMemory();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kelo"));
    QApplication::setApplicationName(QStringLiteral("KELO POS"));
    QApplication::setApplicationVersion(QStringLiteral(KELO_VERSION));
    // The title bar's and task bar's icon; the desktop entry's name lets a
    // Wayland desktop match the window with the installed entry and its icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/pics/logo_min.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kelo.KeloPos"));
    // One look on every platform; the themes style it through palette and sheet.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (LogFile::install(QDir(dataFolder).filePath(QStringLiteral("logs"))))
        qInfo().noquote()
            << QStringLiteral("KELO POS %1 started").arg(QApplication::applicationVersion());

    Preferences preferences;
    std::unique_ptr<MyApp> window;
    startUp(&preferences, &window);
    const int result = QApplication::exec();

    AppStartup::finish(std::move(window));
    LogFile::uninstall();
    return result;
}
