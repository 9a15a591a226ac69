#pragma once

#include "ui/shared/themes/app_wide_filter.h"

// Qt 6.4's style sheet style keeps a cache entry for each scroll area's
// viewport it paints the background of, keyed by the viewport's address, and
// nothing removes it when the viewport goes: pages made anew at each visit
// grew the heap by kilobytes an order. The style marks a viewport to be painted
// that way (Qt::WA_StyledBackground) when the sheet gives its scroll area a
// background or a border, and then paints nothing on it when the area has a
// background of its own, as every scroll area under the program's sheets has.
// A viewport is shown unmarked: the area's background shows through it as
// before, and the style is never asked about it.
class PlainViewports : public AppWideFilter<PlainViewports> {
    Q_OBJECT
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
