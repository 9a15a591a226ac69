#pragma once

#include "domain/drafts/draft_file.h"
#include "records/drafts/editor_draft.h"

#include <QString>

#include <functional>
#include <optional>

class DatabaseService;

// Keeps the draft of one editor (the new order, invoice or credit note) on the
// workstation, so that a crash, a kill or a restart loses nothing typed: one
// file per editor and signed-in user of one server, in the drafts' folder,
// owner-only, written whole by the program's DraftWriter within a moment of
// each change. A user who signs in after another never sees the other's draft.
// With no folder (a vault in memory) the draft is kept in memory only.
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
    // the vault's folder.
    static DraftKeeper forEditor(const DatabaseService &vault, const QString &editor);

    // The draft kept, read now (a file refused is set aside and counts as none).
    std::optional<EditorDraft> stored() const { return reading().draft; }
    // The same with why a file was refused and where it went.
    DraftReading reading() const;
    // What reading the file gave, off the interface thread: `done` is called
    // on the writer's thread. Taken as what the file holds by known().
    void readStored(std::function<void(DraftReading)> done) const;
    // The file holds `draft` (as readStored gave it).
    void known(std::optional<EditorDraft> draft);

    // Replaces the draft with `draft`'s content, stamped now; the key of a
    // save sent for the same document stays (whatever payment is typed). An
    // empty draft clears it. False when an earlier write of the file is found
    // to have failed.
    bool keep(EditorDraft draft);
    // The key the save of `draft`'s content goes out with, on disk with it
    // before it is sent.
    QString sending(const EditorDraft &draft);
    void clear();
    // Returns once the file holds what was last kept or cleared.
    void flush() const;

    QString path() const { return _path; }

private:
    // The draft as this keeper last read or wrote it: a change is compared with
    // it rather than with the file read back.
    const std::optional<EditorDraft> &last();
    // Whether `draft` is the document `before` is.
    bool sameAsLast(const EditorDraft &before, const EditorDraft &draft) const;
    void write(const EditorDraft &draft);

    QString _path;
    std::optional<EditorDraft> _memory;
    // Whether _memory holds what the file holds (always, without a file), and
    // whether it was read from the file rather than written here.
    bool _known = false;
    bool _readBack = false;
};
