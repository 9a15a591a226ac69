#pragma once

#include "records/drafts/editor_draft.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The file of one editor's draft. It starts with the draft's whole JSON text,
// written atomically; a change after that is appended as a record of what it
// touched (the lines whose text differs and the draft without its lines), so a
// change of one line of a long order writes about a kilobyte, not the order.
// Once the records would outgrow half the whole text (or a small allowance),
// the file is replaced whole again. Each record is checked by its digest when
// read: one cut short by a crash or a power cut, and anything after it, is
// left out, and the draft reads as it was before that change.
//
// The whole text and each record end with a line break (no JSON text holds
// one); a record is
//     @<lines> <lines given>\n<draft without lines>\n(<index> <line>\n)*#<MD5 of what precedes
//     it>\n
class DraftFile {
public:
    // The largest file read: larger is taken for damage.
    static constexpr qint64 largest = qint64(8) << 20;

    explicit DraftFile(QString path)
        : _path(std::move(path)) {}

    // Writes `draft` with `lineTexts`, its lines' texts in order: appended
    // when this object wrote the file last and it is as it left it, else the
    // file is replaced whole. Empty on success, else why it failed (what the
    // file then holds is not known here: the next write replaces it whole).
    QString write(const EditorDraft &draft, const QList<QByteArray> &lineTexts);

    // The draft the file at `path` holds: its whole text with the records
    // that read whole applied. None when there is no file, it is too large or
    // its whole text does not read.
    static std::optional<EditorDraft> read(const QString &path);

private:
    QString replace(const EditorDraft &draft, const QList<QByteArray> &lineTexts);
    // The record that leads from the lines on disk to `lineTexts`.
    QByteArray recordOf(const QByteArray &rest, const QList<QByteArray> &lineTexts) const;

    QString _path;
    // The texts of the lines as the file gives them, its size as it was left
    // (none: unknown) and the size of its whole text.
    QList<QByteArray> _lines;
    std::optional<qint64> _size;
    qint64 _wholeSize = 0;
};
