#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The names and the writing of the cash drawer's reports.
class DrawerReportFile {
public:
    // The translated "Drawer_Balance", then "_", the date and "_" the time, each
    // number zero-padded so that the files sort by their time:
    // "Drawer_Balance_20261105_09_07" for 5 November 2026 at 09:07.
    static QString name(const QDateTime &at);

    // Writes `bytes` as "<name>.xlsx" into `folder` (made when missing), or, when a
    // file has that name, as "<name> (1).xlsx" and so on: a report is never
    // written over another file. The path written, or nothing when it could not
    // be written.
    static std::optional<QString> save(const QString &folder, const QString &name,
                                       const QByteArray &bytes);
};
