#include "domain/drafts/draft_file.h"

#include "platform/json/json.h"
#include "server/vault/private_file.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// Records take at least this much before the file is written whole again, so
// that a small draft is not replaced at every change either.
constexpr qint64 recordsAllowance = qint64(64) << 10;

QByteArray digestOf(QByteArrayView body) {
    return QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex();
}

// On disk once it returns, as the whole text's replacement is.
bool synced(int handle) {
#if defined(Q_OS_WIN)
    return _commit(handle) == 0;
#elif defined(Q_OS_LINUX)
    return ::fdatasync(handle) == 0;
#else
    return ::fsync(handle) == 0;
#endif
}

// `text` cut at its line breaks, the breaks left out.
QList<QByteArrayView> partsOf(const QByteArray &text) {
    QList<QByteArrayView> parts;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', from)) {
        parts.append(QByteArrayView(text).sliced(from, at - from));
        from = at + 1;
    }
    parts.append(QByteArrayView(text).sliced(from));
    return parts;
}

// The number before the first space of `part` and the rest after it.
std::optional<std::pair<qsizetype, QByteArrayView>> numbered(QByteArrayView part) {
    const qsizetype space = part.indexOf(' ');
    bool read = false;
    const qsizetype number = space > 0 ? part.first(space).toLongLong(&read) : -1;
    if (!read || number < 0)
        return std::nullopt;
    return std::make_pair(number, part.sliced(space + 1));
}

bool sameText(const QByteArray &a, const QByteArray &b) {
    // The keeper hands the same text again for a line it left alone.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// Reads one record from `parts` (the file split at its line breaks) at `at`,
// onto `draft` and `lines`; false, leaving them, when it does not read whole.
bool applyRecord(const QList<QByteArrayView> &parts, qsizetype &at, EditorDraft &draft,
                 QList<OrderProductModel> &lines) {
    if (at >= parts.size() || !parts.at(at).startsWith('@'))
        return false;
    const auto counts = numbered(parts.at(at).sliced(1));
    bool givenRead = false;
    const qsizetype given = counts ? counts->second.toLongLong(&givenRead) : -1;
    if (!givenRead || given < 0 || at + given + 2 >= parts.size())
        return false;
    const qsizetype count = counts->first;
    // Each line the draft gains is given.
    if (count > lines.size() + given)
        return false;
    const qsizetype digestAt = at + given + 2;
    const QByteArrayView last = parts.at(digestAt);
    if (!last.startsWith('#'))
        return false;
    // The digest is of what comes before it, from the record's first character.
    const char *begin = parts.at(at).data();
    if (digestOf(QByteArrayView(begin, last.data() - begin)) != last.sliced(1))
        return false;

    std::optional<EditorDraft> rest = Json::decode<EditorDraft>(parts.at(at + 1).toByteArray());
    if (!rest)
        return false;
    // The given lines are read before any is applied: a record is taken whole
    // or not at all, without copying the lines it leaves alone.
    QList<std::pair<qsizetype, OrderProductModel>> entries;
    entries.reserve(given);
    QList<bool> set(count, false);
    std::fill(set.begin(), set.begin() + std::min(count, lines.size()), true);
    for (qsizetype i = 0; i < given; ++i) {
        const auto entry = numbered(parts.at(at + 2 + i));
        if (!entry || entry->first >= count)
            return false;
        std::optional<OrderProductModel> line =
            Json::decode<OrderProductModel>(entry->second.toByteArray());
        if (!line)
            return false;
        entries.append({entry->first, std::move(*line)});
        set[entry->first] = true;
    }
    if (set.contains(false))
        return false;
    draft = std::move(*rest);
    lines.resize(count);
    for (auto &[index, line] : entries)
        lines[index] = std::move(line);
    at = digestAt + 1;
    return true;
}
} // namespace

QString DraftFile::write(const EditorDraft &draft, const QList<QByteArray> &lineTexts) {
    if (!_size)
        return replace(draft, lineTexts);
    QFile file(_path);
    // Another program, or a hand, may have changed it since: then it is
    // replaced whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly) ||
        file.size() != *_size)
        return replace(draft, lineTexts);
    EditorDraft rest = draft;
    // Let go rather than cleared: clearing a shared list makes a new one as large.
    rest.lines = {};
    const QByteArray record = recordOf(Json::encode(rest), lineTexts);
    if (*_size - _wholeSize + record.size() > std::max(recordsAllowance, _wholeSize / 2)) {
        file.close();
        return replace(draft, lineTexts);
    }
    if (file.write(record) != record.size() || !file.flush() || !synced(file.handle())) {
        _size.reset();
        return file.errorString().isEmpty() ? QStringLiteral("the change could not be added")
                                            : file.errorString();
    }
    _lines = lineTexts;
    *_size += record.size();
    return {};
}

QString DraftFile::replace(const EditorDraft &draft, const QList<QByteArray> &lineTexts) {
    // Ended by a line break, as each record is: a record added after it
    // starts where nothing of an earlier one is.
    const QByteArray whole = draft.encodedWith(lineTexts) + '\n';
    const QString failure = PrivateFile::write(_path, whole);
    if (!failure.isEmpty()) {
        _size.reset();
        return failure;
    }
    _lines = lineTexts;
    _size = whole.size();
    _wholeSize = whole.size();
    return {};
}

QByteArray DraftFile::recordOf(const QByteArray &rest, const QList<QByteArray> &lineTexts) const {
    QList<qsizetype> given;
    qsizetype size = rest.size() + 64;
    for (qsizetype i = 0; i < lineTexts.size(); ++i) {
        if (i < _lines.size() && sameText(_lines.at(i), lineTexts.at(i)))
            continue;
        given.append(i);
        size += lineTexts.at(i).size() + 24;
    }
    QByteArray record;
    record.reserve(size);
    record += '@';
    record += QByteArray::number(lineTexts.size());
    record += ' ';
    record += QByteArray::number(given.size());
    record += '\n';
    record += rest;
    record += '\n';
    for (const qsizetype i : std::as_const(given)) {
        record += QByteArray::number(i);
        record += ' ';
        record += lineTexts.at(i);
        record += '\n';
    }
    const QByteArray digest = digestOf(record);
    record += '#';
    record += digest;
    record += '\n';
    return record;
}

std::optional<EditorDraft> DraftFile::read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largest)
        return std::nullopt;
    const QByteArray text = file.readAll();
    const QList<QByteArrayView> parts = partsOf(text);
    std::optional<EditorDraft> draft = Json::decode<EditorDraft>(parts.first().toByteArray());
    if (!draft || parts.size() == 1)
        return draft;
    QList<OrderProductModel> lines = draft->lines.toList();
    // The records follow the whole text's part, each read only when the one
    // before it was.
    qsizetype at = 1;
    while (applyRecord(parts, at, *draft, lines)) {
    }
    draft->lines = LineList(lines);
    return draft;
}
