#pragma once

#include <QHash>
#include <QString>

#include <memory>

class Box;

// The local box store: one directory holding one file per box. Opening a box that
// is already open gives the same box, so every user of a name shares its entries.
class BoxStore {
public:
    // An empty `directory` keeps every box in memory only.
    explicit BoxStore(QString directory);
    ~BoxStore();

    QString directory() const { return _directory; }
    QString filePathOf(const QString &boxName) const;

    // Takes the file of the box `name` from `oldDirectory` into this store's
    // folder, before the box is opened: the old file goes only once the new one
    // is written and read back the same. Where this store already has the box,
    // it is kept and the old file goes only if it is the same. False, with the
    // old file left as it was, where the move could not be made.
    bool moveIn(const QString &name, const QString &oldDirectory);

    std::shared_ptr<Box> openBox(const QString &name);
    bool isOpen(const QString &name) const { return _boxes.contains(name); }

private:
    QString _directory;
    QHash<QString, std::shared_ptr<Box>> _boxes;
};
