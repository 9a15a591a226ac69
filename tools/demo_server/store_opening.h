#pragma once

#include <QString>

#include <memory>

class Store;

// The store the server starts with. `data` names the database: an SQLite
// file (made when missing), a PostgreSQL connection (see Database), or
// nothing for a fresh database in memory. An empty database is filled from
// `seed` (the sample shop when it is empty). A data file of the earlier kind,
// one JSON document, is moved aside to "<file>.json-backup" and its content
// becomes the new database's. Nothing (and `error`) when any of it fails.
std::unique_ptr<Store> openStore(const QString &data, const QString &seed, QString *error);
