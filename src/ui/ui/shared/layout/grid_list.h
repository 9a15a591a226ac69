#pragma once

#include <QString>

class QFrame;
class QLabel;
class QScrollArea;
class QStackedLayout;
class QWidget;

// The body of a page that lists records in a grid of its own (the roles, the
// users' lists): the grid, scrolled, or the loading indicator in its place
// while the holder works; with the grid's bold header cells, its dividers and
// its name cells.
class GridList {
public:
    // Fills `page`, whose children the scroll area and the indicator become.
    explicit GridList(QWidget *page);

    bool isLoading() const;
    void showLoading();
    // Shows `grid` scrolled, in place of the one shown before.
    void show(QWidget *grid);

    // A bold, centred header cell of the translated `key`.
    static QLabel *headerLabel(const QString &key, QWidget *parent);
    // A thin line across the grid.
    static QFrame *divider(QWidget *parent);
    // A centred name, wrapped, as stored: never markup.
    static QLabel *nameLabel(const QString &name, QWidget *parent);

private:
    QStackedLayout *_stack;
    QWidget *_loading;
    QScrollArea *_scroll;
};
