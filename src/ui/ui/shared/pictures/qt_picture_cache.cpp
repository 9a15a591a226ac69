/*
 * Sets Qt's pixmap cache limit to zero and empties the cache.
 */
#include "ui/shared/pictures/qt_picture_cache.h"

#include <QPixmapCache>

namespace QtPictureCache {

void bypass() {
    QPixmapCache::setCacheLimit(0);
    QPixmapCache::clear();
}

} // namespace QtPictureCache
