#include "server/vault/box_store.h"

#include "server/vault/box.h"

#include <QDir>

BoxStore::BoxStore(QString directory)
    : _directory(std::move(directory)) {
}

BoxStore::~BoxStore() = default;

QString BoxStore::filePathOf(const QString &boxName) const {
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
