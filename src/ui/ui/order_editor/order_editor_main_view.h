#pragma once

#include "ui/order_editor/orders_table.h"
#include "ui/order_editor/search_bar.h"
#include "ui/shared/keys/shortcut_table.h"

#include <QWidget>

class OrderEditor;
class QBoxLayout;
class QScrollArea;
class UIBloc;

namespace order_editor {

class OrderDetails;
class OrdersTable;

// The editor of both order pages. On a window of tablet width or wider: on the
// left (five sevenths) the search bar over the order lines; on the right (two
// sevenths) the amounts with Clear and Save. On a narrower window one column
// that scrolls as a whole: the search bar, the lines, then the amounts with
// Clear and Save, each as wide as the window. The keys of the shortcut table
// act on it while it shows with no dialog over it.
class OrderEditorMainView : public QWidget {
    Q_OBJECT
public:
    // The least height of the lines in the one-column arrangement: a few rows.
    static constexpr int narrowLinesHeight = 300;

    struct Options {
        SearchBar::Options search{};
        OrdersTable::Options lines{};
        // The caption of the save button.
        QString saveKey = QStringLiteral("Save");
        // The shortcut that presses it: Save, or Pay where it pays.
        keys::ShortcutId saveShortcut = keys::ShortcutId::Save;
    };

    OrderEditorMainView(OrderEditor *editor, const EditorServices &services,
                        SearchBar::Options searchOptions, QWidget *parent = nullptr)
        : OrderEditorMainView(editor, services, Options{.search = std::move(searchOptions)},
                              parent) {}
    OrderEditorMainView(OrderEditor *editor, const EditorServices &services, Options options,
                        QWidget *parent = nullptr);

    SearchBar *searchBar() const { return _searchBar; }
    OrdersTable *lines() const { return _lines; }
    OrderDetails *details() const { return _details; }
    bool isOneColumn() const { return _oneColumn; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange(bool oneColumn);
    // The editor's keys of the shortcut table: the fields, "Add seller", the
    // save button and the focused line's keys.
    void bindKeys(UIBloc &ui, keys::ShortcutId save);
    // In one column the amounts and buttons are never cut: the column scrolls.
    void fitDetails();
    void fitSearchBar();

    SearchBar *_searchBar;
    QScrollArea *_searchScroll = nullptr;
    OrdersTable *_lines;
    OrderDetails *_details;
    QScrollArea *_scroll;
    QWidget *_body;
    QBoxLayout *_row;
    bool _oneColumn = false;
    bool _arranged = false;
};

} // namespace order_editor
