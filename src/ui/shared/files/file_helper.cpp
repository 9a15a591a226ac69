/*
 * Lets the user pick a text file and hands back its decoded contents. readFilesPlatform() runs the
 * steps in turn: selectFile() asks the picker for a path and checks its extension, readFile()
 * loads the bytes and decodeText() turns them into text. Problems are reported as events on the UI
 * channel, while the caller just gets an empty optional or an empty string.
 */
#include "ui/shared/files/file_helper.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"

#include <QCoroSignal>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStringDecoder>

FileHelper::FilePicker FileHelper::dialogPicker(QWidget *parent) {
    // The guard covers a parent that is destroyed before the picker is called; the dialog then
    // opens without one.
    return [guard = QPointer<QWidget>(parent)](
               const QStringList &extensions) -> QCoro::Task<std::optional<QString>> {
        QStringList patterns;
        for (const QString &extension : extensions)
            patterns.append(QStringLiteral("*.") + extension);
        auto *dialog = new QFileDialog(guard.data());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        // The extensions come without a dot: txt and csv give the filter (*.txt *.csv).
        dialog->setNameFilter(QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' '))));
        QPointer<QFileDialog> alive(dialog);
        dialog->open();
        const int result = co_await qCoro(dialog, &QFileDialog::finished);
        // The dialog deletes itself on closing, so it has to be checked before its selection is
        // read.
        if (!alive || result != QDialog::Accepted || alive->selectedFiles().isEmpty())
            co_return std::nullopt;
        co_return alive->selectedFiles().constFirst();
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
    // An empty string is how readFile() signals failure, and it has told the user by then.
    if (text.isEmpty())
        co_return std::nullopt;
    co_return text;
}

// The list is taken by value because it is needed again after the picker has suspended this
// coroutine.
QCoro::Task<std::optional<QString>> FileHelper::selectFile(QStringList extensions) {
    std::optional<QString> path;
    try {
        path = co_await _picker(extensions);
    } catch (const std::exception &failure) {
        _ui->add(HideLoadingEvent{});
        _ui->add(ErrorEvent(QString::fromUtf8(failure.what())));
        co_return std::nullopt;
    }
    _ui->add(LoadingEvent{});
    if (!path) {
        _ui->add(ErrorEvent(i18n("File not selected")));
        _ui->add(HideLoadingEvent{});
        co_return std::nullopt;
    }
    // Only the part after the last dot counts, so notes.old.txt gives txt. The check does not rely
    // on the dialog's filter, since any picker can be passed in.
    const QString extension = QFileInfo(*path).suffix().remove(QLatin1Char('.'));
    // Upper and lower case differ here: a file ending in TXT is refused when the list holds just
    // txt.
    if (!extensions.contains(extension, Qt::CaseSensitive)) {
        _ui->add(HideLoadingEvent{});
        _ui->add(ErrorEvent(i18n("File not supported")));
        co_return std::nullopt;
    }
    _ui->add(HideLoadingEvent{});
    co_return path;
}

QCoro::Task<QString> FileHelper::readFile(QString path) {
    _ui->add(LoadingEvent{});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        _ui->add(HideLoadingEvent{});
        _ui->add(ErrorEvent(file.errorString()));
        co_return QString();
    }
    const QString text = decodeText(file.readAll());
    // Tests the decoded text, so a file that holds nothing but a byte order mark is reported as
    // empty too.
    if (text.isEmpty()) {
        _ui->add(ErrorEvent(i18n("File is empty")));
        _ui->add(HideLoadingEvent{});
    }
    co_return text;
}

QString FileHelper::decodeText(const QByteArray &bytes) {
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(byteOrderMark) ? bytes.mid(3) : bytes;
    // Stateless, because the whole file is decoded in one call and no later call could complete a
    // sequence cut off at its end.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    // Latin-1 gives every byte a character, so this cannot fail: a lone byte E9 is invalid as
    // UTF-8 and becomes é here.
    return QString::fromLatin1(bytes);
}
