#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// One box of the local box store: named entries held in memory and mirrored into
// one file. Values are texts, flags, date-times, lists of texts and string-keyed
// maps of these; an invalid QVariant stands for an absent value inside a map.
//
// A change is visible to every later read at once and reaches the disk on the
// next turn of the event loop, or at once through flush(). The file is replaced
// atomically, so a crash or power cut during a write leaves the previous content.
// A file that cannot be read as a box is set aside under another name and the box
// starts empty.
class Box : public QObject {
    Q_OBJECT
public:
    // An empty `filePath` keeps the box in memory only.
    Box(QString name, QString filePath, QObject *parent = nullptr);
    ~Box() override; // writes what is still pending

    QString name() const { return _name; }
    QString filePath() const { return _filePath; }
    // Where an unreadable file was moved when the box was opened; empty when none was.
    QString setAsidePath() const { return _setAsidePath; }

    bool contains(const QString &key) const { return _entries.contains(key); }
    // The entry's value; an invalid QVariant when it is absent.
    QVariant get(const QString &key) const { return _entries.value(key); }
    QStringList keys() const { return _entries.keys(); }

    void put(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Writes pending changes now; throws VaultError when the file cannot be written.
    void flush();

private:
    void load();
    void removeStaleTemporaries();
    void setAside(const QString &reason);
    void scheduleFlush();
    void write() const;

    QString _name;
    QString _filePath;
    QString _setAsidePath;
    QVariantMap _entries;
    bool _dirty = false;
    bool _flushScheduled = false;
};
