#pragma once

// Qt's process-wide picture cache (QPixmapCache) is given no room. Qt 6.4
// keeps the text key of every picture ever put in it, also after the picture
// itself is dropped (by its size limit or by clear()), and the style keys the
// controls it draws by their widget's palette, which every widget of a page
// made anew has its own of: a day of orders grew the heap by kilobytes an order
// whatever the limit. Without room nothing is put in and controls are drawn
// as they are painted; the program's own pictures have their own cache
// (SvgPictures).
namespace QtPictureCache {
void bypass();
} // namespace QtPictureCache
