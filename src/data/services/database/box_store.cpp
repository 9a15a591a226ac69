/*
 * Hands out one shared Box per name, made when first asked for, so holders of the same name work
 * on the same object.
 */
#include "data/services/database/box_store.h"

#include "data/services/database/box.h"

#include <QDir>

BoxStore::BoxStore(QString directory)
    : _directory(std::move(directory)) {
}

BoxStore::~BoxStore() = default;

QString BoxStore::filePathOf(const QString &boxName) const {
    // Without a directory the box gets an empty path; otherwise "A" becomes "A.box" inside it.
    if (_directory.isEmpty())
        return {};
    return QDir(_directory).filePath(boxName + QStringLiteral(".box"));
}

std::shared_ptr<Box> BoxStore::openBox(const QString &name) {
    auto &box = _boxes[name];
    if (!box)
        box = std::make_shared<Box>(name, filePathOf(name));
    return box;
}
