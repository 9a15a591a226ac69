#include "ui/shared/plugins/plugin_loader.h"

#include "platform/localization/i18n.h"
#include "ui/shared/plugins/chart_tools.h"
#include "ui/shared/plugins/document_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QPluginLoader>

#include <optional>

// The file names and the build tree's output folder come from the build
// (src/plugins/plugins.cmake).
#ifndef KELO_DOCUMENTS_PLUGIN_FILE
#error "KELO_DOCUMENTS_PLUGIN_FILE is set by the build"
#endif

namespace {
Q_LOGGING_CATEGORY(lcPlugins, "kelo.plugins")

QStringList builtFolders() {
    const QString programFolder = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    QStringList folders{programFolder};
    // Installed, the plugins are in the program's private folder, found from
    // the program's own (lib/kelo-pos beside bin/; on Windows the program's).
    const QString installed = QStringLiteral(KELO_PLUGIN_INSTALL_FOLDER);
    if (!installed.isEmpty())
        folders.append(QDir::cleanPath(QDir(programFolder).filePath(installed)));
    // Tests and tools of the build tree live in folders of their own; an
    // installed program never looks outside its own folders.
    const QString buildFolder = QDir(QStringLiteral(KELO_PLUGIN_BUILD_FOLDER)).absolutePath();
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity paths = Qt::CaseInsensitive; // "C:/" and "c:/" are one drive
#else
    const Qt::CaseSensitivity paths = Qt::CaseSensitive;
#endif
    if (programFolder.startsWith(buildFolder + QLatin1Char('/'), paths))
        folders.append(buildFolder);
    return folders;
}

struct Loaded {
    std::optional<QStringList> folders;
    QHash<QString, QObject *> instances;
};

Loaded &loaded() {
    static Loaded state;
    return state;
}

QObject *instanceOf(const QString &fileName) {
    Loaded &state = loaded();
    if (QObject *kept = state.instances.value(fileName))
        return kept;
    for (const QString &folder : PluginLoader::folders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo(path).isFile())
            continue;
        QPluginLoader loader(path);
        if (QObject *instance = loader.instance()) {
            // For support: which file of which installation was loaded.
            qCInfo(lcPlugins).noquote() << "loaded" << path;
            state.instances.insert(fileName, instance);
            return instance;
        }
        qCWarning(lcPlugins).noquote() << "cannot load" << path << loader.errorString();
    }
    qCWarning(lcPlugins).noquote() << fileName << "found in none of" << PluginLoader::folders();
    return nullptr;
}
} // namespace

DocumentTools *PluginLoader::documents() {
    return qobject_cast<DocumentTools *>(instanceOf(documentsFile()));
}

ChartTools *PluginLoader::charts() {
    return qobject_cast<ChartTools *>(instanceOf(chartsFile()));
}

QString PluginLoader::documentsFile() {
    return QStringLiteral(KELO_DOCUMENTS_PLUGIN_FILE);
}

QString PluginLoader::chartsFile() {
    return QStringLiteral(KELO_CHARTS_PLUGIN_FILE);
}

QString PluginLoader::documentsMissingText() {
    return i18n(QStringLiteral("Document_tools_missing"), QStringList{documentsFile()});
}

QString PluginLoader::chartsMissingText() {
    return i18n(QStringLiteral("Chart_tools_missing"), QStringList{chartsFile()});
}

QStringList PluginLoader::folders() {
    Loaded &state = loaded();
    if (!state.folders)
        state.folders = builtFolders();
    return *state.folders;
}

void PluginLoader::searchOnlyForTests(const QStringList &folders) {
    loaded() = Loaded{folders, {}};
}
