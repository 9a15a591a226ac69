#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Everything the server knows: the company and one table of JSON rows per
// resource, in the shape of the seed file. Held in memory; with a data file,
// every change is written to it at once, atomically, and it is read back at the
// next start.
class Store {
public:
    // The tables of the seed and data files.
    static const QStringList &tables();

    // Reads a seed or data file; nothing (and `error`) when it is not one.
    static std::optional<QJsonObject> readFile(const QString &path, QString *error);

    // Takes the content of a seed or data file. False (and `error`) when a
    // table or the company is missing.
    bool load(const QJsonObject &content, QString *error);
    // Keeps the data in `path` from now on and writes it there once.
    bool keepIn(const QString &path, QString *error);
    // Writes the data file, when there is one.
    void commit() const;

    QJsonObject &company() { return _company; }
    const QJsonObject &company() const { return _company; }

    const QList<QJsonObject> &rows(const QString &table) const;
    QList<QJsonObject> &rows(const QString &table);
    // The row with this whole-number "id"; refuses (404) when there is none.
    const QJsonObject &row(const QString &table, qint64 id) const;
    std::optional<QJsonObject> find(const QString &table, qint64 id) const;
    // Users have text identifiers.
    std::optional<QJsonObject> findUser(const QString &id) const;
    // Adds a row under the next free identifier, which it returns.
    qint64 insert(const QString &table, QJsonObject row);
    // Replaces the row that has the same "id".
    void replace(const QString &table, const QJsonObject &row);
    void remove(const QString &table, qint64 id);
    // The next free identifier of a table.
    qint64 nextId(const QString &table) const;

private:
    QJsonObject content() const;

    QJsonObject _company;
    QHash<QString, QList<QJsonObject>> _tables;
    QString _dataFile;
};
