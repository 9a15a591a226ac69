#pragma once

#include "domain/drafts/draft_file.h"
#include "records/drafts/editor_draft.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Writes the editors' drafts to their files on a thread of its own, so that a
// change of an order of a thousand lines does not wait for the disk. For each
// file only the latest content is written: an older one still waiting is
// dropped, a removal replaces a waiting write and a write a waiting removal.
// Each write leaves the previous draft or the new one (DraftFile): a change
// is added to the file, which is replaced whole from time to time.
class DraftWriter {
public:
    // The program's one writer.
    static DraftWriter &instance();

    // Writes `draft` to `path` with `lineTexts`, the texts of its lines in
    // order (the rest is encoded on the writer's thread).
    void write(const QString &path, EditorDraft draft, QList<QByteArray> lineTexts);
    // Removes the file at `path`.
    void remove(const QString &path);
    // Returns once what was asked for `path` is done.
    void wait(const QString &path);
    // Whether a write or removal of `path` failed since the last time asked.
    bool takeFailure(const QString &path);

    ~DraftWriter();
    DraftWriter(const DraftWriter &) = delete;
    DraftWriter &operator=(const DraftWriter &) = delete;

private:
    DraftWriter() = default;
    struct Content {
        EditorDraft draft;
        QList<QByteArray> lineTexts;
    };
    struct Job {
        std::optional<Content> content; // none: remove the file
    };
    void queue(const QString &path, Job job);
    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    QHash<QString, Job> _queued;
    QStringList _order; // the paths in _queued, oldest first
    QString _writing;   // the path being written, if any
    QSet<QString> _failed;
    bool _stopping = false;
    std::thread _thread; // started at the first job
    // What the writer's thread knows of each file it wrote (only it reads them).
    QHash<QString, DraftFile> _files;
};
