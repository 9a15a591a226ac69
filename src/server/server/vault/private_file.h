#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

// Files that hold personal data (the vault's box): only their owner may read
// them, and each is replaced whole or not at all, so a crash or power cut leaves
// the previous content. On Windows the permission calls change nothing and the
// profile folder's access rules hold.
// The category of the box and its file, whichever file writes to it.
Q_DECLARE_LOGGING_CATEGORY(lcBox)

namespace PrivateFile {

// Makes the folder and any missing parents, owner-only; folders that were
// already there (the user's documents folder) keep their permissions.
void makeFolder(const QString &path);

// Replaces the file at `path` with `bytes`, owner-only, making its folder first.
// Empty on success, else why it failed.
QString write(const QString &path, const QByteArray &bytes);

// Moves the file at `path` that could not be read out of the way, kept for a
// person to look at: "<path>.unreadable-<yyyyMMdd-HHmmss>", never over another
// file. The new path, or empty when it could not be moved.
QString setAside(const QString &path);

} // namespace PrivateFile
