#pragma once

#include "domain/order_editor/order_editor.h"

#include <QWidget>

#include <chrono>
#include <functional>

class CustomDataTable;
class Debouncer;
class FormTextField;
class PaginationMetadataModel;
class QStackedLayout;

namespace order_editor {

// The search field at the top of the editor's pop-ups (clients, products): hint
// "Search", the keyboard focus when the pop-up opens, a small progress ring while
// the pop-up's kind of search runs, and the search 700 ms after the last change,
// with the field's text at that moment, empty or not. Closing the pop-up drops
// a pending search.
class PopupSearchField : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds wait{700};

    PopupSearchField(OrderEditor *editor, OrderEditor::Signal running,
                     std::function<void(const QString &text)> search, QWidget *parent = nullptr);
    // The same for a search whose running state is one editor's own: `running`
    // tells, at each state the editor emits, whether it is that one.
    PopupSearchField(OrderEditor *editor, std::function<bool(OrderEditor::Signal)> running,
                     std::function<void(const QString &text)> search, QWidget *parent = nullptr);

    // The field of the product pop-ups: a new text keeps the sort of the list
    // they show (`shown`).
    static PopupSearchField *forProducts(OrderEditor *editor,
                                         std::function<PaginationMetadataModel()> shown,
                                         QWidget *parent);

    // Lays `owner` out as this field over either `empty` (index 0 of the
    // stack returned) or `content` (index 1).
    QStackedLayout *layOut(QWidget *owner, QWidget *empty, QWidget *content);

    // Makes `table` the pop-up's list for the keyboard: while the user types
    // here, Up and Down move its current row and Enter taps that row.
    void steer(CustomDataTable *table);

    FormTextField *field() const { return _field; }
    QString text() const;
    Debouncer *pendingSearch() const { return _wait; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FormTextField *_field;
    Debouncer *_wait;
    CustomDataTable *_steered = nullptr;
    bool _focused = false;
};

} // namespace order_editor
