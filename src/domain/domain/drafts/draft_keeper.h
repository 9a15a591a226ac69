#pragma once

#include "records/drafts/editor_draft.h"
#include "records/orders/line_replaced.h"

#include <QString>

#include <optional>

class DatabaseService;

// Keeps the draft of one editor (the new order, invoice or credit note) on the
// workstation, so that a crash, a kill or a restart loses nothing typed: one
// file per editor and signed-in user of one server, in the program's data
// folder, owner-only, kept by the program's DraftWriter within a moment of
// each change (a read waits for it; DraftFile tells how). A user who signs in
// after another never sees the other's draft. With no folder (a vault in memory) the
// draft is kept in memory only.
//
// The save of a draft goes out with a key (sending()); until the server has
// acknowledged it (cleared), a retry of the same content sends the same key,
// which the server answers with the document it already made. A change of the
// content after that makes a new key: it is another document.
class DraftKeeper {
public:
    // `folder`: where the drafts live; `owner`: whose they are (the user and
    // the server, each signed-in user of each server has their own);
    // `editor`: which editor's ("order", "invoice", "creditNote").
    DraftKeeper(QString folder, const QString &owner, const QString &editor);
    // Waits until what it kept is written: a page closed, its draft is on disk.
    ~DraftKeeper();
    DraftKeeper(const DraftKeeper &) = default;
    DraftKeeper(DraftKeeper &&) = default;
    DraftKeeper &operator=(const DraftKeeper &) = default;
    DraftKeeper &operator=(DraftKeeper &&) = default;

    // The keeper of `editor` for the user signed in to the vault's server, in
    // the folder of the program's vault.
    static DraftKeeper forEditor(const DatabaseService &vault, const QString &editor);

    // The draft kept, if any (an unreadable file counts as none).
    std::optional<EditorDraft> stored() const;
    // Replaces the draft with `draft`'s content, stamped now; the key of a
    // save sent for the same document stays (whatever payment is typed). An empty draft clears it.
    // False when an earlier write of the file is found to have failed (it is
    // then read again). `replaced`: the editor's last change of its lines,
    // which tells, when it led from the lines last kept to `draft`'s, the one
    // line to compare and encode again.
    bool keep(EditorDraft draft, const std::optional<LineReplaced> &replaced = std::nullopt);
    // The key the save of `draft`'s content goes out with, on disk with it
    // before it is sent.
    QString sending(const EditorDraft &draft);
    void clear();
    // Returns once the file holds what was last kept or cleared.
    void flush() const;

    QString path() const { return _path; }

private:
    // The draft as this keeper last read or wrote it: a change is compared with
    // it rather than with the file read back, which costs as much as the whole
    // order at every keystroke.
    const std::optional<EditorDraft> &last();
    // Whether `draft` has the content of `before`, the last draft.
    // Which of `draft`'s lines are, in place, those of `before` (each line
    // compared once, for both questions below).
    // `replaced`: the one line that may differ, when known.
    static QList<bool> unchangedLines(const EditorDraft &before, const EditorDraft &draft,
                                      std::optional<qsizetype> replaced = std::nullopt);
    bool sameAsLast(const EditorDraft &before, const EditorDraft &draft,
                    const QList<bool> &unchanged) const;
    // `unchanged`: of the lines last kept, as unchangedLines gives them.
    void write(const EditorDraft &draft, const QList<bool> &unchanged);

    QString _path;
    std::optional<EditorDraft> _memory;
    // Whether _memory holds what the file holds (always, without a file), and
    // whether it was read from the file rather than written here.
    bool _known = false;
    bool _readBack = false;
    // An earlier write of the file failed, found since keep() last said so.
    bool _writeFailed = false;
    // The text of each line of a draft written here, to write again the lines
    // a change left as they were.
    QList<QByteArray> _lineTexts;
};
