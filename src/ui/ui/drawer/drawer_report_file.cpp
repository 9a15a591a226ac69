/*
 * Names the drawer's spreadsheet reports and writes them to disk, giving up with no path, rather
 * than an exception, when a step fails.
 */
#include "ui/drawer/drawer_report_file.h"

#include "platform/localization/i18n.h"
#include "ui/documents/document_file_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString spreadsheet = QStringLiteral("xlsx");
// A file of the name may appear between the choice of the name and the write.
constexpr int attempts = 3;
} // namespace

// The name is exact to the minute, so two reports made in the same minute share it, and save()
// then has to find a free variant.
QString DrawerReportFile::name(const QDateTime &at) {
    return i18n("Drawer_Balance") + QLatin1Char('_') +
           at.toString(QStringLiteral("yyyyMMdd_HH_mm"));
}

std::optional<QString> DrawerReportFile::save(const QString &folder, const QString &name,
                                              const QByteArray &bytes) {
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return std::nullopt;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const std::optional<QString> path = DocumentFileName::freePath(folder, name, spreadsheet);
        if (!path)
            return std::nullopt;
        QFile file(*path);
        // NewOnly: the open fails rather than replace a file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // If the file exists now, another one took the name first, and a new name is sought.
            // Any other failure would only repeat, so it ends the save.
            if (QFileInfo::exists(*path))
                continue;
            return std::nullopt;
        }
        // A short write or a failed flush, as on a full disk, removes the file so that no partial
        // report stays behind.
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            file.close();
            file.remove();
            return std::nullopt;
        }
        return *path;
    }
    return std::nullopt;
}
