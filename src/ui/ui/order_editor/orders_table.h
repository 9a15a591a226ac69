#pragma once

#include "records/drafts/editor_draft.h"
#include "records/orders/line_list.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <chrono>
#include <optional>

class CustomDataTable;
class Debouncer;
class FormTextField;
class OrderEditor;
class QToolButton;

namespace order_editor {

class LinesTable;

// The lines of the order in an order editor, newest first, where a line's
// quantity and discount are changed once its product is in the order; a line
// that bills a stored document's line as it was stored (OrderEditor::
// isStoredLine) shows them as plain text, with no control to change it. It
// changes nothing itself: every change goes to the editor's state holder as an
// event naming the line (SetLineQuantityEvent...), and the table shows the
// lines of the next state, each row standing for one line's identity.
//
// Typing is never cut short by a state: one edit at a time is pending (a
// quantity posts when its field is left, on Enter or after a pause; a discount
// after a short wait), an edit of another field first posts the pending one,
// and a field being typed in keeps its text and the keyboard focus when the
// rows are made again.
class OrdersTable : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds discountWait{500};
    static constexpr std::chrono::milliseconds quantityPause{1000};

    struct Options {
        // A stock-controlled product's line takes no more than its stock from
        // the keyboard or "Add"; a line above it shows its quantity marked.
        bool stockControl = false;
        // Lines that may only fall: each product's lines never rise above the
        // quantity its line had when the table first showed it; the discount
        // is shown, not edited, and lines are not broken down.
        bool onlyFall = false;
    };

    explicit OrdersTable(OrderEditor *editor, QWidget *parent = nullptr)
        : OrdersTable(editor, Options{}, parent) {}
    OrdersTable(OrderEditor *editor, Options options, QWidget *parent = nullptr);

    // Whether `line` is limited by its product's stock here.
    bool limitsStock(const OrderProductModel &line) const {
        return _options.stockControl && !line.product.disableStockControl;
    }
    // The most units of a line's product the stock allows here.
    static double stockLimit(const OrderProductModel &line) { return line.product.stock; }

    CustomDataTable *table() const { return _table; }

    // With onlyFall: forgets the quantities first shown, so that the lines
    // shown next set them again (another document was loaded).
    void startMaximums() { _maximums.clear(); }
    // The most units of `productId` a line may reach; 0 when none was shown.
    double maximumOf(int productId) const { return _maximums.value(productId, 0); }
    // The wait of the pending edit, which tests end with flush().
    Debouncer *pendingWait() const;

    // The number as the fields write it: 1 as "1", 2.5 as "2.5".
    static QString decimalText(double value);

    // Takes the keyboard to the newest line, at its first control; false when
    // there is no line to go to.
    bool focusLines();

    // What a key does to the line whose control has the keyboard focus.
    enum class LineKey { More, Fewer, Remove };
    // Changes the focused line as its buttons would (one unit more or fewer,
    // or no units: the line falls away) under the same rules; the reason it
    // may not, when it may not (no line has the focus, the stock or the
    // billed quantity allows no more).
    std::optional<QString> changeFocusedLine(LineKey key);

Q_SIGNALS:
    // A line's "Add" or "Subtract" was pressed and the line may not change:
    // why, to be told.
    void stepRefused(const QString &reason);

private:
    using Key = LineId;
    enum class Field { Quantity, Discount };
    struct Row {
        OrderProductModel line;
        Key key;
    };
    // The field last typed into, and whether its text still has to be posted.
    struct Edit {
        Key key;
        Field field = Field::Quantity;
        QString text;
        bool pending = false;
    };

    void rebuild(bool force = false);
    QWidget *quantityCell(const Row &row, QWidget *parent);
    QWidget *discountCell(const Row &row, QWidget *parent);
    QWidget *actionsCell(const Row &row, QWidget *parent);
    FormTextField *field(const Row &row, Field which, const QString &value, QWidget *parent);

    // "Add" and "Subtract" of the line of `key`; the reason when nothing changed.
    std::optional<QString> step(const Key &key, double change);
    // The line of `row` with `quantity` units in all.
    void postQuantity(const Row &row, double quantity);
    // The line whose cell holds `widget`.
    std::optional<Key> keyOf(const QWidget *widget) const;
    // Gives the focus back to `button` when it replaces the one that had it.
    void keepFocus(QWidget *button, const Key &key);

    void edited(const Row &row, Field which, FormTextField *field);
    // Posts the pending edit, if any; `finished` when its field was left.
    void postPending(bool finished);
    void cancelWaits();
    std::optional<Row> rowOf(const Key &key) const;
    // The rows on show, newest line first.
    const QList<Row> &rows() const;
    static std::optional<QString> photoOf(const Row &row);
    // With onlyFall: the maximums of the products first shown in `rows`.
    void noteMaximums(const QList<Row> &rows);
    // A stored line's quantity or discount, as text that says why it stays.
    static QWidget *storedValue(const QString &text, const QString &name, QWidget *parent);

    Options _options;
    OrderEditor *_editor;
    LinesTable *_lines;
    CustomDataTable *_table;
    Debouncer *_discountWait;
    Debouncer *_quantityPause;
    std::optional<LineList> _shown;
    // With onlyFall: the quantity of each product's line when first shown.
    QHash<int, double> _maximums;
    std::optional<Edit> _edit;
    // The field that had the keyboard focus when the rows were made again.
    std::optional<std::pair<Key, Field>> _focus;
    // The same for a line's button (its object name), which the keys press.
    std::optional<std::pair<Key, QString>> _focusedButton;
};

} // namespace order_editor
