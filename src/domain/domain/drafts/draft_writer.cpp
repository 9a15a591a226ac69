#include "domain/drafts/draft_writer.h"

#include <QFile>
#include <QLoggingCategory>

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

void DraftWriter::write(const QString &path, EditorDraft draft, QList<QByteArray> lineTexts) {
    queue(path, Job{Content{std::move(draft), std::move(lineTexts)}});
}

void DraftWriter::remove(const QString &path) {
    queue(path, Job{});
}

void DraftWriter::queue(const QString &path, Job job) {
    {
        const std::lock_guard lock(_mutex);
        if (!_queued.contains(path))
            _order.append(path);
        _queued.insert(path, std::move(job));
        if (!_thread.joinable())
            _thread = std::thread([this] { run(); });
    }
    _changed.notify_all();
}

void DraftWriter::wait(const QString &path) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_queued.contains(path) && _writing != path; });
}

bool DraftWriter::takeFailure(const QString &path) {
    const std::lock_guard lock(_mutex);
    return _failed.remove(path);
}

void DraftWriter::run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _stopping || !_order.isEmpty(); });
        if (_order.isEmpty())
            return; // stopping, and nothing left to write
        const QString path = _order.takeFirst();
        const Job job = _queued.take(path);
        _writing = path;
        lock.unlock();
        QString failure;
        if (job.content) {
            auto file = _files.find(path);
            if (file == _files.end())
                file = _files.insert(path, DraftFile(path));
            failure = file->write(job.content->draft, job.content->lineTexts);
        } else {
            _files.remove(path);
            if (QFile::exists(path) && !QFile::remove(path))
                failure = QStringLiteral("it could not be removed");
        }
        if (!failure.isEmpty())
            qCWarning(lcDrafts).noquote() << "The draft could not be kept:" << failure;
        lock.lock();
        _writing.clear();
        if (!failure.isEmpty())
            _failed.insert(path);
        _changed.notify_all();
    }
}
