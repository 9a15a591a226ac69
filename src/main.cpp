#include "app/app_startup.h"
#include "app/instance/single_instance.h"
#include "app/links/link_entry.h"
#include "app/my_app.h"
#include "domain/shared/app_context.h"
#include "platform/logging/log_file.h"
#include "platform/memory/allocator_policy.h"
#include "platform/preferences/preferences.h"
#include "platform/registry/locator.h"
#include "server/vault/vault_storage.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <QStyleFactory>

#include <QCoroTask>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// The box store in the program's data folder and the platform's credential
// store; the window appears once start-up has finished. Then the link of the
// command line opens, and those that later starts handed over meanwhile.
QCoro::Task<> startUp(Preferences *preferences, std::unique_ptr<MyApp> *window,
                      SingleInstance *instance, QString link, QStringList *handedOver) {
    *window = co_await AppStartup::start(preferences, VaultStorage::forThisUser(),
                                         QLocale::system().name());
    QObject::disconnect(instance, &SingleInstance::received, nullptr, nullptr);
    LinkEntry::start(*locator.get<AppContext>(), (*window)->router(), window->get(), *instance,
                     link, std::exchange(*handedOver, {}));
}
} // namespace

int main(int argc, char *argv[]) {
    // Answered before any window system is reached: a technician asks it over ssh.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("kelo-pos %s\n", KELO_VERSION);
        return 0;
    }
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
    // One program per user and profile: a later start hands its link over and ends.
    const QString link = LinkEntry::fromArguments(QApplication::arguments());
    SingleInstance instance(SingleInstance::socketName(dataFolder));
    if (instance.handOver(link))
        return 0;
    QStringList handedOver;
    QObject::connect(&instance, &SingleInstance::received,
                     [&handedOver](const QString &later) { handedOver.append(later); });
    if (!instance.listen())
        qWarning().noquote() << "Later starts cannot reach this program:" << instance.name();
    if (LogFile::install(QDir(dataFolder).filePath(QStringLiteral("logs"))))
        qInfo().noquote()
            << QStringLiteral("KELO POS %1 started").arg(QApplication::applicationVersion());

    Preferences preferences;
    std::unique_ptr<MyApp> window;
    startUp(&preferences, &window, &instance, link, &handedOver);
    const int result = QApplication::exec();

    AppStartup::finish(std::move(window));
    LogFile::uninstall();
    return result;
}
