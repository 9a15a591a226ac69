#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class ListPage;
class QWidget;

// What every list page binding does apart from its holder's types: it rebuilds
// the list when the layout of its columns changes with the window's width.
// ListBinding (list_binding.h) is the part that knows the holder.
class ListPageBinding : public QObject {
    Q_OBJECT
public:
    // Rebuilds the rows whenever `layoutOf()` changes as the page's window is
    // resized or the page is shown in another window (for columns that only a
    // wide window shows). Call it before the first state is shown.
    void followLayout(std::function<int()> layoutOf);

protected:
    // Lives as a child of `page`; `list` is the page's ListPage.
    ListPageBinding(QWidget *page, ListPage *list);

    // Shows the current state again, rows included.
    virtual void rebuild() = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *_page;
    ListPage *_list;

private:
    void checkLayout();

    std::function<int()> _layoutOf;
    int _layout = 0;
    QPointer<QWidget> _window;
};
