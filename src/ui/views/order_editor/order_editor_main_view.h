#pragma once

#include "ui/widgets/home/order_editor/search_bar.h"

#include <QWidget>

class OrderEditor;
class QScrollArea;

namespace order_editor {

class OrderDetails;
class OrdersTable;

// The editor of both order pages, at every width: on the left (five sevenths)
// the search bar over the order lines; on the right (two sevenths) the amounts
// with Clear and Save.
class OrderEditorMainView : public QWidget {
    Q_OBJECT
public:
    OrderEditorMainView(OrderEditor *editor, SearchBar::Options searchOptions,
                        QWidget *parent = nullptr);

    SearchBar *searchBar() const { return _searchBar; }
    OrdersTable *lines() const { return _lines; }
    OrderDetails *details() const { return _details; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SearchBar *_searchBar;
    QScrollArea *_searchScroll = nullptr;
    OrdersTable *_lines;
    OrderDetails *_details;
};

} // namespace order_editor
