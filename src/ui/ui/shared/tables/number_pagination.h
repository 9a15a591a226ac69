#pragma once

#include "ui/shared/pictures/line_icons.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

// The page bar under a list: first, previous, up to five numbered, next and
// last page buttons, then the page and result totals. It shows the window of
// five pages that holds the current page (1-5, 6-10, ...) and only reports
// which page was asked for; the list page navigates. A fresh bar is built for
// every loaded page. On a window of mobile width it closes up: narrower page
// buttons, and the two totals one above the other.
class NumberPagination : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> first;
        std::function<void()> last;
        std::function<void()> next;
        std::function<void()> previous;
        std::function<void(int)> page;
    };

    static constexpr int windowSize = 5;

    NumberPagination(int totalPages, int currentPage, int totalResults, bool hasNext,
                     bool hasPrevious, Actions actions, QWidget *parent = nullptr);

    // The window shows the pages rangeStart() + 1 to rangeEnd().
    int rangeStart() const { return _rangeStart; }
    int rangeEnd() const { return _rangeEnd; }

    const QList<QPushButton *> &pageButtons() const { return _pageButtons; }
    QToolButton *firstButton() const { return _first; }
    QToolButton *previousButton() const { return _previous; } // null without a previous page
    QToolButton *nextButton() const { return _next; }         // null without a next page
    QToolButton *lastButton() const { return _last; }
    QLabel *totalPagesLabel() const { return _totalPages; }
    QLabel *totalResultsLabel() const { return _totalResults; }

    // The start of the window that holds `currentPage`: the largest multiple of
    // five below it.
    static int rangeStartFor(int currentPage);
    // How many numbered buttons a window ending at `rangeEnd` shows.
    static int pageButtonCount(int totalPages, int rangeEnd);

    bool isCompact() const { return _compact; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setCompact(bool compact);
    void _rangeSet(int currentPage);
    // An arrow button, named and explained by the text of `nameKey`.
    QToolButton *iconButton(LineIcons::Shape shape, const char *nameKey,
                            const std::function<void()> &action);

    int _rangeStart = 0;
    int _rangeEnd = windowSize;
    QList<QPushButton *> _pageButtons;
    QToolButton *_first = nullptr;
    QToolButton *_previous = nullptr;
    QToolButton *_next = nullptr;
    QToolButton *_last = nullptr;
    QLabel *_totalPages = nullptr;
    QLabel *_totalResults = nullptr;
    QBoxLayout *_totals = nullptr;
    QPointer<QWidget> _window;
    bool _compact = false;
};
