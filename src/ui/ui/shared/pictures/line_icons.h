#pragma once

#include <QColor>
#include <QIcon>

// The few line icons of the shared view components (chevrons and page
// arrows), drawn in a given colour so they follow the theme.
class LineIcons {
public:
    enum class Shape {
        ChevronLeft,
        ChevronRight,
        ExpandMore, // one chevron pointing down
        ExpandLess, // one chevron pointing up
        UnfoldMore, // a chevron up over a chevron down
        FirstPage,  // a bar and a chevron pointing left
        LastPage,   // a chevron pointing right and a bar
    };

    static QIcon icon(Shape shape, const QColor &color);
};
