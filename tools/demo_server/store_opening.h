#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class Store;

// How the server's store is found or begun.
struct StoreStart {
    // The database: an SQLite file (made, readable by its owner only, when
    // missing), a PostgreSQL connection (see Database), or nothing for a fresh
    // database in memory.
    QString data;
    // The PostgreSQL password, where `data` names none.
    QString databasePassword;
    // A file to fill a new database from, in the shape of the sample shop's.
    QString seed;
    // Whether a new database without `seed` gets the sample shop.
    bool demo = false;
    // The password of a new shop's administrator; nothing (and the error) when
    // none can be had.
    std::function<std::optional<QString>(QString *error)> adminPassword;
};

// The store the server starts with. A database that holds a shop is used as
// it is. An empty one is filled from the seed, else with the sample shop when
// `demo` says so, else it becomes a new shop (see NewShop), whose company code
// is then given in `newShopCode`. A data file of the earlier kind, one JSON
// document, is moved aside to "<file>.json-backup" and its content becomes the
// new database's. Nothing (and `error`) when any of it fails.
std::unique_ptr<Store> openStore(const StoreStart &start, QString *error,
                                 QString *newShopCode = nullptr);
