/*
 * Runs the drafts' disk work on one background thread. Callers add jobs under _mutex and signal
 * _changed; the thread takes one job, marks its path busy, works unlocked, then signals again so
 * that wait() can recheck. A failure stays in _failed until takeFailure() collects it.
 */
#include "domain/drafts/draft_writer.h"

#include <QFile>
#include <QLoggingCategory>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcDrafts)

DraftWriter &DraftWriter::instance() {
    static DraftWriter writer;
    return writer;
}

DraftWriter::~DraftWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    // What was kept last is written before the program ends.
    if (_thread.joinable())
        _thread.join();
}

void DraftWriter::write(const QString &path, EditorDraft draft) {
    queue(path, Job{std::move(draft)});
}

void DraftWriter::remove(const QString &path) {
    queue(path, Job{});
}

void DraftWriter::read(const QString &path, std::function<void(DraftReading)> done) {
    {
        const std::lock_guard lock(_mutex);
        _reads.append({path, std::move(done)});
        start();
    }
    _changed.notify_all();
}

void DraftWriter::queue(const QString &path, Job job) {
    {
        const std::lock_guard lock(_mutex);
        // A path already waiting keeps its place and only its job changes: three writes queued
        // before the thread gets there cost one disk write, the third.
        if (!_queued.contains(path))
            _order.append(path);
        _queued.insert(path, std::move(job));
        start();
    }
    _changed.notify_all();
}

void DraftWriter::start() {
    // Callers hold _mutex, so two of them cannot both start the thread.
    if (!_thread.joinable())
        _thread = std::thread([this] { run(); });
}

void DraftWriter::wait(const QString &path) {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough: the thread takes a job out before doing it, and _busy, set
    // under the same lock, covers the path until the work is done.
    _changed.wait(lock, [&] {
        return !_queued.contains(path) && _busy != path &&
               std::none_of(_reads.cbegin(), _reads.cend(),
                            [&path](const Read &read) { return read.path == path; });
    });
}

bool DraftWriter::takeFailure(const QString &path) {
    const std::lock_guard lock(_mutex);
    return _failed.remove(path);
}

void DraftWriter::run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_order.isEmpty() || !_reads.isEmpty(); });
        // Writes first: a read comes after every write asked before it.
        if (!_order.isEmpty()) {
            const QString path = _order.takeFirst();
            const Job job = _queued.take(path);
            _busy = path;
            lock.unlock();
            QString failure;
            if (job.content)
                failure = DraftFile::write(path, *job.content);
            else if (QFile::exists(path) && !QFile::remove(path))
                failure = QStringLiteral("it could not be removed");
            if (!failure.isEmpty())
                qCWarning(lcDrafts).noquote() << "The draft could not be kept:" << failure;
            lock.lock();
            if (!failure.isEmpty())
                _failed.insert(path);
        } else if (!_reads.isEmpty()) {
            const Read read = _reads.takeFirst();
            _busy = read.path;
            lock.unlock();
            // Called unlocked, so `done` may queue more work; waiting there for this same path
            // would never return, as _busy is cleared only afterwards.
            read.done(DraftFile::read(read.path));
            lock.lock();
        } else {
            return; // stopping, and nothing left to do
        }
        _busy.clear();
        _changed.notify_all();
    }
}
