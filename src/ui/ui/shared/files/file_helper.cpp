/*
 * Gets a path from the picker it was given, checks the extension and reads the file, in coroutines
 * that report progress and failures to the UI channel. The two platform methods chain the picking
 * and the reading step and turn an empty result into nothing; the step that failed has already
 * posted its error. The helper and its channel are used again after the wait for the picker, so
 * both must outlive a running task.
 */
#include "ui/shared/files/file_helper.h"

#include "domain/imports/import_reader.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"

#include <QCoroTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <limits>

FileHelper::FilePicker FileHelper::dialogPicker(QWidget *parent) {
    // The parent may be gone by the time the picker is called; the dialog then opens without one.
    // The guard and the extensions are read only before the wait.
    return [guard = QPointer<QWidget>(parent)](
               const QStringList &extensions) -> QCoro::Task<std::optional<QString>> {
        QStringList patterns;
        for (const QString &extension : extensions)
            patterns.append(QStringLiteral("*.") + extension);
        auto *dialog = new QFileDialog(guard.data());
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        // The extensions csv and txt give the filter "(*.csv *.txt)".
        dialog->setNameFilter(QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' '))));
        QPointer<QFileDialog> alive(dialog);
        // The wait is on a timer of our own: a wait on the dialog's signal would
        // never end if the dialog went first (its parent closed, or deleted
        // before the queued answer came). The timer runs while the dialog is
        // open; its answer restarts it at 0.
        QTimer answered;
        answered.setSingleShot(true);
        answered.start(std::numeric_limits<int>::max());
        int result = QDialog::Rejected;
        // With the timer as context, both connections end when this coroutine's locals go, so
        // neither lambda can run on dangling references.
        QObject::connect(dialog, &QFileDialog::finished, &answered, [&answered, &result](int r) {
            result = r;
            answered.start(0);
        });
        // The result is still Rejected if the dialog goes unanswered, so the answer is nothing, as
        // for a cancel.
        QObject::connect(dialog, &QObject::destroyed, &answered,
                         [&answered] { answered.start(0); });
        dialog->open();
        co_await qCoro(&answered).waitForTimeout();
        std::optional<QString> chosen;
        if (alive && result == QDialog::Accepted && !alive->selectedFiles().isEmpty())
            chosen = alive->selectedFiles().constFirst();
        if (alive)
            alive->deleteLater();
        co_return chosen;
    };
}

FileHelper::FileHelper(UIBloc *ui, FilePicker picker)
    : _ui(ui)
    , _picker(std::move(picker)) {
}

QCoro::Task<std::optional<QString>> FileHelper::readFilesPlatform(QStringList extensions) {
    const std::optional<QString> path = co_await selectFile(std::move(extensions));
    if (!path)
        co_return std::nullopt;
    const QString text = co_await readFile(*path);
    if (text.isEmpty())
        co_return std::nullopt;
    co_return text;
}

QCoro::Task<std::optional<QByteArray>> FileHelper::readBytesPlatform(QStringList extensions,
                                                                     qint64 maxBytes) {
    const std::optional<QString> path = co_await selectFile(std::move(extensions));
    if (!path)
        co_return std::nullopt;
    const QByteArray bytes = co_await readBytes(*path, maxBytes);
    if (bytes.isEmpty())
        co_return std::nullopt;
    co_return bytes;
}

// The list is taken by value because it is read again after the wait, when a caller's temporary
// could be gone.
QCoro::Task<std::optional<QString>> FileHelper::selectFile(QStringList extensions) {
    std::optional<QString> path;
    // A standard exception from the picker ends here as an error for the user, and the caller just
    // gets nothing.
    try {
        path = co_await _picker(extensions);
    } catch (const std::exception &failure) {
        _ui->add(HideLoadingEvent{});
        _ui->add(ErrorEvent(QString::fromUtf8(failure.what()), _action));
        co_return std::nullopt;
    }
    _ui->add(LoadingEvent{});
    if (!path) {
        _ui->add(ErrorEvent(i18n("File not selected"), _action));
        _ui->add(HideLoadingEvent{});
        co_return std::nullopt;
    }
    // The picker's filter does not bind its answer, so the extension is checked here. Only the
    // part after the last dot counts: "data.old.CSV" gives "CSV", which matches "csv".
    const QString extension = QFileInfo(*path).suffix().remove(QLatin1Char('.'));
    if (!extensions.contains(extension, Qt::CaseInsensitive)) {
        _ui->add(HideLoadingEvent{});
        _ui->add(ErrorEvent(i18n("File not supported"), _action));
        co_return std::nullopt;
    }
    _ui->add(HideLoadingEvent{});
    co_return path;
}

QCoro::Task<QString> FileHelper::readFile(QString path) {
    // A limit of -1 switches the size check off.
    co_return decodeText(co_await readBytes(std::move(path), -1));
}

QCoro::Task<QByteArray> FileHelper::readBytes(QString path, qint64 maxBytes) {
    _ui->add(LoadingEvent{});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        _ui->add(HideLoadingEvent{});
        _ui->add(ErrorEvent(file.errorString(), _action));
        co_return QByteArray();
    }
    // Refused from its size, before a byte is read.
    if (maxBytes >= 0 && file.size() > maxBytes) {
        _ui->add(HideLoadingEvent{});
        // The limit is shown in whole units of 1024 * 1024 bytes, rounded down: 5242880 is shown
        // as 5.
        _ui->add(ErrorEvent(i18n("file_too_large", {QString::number(maxBytes / (1024 * 1024))}),
                            _action));
        co_return QByteArray();
    }
    const QByteArray bytes = file.readAll();
    // Only a byte-order mark is an empty text too.
    if (decodeText(bytes).isEmpty()) {
        _ui->add(ErrorEvent(i18n("File is empty"), _action));
        _ui->add(HideLoadingEvent{});
        co_return QByteArray();
    }
    co_return bytes;
}

QString FileHelper::decodeText(const QByteArray &bytes) {
    return ImportReader::decode(bytes);
}
