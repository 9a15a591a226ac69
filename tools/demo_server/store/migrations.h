#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class Database;

// The schema, as numbered steps from an empty database. A database records
// the last step it took and takes the later ones at the next start, each in a
// transaction of its own. A step, once released, never changes: a change of
// the schema is a new step. In the statements, "{seq}" stands for the row
// number column and "{sep}" for the character that keeps joined texts apart
// (see TableShape::Joined), which each database writes its own way.
struct Migration {
    int version;
    QStringList statements;
    // Run after `statements`, only on the database they name: what one of
    // them lacks or writes its own way (SQLite's full-text tables).
    QStringList onlySqlite = {};
    QStringList onlyPostgres = {};
    // Run last: what SQL cannot say, such as a change of the stored rows' JSON.
    std::function<void(Database &)> convert = {};
};

const QList<Migration> &migrations();
