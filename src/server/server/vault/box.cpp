/*
 * Holds keyed entries in memory and keeps them in one JSON file. The constructor loads the file;
 * later changes mark the box dirty and queue a flush on the event loop, and the destructor flushes
 * what is still pending. A flush rewrites the whole file, not just the changed entries. A file
 * that cannot be read is moved aside and the box starts empty. With an empty path the box lives in
 * memory only.
 */
#include "server/vault/box.h"

#include "server/vault/private_file.h"
#include "server/vault/vault_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <algorithm>

// The file is a JSON object {"box": name, "version": 1, "entries": {...}}. JSON
// has no date-time, so a date-time is written as the object {"$dateTime": ISO text};
// no entry of the program uses that key.
namespace {
const QString dateTimeKey = QStringLiteral("$dateTime");
constexpr int formatVersion = 1;

QJsonValue toJson(const QVariant &value) {
    switch (value.typeId()) {
    // An invalid and a null variant both become JSON null and read back as an invalid QVariant.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QJsonValue::Null;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QDateTime:
        // This format keeps the milliseconds, which plain ISODate would drop.
        return QJsonObject{{dateTimeKey, value.toDateTime().toString(Qt::ISODateWithMs)}};
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QJsonArray array;
        // toList() also converts a QStringList, so both list types share this branch.
        for (const QVariant &item : value.toList())
            array.append(toJson(item));
        return array;
    }
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.insert(it.key(), toJson(it.value()));
        return object;
    }
    default:
        return QJsonValue::fromVariant(value);
    }
}

QVariant fromJson(const QJsonValue &json) {
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::String:
        return json.toString();
    // The number type is not kept: an int saved as 5 comes back as a double, and integers beyond
    // 2^53 can lose digits.
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::Array: {
        const QJsonArray array = json.toArray();
        // all_of is true for an empty array, so [] comes back as a QStringList, as does a variant
        // list holding only texts; ["a", 1] stays a QVariantList.
        const bool allTexts = std::all_of(array.begin(), array.end(),
                                          [](const QJsonValue &v) { return v.isString(); });
        if (allTexts) {
            QStringList texts;
            for (const QJsonValue &item : array)
                texts.append(item.toString());
            return texts;
        }
        QVariantList list;
        for (const QJsonValue &item : array)
            list.append(fromJson(item));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject object = json.toObject();
        // The size check keeps a map that has "$dateTime" beside other keys a map.
        if (object.size() == 1 && object.value(dateTimeKey).isString())
            return QDateTime::fromString(object.value(dateTimeKey).toString(), Qt::ISODateWithMs);
        QVariantMap map;
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), fromJson(it.value()));
        return map;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}
} // namespace

Box::Box(QString name, QString filePath, QObject *parent)
    : QObject(parent)
    , _name(std::move(name))
    , _filePath(std::move(filePath)) {
    load();
}

Box::~Box() {
    // An exception leaving a destructor would end the program, so a failed last write is only
    // logged.
    try {
        flush();
    } catch (const VaultError &error) {
        qCWarning(lcBox) << error.what();
    }
}

void Box::put(const QString &key, const QVariant &value) {
    _entries.insert(key, value);
    scheduleFlush();
}

void Box::remove(const QString &key) {
    // Removing a missing key changes nothing and so causes no write.
    if (_entries.remove(key) > 0)
        scheduleFlush();
}

void Box::flush() {
    if (!_dirty || _filePath.isEmpty()) {
        _dirty = false;
        return;
    }
    write();
    // Reached only when write() did not throw; after a failure the box stays dirty and the next
    // flush writes all entries again.
    _dirty = false;
}

void Box::scheduleFlush() {
    _dirty = true;
    if (_flushScheduled)
        return;
    // Without an application object a queued call may never run, so the write happens at once, and
    // its VaultError reaches the caller of put() or remove().
    if (!QCoreApplication::instance()) {
        flush();
        return;
    }
    // Several changes in one turn of the event loop give one write.
    _flushScheduled = true;
    // With this box as the context, the queued call is dropped if the box is destroyed first; the
    // destructor's flush then does the write.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so that a later change can queue a new flush even when this one
            // fails.
            _flushScheduled = false;
            try {
                flush();
            } catch (const VaultError &error) {
                // Nobody awaits this write; the entries stay pending for the next one.
                qCWarning(lcBox) << error.what();
            }
        },
        Qt::QueuedConnection);
}

void Box::write() const {
    QJsonObject entries;
    for (auto it = _entries.cbegin(); it != _entries.cend(); ++it)
        entries.insert(it.key(), toJson(it.value()));
    const QJsonObject root{
        {QStringLiteral("box"), _name},
        {QStringLiteral("version"), formatVersion},
        {QStringLiteral("entries"), entries},
    };

    const QString failure =
        PrivateFile::write(_filePath, QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!failure.isEmpty())
        throw VaultError(QStringLiteral("The box %1 could not be written to %2: %3")
                             .arg(_name, _filePath, failure)
                             .toStdString());
}

void Box::load() {
    if (_filePath.isEmpty())
        return;
    // Runs before the existence check, so leftovers are removed even when the box file itself is
    // absent.
    removeStaleTemporaries();
    if (!QFileInfo::exists(_filePath))
        return;
    QFile file(_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        setAside(file.errorString());
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Closed before a possible setAside(), since Windows can refuse to move an open file.
    file.close();
    if (parseError.error != QJsonParseError::NoError) {
        setAside(parseError.errorString());
        return;
    }
    const QJsonObject root = document.object();
    // A missing version reads as 0 and is refused, as is any number other than 1, so raising
    // formatVersion sets existing boxes aside unless they are converted here.
    if (!document.isObject() || root.value(QStringLiteral("version")).toInt() != formatVersion ||
        !root.value(QStringLiteral("entries")).isObject()) {
        setAside(QStringLiteral("not a box of this program"));
        return;
    }
    const QJsonObject entries = root.value(QStringLiteral("entries")).toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it)
        _entries.insert(it.key(), fromJson(it.value()));
}

void Box::removeStaleTemporaries() {
    // QSaveFile writes next to the box, in "<box file>.XXXXXX", and renames that
    // over the box; a program stopped in between leaves it there.
    const QFileInfo box(_filePath);
    // The wildcard below accepts any six characters; this pattern narrows them to letters and
    // digits. For "box.json", "box.json.aB3xY9" is removed and "box.json.old-01" stays. The name
    // is escaped so that its dots match only dots.
    const QRegularExpression temporary(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(box.fileName())));
    QDir folder = box.absoluteDir();
    const QStringList candidates = folder.entryList({box.fileName() + QStringLiteral(".??????")},
                                                    QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : candidates) {
        if (temporary.match(name).hasMatch() && !folder.remove(name))
            qCWarning(lcBox).noquote()
                << QStringLiteral("A stale temporary file of the box %1 could not be removed: %2")
                       .arg(_name, folder.filePath(name));
    }
}

// The path is recorded only when the move succeeded. If it failed, the unreadable file stays in
// place until the next successful write replaces it.
void Box::setAside(const QString &reason) {
    const QString target = PrivateFile::setAside(_filePath);
    if (!target.isEmpty()) {
        _setAsidePath = target;
        qCWarning(lcBox).noquote()
            << QStringLiteral("The box %1 could not be read (%2); it was moved to %3 and a new "
                              "box started")
                   .arg(_name, reason, target);
    } else {
        qCWarning(lcBox).noquote()
            << QStringLiteral("The box %1 could not be read (%2) nor moved aside; a new box "
                              "replaces it")
                   .arg(_name, reason);
    }
}
