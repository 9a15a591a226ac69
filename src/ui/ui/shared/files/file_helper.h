#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
class UIBloc;

// Lets the user pick one local text file of an allowed type and returns its
// text; the data imports split that text into lines and fields themselves.
// Progress and failures go to the user through the UI channel, so the results
// are only "a text" or "nothing".
class FileHelper {
public:
    // Offers the files with the given extensions (without the dot) and answers
    // the chosen path, or nothing when the user cancels.
    using FilePicker =
        std::function<QCoro::Task<std::optional<QString>>(const QStringList &extensions)>;

    // The platform's file-open dialog, above `parent`.
    static FilePicker dialogPicker(QWidget *parent);

    explicit FileHelper(UIBloc *ui, FilePicker picker);

    // The action the file is picked for (ErrorEvent::action): its failures go
    // when the action is tried again.
    void setAction(QString action) { _action = std::move(action); }

    // Picks a file and reads it; nothing when no usable file came of it.
    QCoro::Task<std::optional<QString>> readFilesPlatform(QStringList extensions);
    // The same, as the file's bytes; a file over `maxBytes` is refused before
    // it is read.
    QCoro::Task<std::optional<QByteArray>> readBytesPlatform(QStringList extensions,
                                                             qint64 maxBytes);
    // The picking step: the chosen path when its extension is one of `extensions`,
    // in any letter case ("CSV" is "csv").
    QCoro::Task<std::optional<QString>> selectFile(QStringList extensions);
    // The reading step: the file's text, or the empty text when nothing was read.
    // A text is returned with the loading dialog still open: the import request
    // that the caller posts next closes it.
    QCoro::Task<QString> readFile(QString path);
    // The same, as bytes, refusing a file over `maxBytes` before reading it.
    QCoro::Task<QByteArray> readBytes(QString path, qint64 maxBytes);

    // The text of a file's bytes: UTF-8 when they are valid UTF-8 (a byte-order
    // mark dropped), else one character per byte, as Latin-1 exports are written.
    static QString decodeText(const QByteArray &bytes);

private:
    UIBloc *_ui;
    FilePicker _picker;
    QString _action;
};
