#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Writes the editors' drafts to their files on a thread of its own, so that a
// change of an order of a thousand lines (a megabyte replaced whole) does not
// wait for the disk. For each file only the latest content is written: an
// older one still waiting is dropped, a removal replaces a waiting write and a
// write a waiting removal. Each write replaces the file whole or not at all
// (PrivateFile), so a crash leaves the previous draft or the new one.
class DraftWriter {
public:
    // The program's one writer.
    static DraftWriter &instance();

    // Writes what `encode` returns to `path` (encoded on the writer's thread:
    // it must own what it reads).
    void write(const QString &path, std::function<QByteArray()> encode);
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
    struct Job {
        std::function<QByteArray()> encode; // none: remove the file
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
};
