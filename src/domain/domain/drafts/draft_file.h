#pragma once

#include "records/drafts/editor_draft.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What reading a draft's file gave: the draft, nothing (no file), or a file
// refused, which is moved aside rather than read again or replaced.
struct DraftReading {
    std::optional<EditorDraft> draft;
    QString refused;    // why the file was refused; empty when it was not
    QString setAsideAs; // where a refused file went; empty when it could not be moved

    // What the user is told of a refused file: where it went, or why it stayed.
    QString said() const;
};

// The file of one editor's draft, written whole and atomically: a line naming
// the format with the SHA-256 digest of the draft's JSON text, then that text.
//     kelo-draft 2 <64 lower-case hex digits>\n{...}
// A file that is larger than a till's draft can be, does not start so, does
// not match its digest or does not read as a draft is refused: it is never
// read as another draft.
class DraftFile {
public:
    // Hundreds of lines take a few hundred kilobytes.
    static constexpr qint64 largest = qint64(4) << 20;

    static QByteArray encode(const EditorDraft &draft);
    // The draft `bytes` hold; none, with `why` set, when they are refused.
    static std::optional<EditorDraft> decode(const QByteArray &bytes, QString &why);

    // Replaces the file at `path` with `draft`, owner-only. Empty on success,
    // else why it failed (a draft too large to be read back is not written,
    // and the file goes: it would offer an older draft).
    static QString write(const QString &path, const EditorDraft &draft);
    // Reads the file at `path`, whatever it holds, in time bounded by its
    // allowed size; one refused is set aside.
    static DraftReading read(const QString &path);
};
