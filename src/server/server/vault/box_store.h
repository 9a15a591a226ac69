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

    std::shared_ptr<Box> openBox(const QString &name);
    bool isOpen(const QString &name) const { return _boxes.contains(name); }

private:
    QString _directory;
    QHash<QString, std::shared_ptr<Box>> _boxes;
};
