/*
 * Compares the current layout number with the last one whenever the page is shown or its window is
 * resized, and calls rebuild() only when they differ. Nothing is watched until followLayout()
 * installs the filter.
 */
#include "ui/shared/lists/list_page_binding.h"

#include <QEvent>
#include <QWidget>

ListPageBinding::ListPageBinding(QWidget *page, ListPage *list)
    : QObject(page)
    , _page(page)
    , _list(list) {
}

void ListPageBinding::followLayout(std::function<int()> layoutOf) {
    _layoutOf = std::move(layoutOf);
    _layout = _layoutOf();
    _page->installEventFilter(this);
}

bool ListPageBinding::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _page && event->type() == QEvent::Show) {
        // The columns follow the window, so watch the one the page is shown in.
        if (_page->window() != _window) {
            // Null at the first show, or when the former window has been destroyed.
            if (_window)
                _window->removeEventFilter(this);
            _window = _page->window();
            if (_window != _page)
                _window->installEventFilter(this);
        }
        checkLayout();
    } else if (watched == _window && event->type() == QEvent::Resize) {
        checkLayout();
    }
    return QObject::eventFilter(watched, event);
}

void ListPageBinding::checkLayout() {
    const int layout = _layoutOf();
    if (layout == _layout)
        return;
    // Stored before rebuild(), so a check made during the rebuild compares with the new layout.
    _layout = layout;
    rebuild();
}
