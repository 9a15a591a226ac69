#pragma once

#include "domain/drafts/draft_file.h"
#include "records/drafts/editor_draft.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Reads and writes the editors' drafts on a thread of its own, so that the
// interface never waits for the disk nor for a file's encoding. For each file
// only the latest content is written: an older one still waiting is dropped,
// a removal replaces a waiting write and a write a waiting removal. A read
// comes after the writes asked before it.
class DraftWriter {
public:
    // The program's one writer.
    static DraftWriter &instance();

    // Writes `draft` to `path` whole (DraftFile).
    void write(const QString &path, EditorDraft draft);
    // Removes the file at `path`.
    void remove(const QString &path);
    // Reads the file at `path` (DraftFile::read), then calls `done` with what
    // it gave, on the writer's thread.
    void read(const QString &path, std::function<void(DraftReading)> done);
    // Returns once what was asked for `path` is done.
    void wait(const QString &path);
    // Whether a write or removal of `path` failed since the last time asked.
    bool takeFailure(const QString &path);

    ~DraftWriter();
    DraftWriter(const DraftWriter &) = delete;
    DraftWriter &operator=(const DraftWriter &) = delete;

private:
    DraftWriter() = default;
    struct Job {
        std::optional<EditorDraft> content; // none: remove the file
    };
    struct Read {
        QString path;
        std::function<void(DraftReading)> done;
    };
    void queue(const QString &path, Job job);
    void start();
    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    QHash<QString, Job> _queued;
    QStringList _order; // the paths in _queued, oldest first
    QList<Read> _reads;
    QString _busy; // the path being written or read, if any
    QSet<QString> _failed;
    bool _stopping = false;
    std::thread _thread; // started at the first job
};
