/*
 * Turns a document's name into a path inside a given folder, and reports how saving there ended.
 * Names pass through safeName inside targetPath, which then compares the directory of the finished
 * path with the folder. freePath builds on targetPath, first with the plain name and then with
 * numbered ones. An empty optional stands for refusal at each step, and tellSaved shows it as an
 * error. The disk is only asked whether a path exists; no file is created here.
 */
#include "ui/documents/document_file_name.h"

#include "platform/localization/i18n.h"
#include "ui/shared/feedback/notification_bar.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
constexpr int maxLength = 150;
// Past this many copies of one name the folder is not the user's usual one.
constexpr int maxCopies = 999;

bool isForbidden(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\<>:\"|?*").contains(c) ||
           c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

// Windows keeps these names for devices, with any extension.
bool isDeviceName(const QString &name) {
    static const QStringList fixed = {"CON", "PRN", "AUX", "NUL"};
    // Only the part before the first dot counts, in either case: "con.2024" has the stem "CON" and
    // is caught.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (fixed.contains(stem))
        return true;
    // Exactly four characters, so "COM1" and "lpt9" match while "COM10" and "COMA" do not.
    return stem.size() == 4 &&
           (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           stem.at(3).isDigit();
}
} // namespace

QString DocumentFileName::safeName(const QString &name) {
    QString result;
    result.reserve(name.size());
    for (const QChar c : name) {
        if (isForbidden(c))
            result.append(QLatin1Char('_'));
        else if (c == QLatin1Char('.') && result.endsWith(QLatin1Char('.')))
            continue; // ".." in any place becomes "."
        else
            result.append(c);
    }
    while (result.startsWith(QLatin1Char('.')))
        result.remove(0, 1);
    // The cut comes before the trimming of the end because it can expose a new blank or dot there:
    // 149 letters followed by " 2" are cut to 150 characters ending in a blank, which the loop
    // below removes.
    result = result.left(maxLength);
    while (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    result = result.trimmed();
    if (result.isEmpty())
        return QStringLiteral("document");
    if (isDeviceName(result))
        result.prepend(QLatin1Char('_'));
    return result;
}

std::optional<QString> DocumentFileName::targetPath(const QString &folder, const QString &name,
                                                    const QString &extension) {
    // QDir takes an empty path as the current directory, so without this the file would land
    // wherever the program happens to run.
    if (folder.isEmpty())
        return std::nullopt;
    const QDir dir(folder);
    // Only the name goes through safeName; the extension is joined as given. An extension such as
    // "a/b" would put the file in a subfolder, and the comparison below then refuses it.
    const QString path = QDir::cleanPath(dir.absoluteFilePath(safeName(name) + '.' + extension));
    // The safe name has no separator, so this holds; it is checked anyway because
    // a wrong target would overwrite some other file of the user's.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return std::nullopt;
    return path;
}

std::optional<QString> DocumentFileName::freePath(const QString &folder, const QString &name,
                                                  const QString &extension) {
    const std::optional<QString> path = targetPath(folder, name, extension);
    // Returns both the refusal, which no number could mend, and a plain path that is still free.
    if (!path || !QFileInfo::exists(*path))
        return path;
    // Room for the number, so that a long name keeps it.
    const QString stem = safeName(name).left(maxLength - QStringLiteral(" (999)").size());
    for (int copy = 1; copy <= maxCopies; ++copy) {
        // targetPath runs safeName on the numbered name again. The stem has at most 150 - 6 = 144
        // characters, so even " (999)" fits; if the cut took the number away, each try would give
        // the same taken path.
        const std::optional<QString> numbered =
            targetPath(folder, QStringLiteral("%1 (%2)").arg(stem).arg(copy), extension);
        if (numbered && !QFileInfo::exists(*numbered))
            return numbered;
    }
    return std::nullopt;
}

void DocumentFileName::tellSaved(QWidget *surface, const std::optional<QString> &path) {
    if (!path) {
        NotificationBar::displayOver(surface, NotificationBar::Kind::error, i18n("Error"),
                                     i18n("Download_error"));
        return;
    }
    const QFileInfo file(*path);
    NotificationBar *told = NotificationBar::displayOver(
        surface, NotificationBar::Kind::message, i18n("message"),
        i18n(QStringLiteral("Download_saved"),
             QStringList{file.fileName(), QDir::toNativeSeparators(file.path())}));
    if (told)
        told->stayUntilDismissed();
}
