/*
 * Shows the lines of an order as a table, newest on top, and turns typing and button presses into
 * events for the editor's holder. Typed text is held in _edit by edited(), which starts a wait;
 * postPending() posts it when the wait ends, the field is left or another action needs it settled.
 * The editor's change signal leads back to rebuild(), which replaces the changed rows or the whole
 * table. As this replaces widgets, rebuild() notes the focus first, and the new fields and buttons
 * take it back.
 */
#include "ui/order_editor/orders_table.h"

#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "platform/bloc/bloc.h"
#include "platform/localization/localization.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "platform/time/debouncer.h"
#include "platform/validation/form_validator.h"
#include "records/shared/calculations/document_figures.h"
#include "ui/order_editor/lines_table.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/forms/input_filter_validator.h"
#include "ui/shared/keys/shortcut_table.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/app_theme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace order_editor {

namespace {
constexpr int iconSize = 20;
constexpr int fieldWidth = 64;
// These names are dynamic properties set on widgets: the line's key on fields, quantity cells and
// breakdown buttons, the field's kind on fields alone. rebuild() tells a field from a button by
// the second, and keyOf() finds the line by the first.
constexpr const char *keyLine = "orderLine";
constexpr const char *keyField = "orderLineField";
// A field of rows made before the last rebuild, on its way out: it may still
// lose the focus to its successor, which is no end of editing.
constexpr const char *keyStale = "orderLineStale";

QString stockRefusal(const OrderProductModel &line, double limit) {
    return i18n(QStringLiteral("shortcut_stock_limit"),
                {line.product.name, OrdersTable::decimalText(limit)});
}

QString money(double value) {
    return FormatCurrency::format(value);
}

// The price cut for all units of the line: a price of 10 at 15 percent for 4 units gives 10 * 15 /
// 100 * 4 = 6.
double discountTotal(const OrderProductModel &line) {
    return line.price * line.discountPercent / 100 * line.quantity;
}
} // namespace

std::optional<QString> OrdersTable::photoOf(const Row &row) {
    return row.line.product.photo;
}

QString OrdersTable::decimalText(double value) {
    return FormValues::plainDecimal(value);
}

OrdersTable::OrdersTable(OrderEditor *editor, Options options, QWidget *parent)
    : QWidget(parent)
    , _options(options)
    , _editor(editor)
    , _lines(new LinesTable(this))
    , _table(_lines->table())
    , _discountWait(new Debouncer(discountWait, this))
    , _quantityPause(new Debouncer(quantityPause, this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_lines);
    _editor->onChange(this, [this](OrderEditor::Signal signal) {
        // A line that may only fall answers a rise past its maximum with its
        // lines unchanged: its field shows the line's quantity again.
        rebuild(_options.onlyFall && signal == OrderEditor::Signal::LineChanged);
    });
    rebuild(true);
}

// edited() cancels both waits before it starts one, so at most one is pending. With none pending
// this returns the discount wait.
Debouncer *OrdersTable::pendingWait() const {
    return _quantityPause->isPending() ? _quantityPause : _discountWait;
}

const QList<OrdersTable::Row> &OrdersTable::rows() const {
    return _table->rows<Row>();
}

// Returns a copy, so it outlives a rebuild of the table's rows, or nothing when the line has left
// the table. Handlers look the row up by key because the one they were made with may be out of
// date.
std::optional<OrdersTable::Row> OrdersTable::rowOf(const Key &key) const {
    const QList<Row> &shown = rows();
    const auto found =
        std::find_if(shown.begin(), shown.end(), [&key](const Row &row) { return row.key == key; });
    if (found == shown.end())
        return std::nullopt;
    return *found;
}

void OrdersTable::noteMaximums(const QList<Row> &rows) {
    // The first row shown of a product sets its lines' maximum, once.
    if (!_options.onlyFall)
        return;
    // A maximum is not moved by later changes: a product first shown with 5 units keeps 5 after
    // its line falls to 3, so it can rise to 5 again.
    for (const Row &row : rows) {
        if (!_maximums.contains(row.line.product.id))
            _maximums.insert(row.line.product.id, row.line.quantity);
    }
}

// Stands where an editable field would be, for a line the editor reports as stored. It carries no
// line key, so keyOf() and focusLines() pass over it.
QWidget *OrdersTable::storedValue(const QString &text, const QString &name, QWidget *parent) {
    auto *value = new QLabel(text, parent);
    value->setObjectName(name);
    value->setTextFormat(Qt::PlainText);
    value->setAlignment(Qt::AlignCenter);
    value->setMinimumWidth(fieldWidth);
    value->setToolTip(i18n("stored_line_hint"));
    return value;
}

void OrdersTable::rebuild(bool force) {
    const LineList &lines = _editor->orderLines();
    // A change emits two states with the same lines.
    if (!force && _shown && _shown->sameAs(lines))
        return;

    // Which of our fields is being typed in, to give it back its focus.
    _focus.reset();
    _focusedButton.reset();
    if (QWidget *focused = window()->focusWidget();
        focused && isAncestorOf(focused) && focused->property(keyField).isValid()) {
        _focus = std::make_pair(Key(focused->property(keyLine).toULongLong()),
                                Field(focused->property(keyField).toInt()));
    } else if (focused && isAncestorOf(focused) && qobject_cast<QToolButton *>(focused)) {
        // A line's button pressed by its key keeps the keyboard for the next press.
        if (const std::optional<Key> key = keyOf(focused))
            _focusedButton = std::make_pair(*key, focused->objectName());
    }

    // The same lines in the same places: only the lines that changed are
    // shown again.
    const QList<Row> &shown = rows();
    const qsizetype count = lines.size();
    const auto samePlaces = [&] {
        if (shown.size() != count)
            return false;
        for (qsizetype i = 0; i < count; ++i) {
            if (shown.at(count - 1 - i).key != lines.idAt(i))
                return false;
        }
        return true;
    };
    if (!force && _shown && samePlaces()) {
        _shown = lines;
        QList<std::pair<int, Row>> changes;
        for (qsizetype i = 0; i < count; ++i) {
            const int index = int(count - 1 - i);
            const Row &row = shown.at(index);
            if (row.line == lines.at(i))
                continue;
            changes.append({index, Row{lines.at(i), row.key}});
            // Just the fields of the changed row are marked; the fields of the other rows stay in
            // use and must still report the end of editing.
            for (int column = 0; column < _table->model()->columnCount(); ++column) {
                if (QWidget *cell = _table->indexWidget(_table->model()->index(index, column))) {
                    for (QLineEdit *old : cell->findChildren<QLineEdit *>())
                        old->setProperty(keyStale, true);
                }
            }
        }
        _lines->update<Row>(changes, photoOf);
        noteMaximums(rows());
        return;
    }
    _shown = lines;

    QList<Row> made;
    made.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        made.prepend(Row{lines.at(i), lines.idAt(i)});
    noteMaximums(made);

    // The marks must be set before the table is filled again: an old field that loses the focus
    // while being replaced would otherwise finish the edit, and a quantity emptied for a moment
    // would be posted as 1.
    for (QLineEdit *old : _table->findChildren<QLineEdit *>())
        old->setProperty(keyStale, true);

    const QString discount = i18n("Discount");
    const auto amount = &LinesTable::amountColumn<Row>;
    QList<TableColumn<Row>> columns{
        {.header = "Item",
         .text = [](const Row &row) { return row.line.product.name; },
         .maxWidth = 200,
         .tooltip = [](const Row &row) { return row.line.product.name; },
         .minLetters = LinesTable::nameLetters,
         .wraps = true},
        {.header = "Quantity",
         .maxWidth = 0,
         .widget = [this](const Row &row, QWidget *parent) { return quantityCell(row, parent); }},
        amount(
            QStringLiteral("Unit Price"), [](const Row &row) { return money(row.line.price); },
            true),
        {.header = discount + QStringLiteral(" %"),
         .maxWidth = 0,
         .translateHeader = false,
         .widget = [this](const Row &row, QWidget *parent) { return discountCell(row, parent); }},
        amount(
            discount + QLatin1Char(' ') + i18n("Total"),
            [](const Row &row) { return money(discountTotal(row.line)); }, false),
        amount(
            QStringLiteral("Total"),
            [](const Row &row) { return money(DocumentFigures::lineNet(row.line)); }, true),
        {.header = "Actions",
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .widget = [this](const Row &row, QWidget *parent) { return actionsCell(row, parent); }},
    };
    // The replacement goes by position: index 3 is the discount column and the last is the actions
    // column, so a change in the list above must be followed here.
    if (_options.onlyFall) {
        // The billed discount is shown as it is; no line is broken down.
        columns[3] = amount(
            discount + QStringLiteral(" %"),
            [](const Row &row) {
                return FormatCurrency::format(row.line.discountPercent, QStringLiteral("% "));
            },
            false);
        columns.removeLast();
    }
    _lines->show<Row>(columns, made, photoOf);
}

FormTextField *OrdersTable::field(const Row &row, Field which, const QString &value,
                                  QWidget *parent) {
    auto *made = new FormTextField(parent);
    QLineEdit *edit = made->edit();
    edit->setObjectName(which == Field::Quantity ? QStringLiteral("quantityField")
                                                 : QStringLiteral("discountField"));
    edit->setProperty(keyLine, row.key);
    edit->setProperty(keyField, int(which));
    edit->setFixedWidth(fieldWidth);
    edit->setAlignment(Qt::AlignCenter);
    edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    const bool limited = which == Field::Quantity && limitsStock(row.line);
    InputFilterValidator::install(edit,
                                  which == Field::Discount ? FormValidator::stockValidator(100)
                                  : limited ? FormValidator::stockValidator(stockLimit(row.line))
                                            : FormValidator::inputDecimalValidator());
    // The field shows what is billed; more than the stock is marked, not hidden.
    if (limited && row.line.quantity > stockLimit(row.line)) {
        edit->setProperty("overStock", true);
        edit->setToolTip(i18n("Above the stock") + QStringLiteral(": ") +
                         decimalText(stockLimit(row.line)));
        edit->setStyleSheet(QStringLiteral("QLineEdit { color: %1; font-weight: bold; }")
                                .arg(AppTheme::css(AppTheme::active().error)));
    }
    made->setCheck([](const QString &text) { return FormValidator::amountValidator(text); });

    // A field being typed in keeps what was typed, unless the state now holds
    // another value.
    QString text = value;
    // Text is kept if it still waits to be posted, or if it means the same number as the state, so
    // that a typed 2.50 is not turned into 2.5 under the cursor. If a button has meanwhile taken a
    // posted 4 to 5, the field shows 5.
    if (_edit && _edit->key == row.key && _edit->field == which) {
        const auto typed = FormValidator::parseNumber(_edit->text);
        const auto shown = FormValidator::parseNumber(value);
        if (_edit->pending || (typed && shown && *typed == *shown))
            text = _edit->text;
    }
    edit->setText(text);

    connect(edit, &QLineEdit::textEdited, made,
            [this, row, which, made] { edited(row, which, made); });
    connect(edit, &QLineEdit::editingFinished, made, [this, row, which, edit] {
        if (edit->property(keyStale).toBool())
            return;
        if (_edit && _edit->key == row.key && _edit->field == which)
            postPending(true);
    });
    if (_focus && _focus->first == row.key && _focus->second == which) {
        // The focus waits for the event loop, when the new field has its place in the table; if
        // another rebuild deletes the field first, the call is dropped. The cursor goes to the end
        // with nothing selected, so further typing adds to the text.
        QTimer::singleShot(0, edit, [edit] {
            edit->setFocus(Qt::OtherFocusReason);
            edit->end(false);
        });
    }
    return made;
}

QWidget *OrdersTable::quantityCell(const Row &row, QWidget *parent) {
    if (_editor->isStoredLine(row.key))
        return storedValue(decimalText(row.line.quantity), QStringLiteral("storedQuantity"),
                           parent);
    auto *cell = new QWidget(parent);
    cell->setProperty(keyLine, row.key);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The key is captured rather than the row, so each press works from the line's present
    // quantity. A refusal is emitted here, while changeFocusedLine() returns it to its caller.
    const auto step = [this, key = row.key](double change) {
        if (const std::optional<QString> refusal = this->step(key, change))
            Q_EMIT stepRefused(*refusal);
    };
    QToolButton *minus =
        IconActions::button({.tooltip = "Subtract",
                             .iconPath = QStringLiteral(":/assets/icons/remove.svg"),
                             .color = ActionColors::redAccent(),
                             .onPressed = [step] { step(-1); },
                             .name = QStringLiteral("subtractButton")},
                            iconSize, cell);
    QToolButton *plus = IconActions::button({.tooltip = "Add",
                                             .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                                             .color = ActionColors::green(),
                                             .onPressed = [step] { step(1); },
                                             .name = QStringLiteral("addButton")},
                                            iconSize, cell);
    minus->setToolTip(keys::ShortcutTable::tooltip(i18n("Subtract"), keys::ShortcutId::FewerUnits));
    plus->setToolTip(keys::ShortcutTable::tooltip(i18n("Add"), keys::ShortcutId::MoreUnits));
    keepFocus(minus, row.key);
    keepFocus(plus, row.key);
    layout->addWidget(minus, 0, Qt::AlignTop);
    layout->addWidget(field(row, Field::Quantity, decimalText(row.line.quantity), cell));
    layout->addWidget(plus, 0, Qt::AlignTop);
    return cell;
}

std::optional<QString> OrdersTable::step(const Key &key, double change) {
    // "Add" stops at the stock, as the quantity field reads now.
    if (change > 0 && _edit && _edit->key == key && _edit->field == Field::Quantity) {
        const std::optional<Row> typed = rowOf(key);
        const double units = FormValidator::parseNumber(_edit->text).value_or(0);
        if (typed && limitsStock(typed->line) && units >= stockLimit(typed->line))
            return stockRefusal(typed->line, stockLimit(typed->line));
    }
    // Typed text is settled first and the row is read afterwards, so the step counts from the
    // quantity the line then has.
    postPending(true);
    const std::optional<Row> current = rowOf(key);
    if (!current)
        return i18n("shortcut_no_line");
    // Only a rise is checked: with 12 units on the line and a stock of 10, "Add" is refused while
    // "Subtract" posts 11.
    if (change > 0 && limitsStock(current->line) &&
        current->line.quantity >= stockLimit(current->line))
        return stockRefusal(current->line, stockLimit(current->line));
    postQuantity(*current, current->line.quantity + change);
    return std::nullopt;
}

// Steps, removals and typed quantities all post through here, so the maximum goes with each of
// them. Without onlyFall there is none to send.
void OrdersTable::postQuantity(const Row &row, double quantity) {
    _editor->holder().add(SetLineQuantityEvent(
        row.key, quantity,
        _options.onlyFall ? std::optional(maximumOf(row.line.product.id)) : std::nullopt));
}

// Climbs from the widget towards this table and takes the first key it meets: a field has its own,
// a step button gets its cell's. A null widget, or one with no key on the way up, gives nothing.
std::optional<OrdersTable::Key> OrdersTable::keyOf(const QWidget *widget) const {
    for (; widget && widget != this; widget = widget->parentWidget()) {
        if (widget->property(keyLine).isValid())
            return Key(widget->property(keyLine).toULongLong());
    }
    return std::nullopt;
}

// Called while the button is being built; its name must already be set, as that tells "Add" from
// "Subtract" on the same line. Like the fields, the button takes the focus once the event loop
// runs.
void OrdersTable::keepFocus(QWidget *button, const Key &key) {
    if (!_focusedButton || _focusedButton->first != key ||
        _focusedButton->second != button->objectName())
        return;
    QTimer::singleShot(0, button, [button] { button->setFocus(Qt::OtherFocusReason); });
}

// The focus chain is a ring through the whole window, hence the check that the widget is in this
// table and the stop on coming back to _table. Stored labels take no Tab focus; false means no
// line has a control to focus.
bool OrdersTable::focusLines() {
    // The first control Tab reaches in the lines: the newest line stands first.
    for (QWidget *next = _table->nextInFocusChain(); next && next != _table;
         next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) && keyOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

std::optional<QString> OrdersTable::changeFocusedLine(LineKey which) {
    const std::optional<Key> key = keyOf(QApplication::focusWidget());
    const std::optional<Row> row = key ? rowOf(*key) : std::nullopt;
    if (!row)
        return i18n("shortcut_no_line");
    switch (which) {
    // With a maximum of 3, a line at 2 may rise to 3, while one at 3 is refused.
    case LineKey::More:
        // The holder would keep a returned line at what was billed, unsaid.
        if (_options.onlyFall && row->line.quantity + 1 > maximumOf(row->line.product.id))
            return i18n(QStringLiteral("shortcut_billed_limit"),
                        {row->line.product.name, decimalText(maximumOf(row->line.product.id))});
        return step(*key, 1);
    case LineKey::Fewer:
        return step(*key, -1);
    case LineKey::Remove: {
        // Typing is settled before the removal, so no wait is left that would post the typed
        // quantity afterwards.
        postPending(true);
        const std::optional<Row> current = rowOf(*key);
        if (!current)
            return i18n("shortcut_no_line");
        // No units left: the line falls away, as a quantity of 0 typed in.
        postQuantity(*current, 0);
        // The keyboard stays in the lines once the line's buttons are gone.
        _table->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// The percent the amounts are computed with. A new order's lines keep it equal
// to their discount; a loaded order's line shows the percent the server stored
// even where its ranges gave another discount.
QWidget *OrdersTable::discountCell(const Row &row, QWidget *parent) {
    if (_editor->isStoredLine(row.key))
        return storedValue(decimalText(row.line.discountPercent), QStringLiteral("storedDiscount"),
                           parent);
    return field(row, Field::Discount, decimalText(row.line.discountPercent), parent);
}

QWidget *OrdersTable::actionsCell(const Row &row, QWidget *parent) {
    // A stored line is not broken down.
    if (_editor->isStoredLine(row.key))
        return new QWidget(parent);
    QToolButton *split = IconActions::button(
        {.tooltip = "Product Breakdown",
         .iconPath = QStringLiteral(":/assets/icons/split.svg"),
         .color = ActionColors::primary(),
         .onPressed =
             [this, key = row.key] {
                 const std::optional<Row> current = rowOf(key);
                 if (!current)
                     return;
                 // The quantity as typed, pending or not.
                 QString text = decimalText(current->line.quantity);
                 const bool typedHere =
                     _edit && _edit->key == key && _edit->field == Field::Quantity;
                 if (typedHere)
                     text = _edit->text;
                 // A text that fails the check breaks nothing down. One that yields no number
                 // counts as 1, and a single unit has nothing to split; a typed 4 goes on as 4
                 // units.
                 if (FormValidator::amountValidator(text))
                     return;
                 const double units = FormValidator::parseNumber(text).value_or(1);
                 if (units <= 1)
                     return;
                 // Cleared, so a wait still running finds nothing to post and does not set the
                 // line's quantity after the breakdown. An edit held for another field is posted
                 // first instead.
                 if (typedHere)
                     _edit->pending = false; // the breakdown takes it
                 else
                     postPending(true);
                 _editor->holder().add(BreakDownLineEvent(key, units));
             },
         .name = QStringLiteral("breakdownButton")},
        iconSize, parent);
    split->setEnabled(row.line.quantity > 1);
    split->setProperty(keyLine, row.key);
    keepFocus(split, row.key);
    return split;
}

// Runs on each change the user types. There is one _edit for the whole table, so it is replaced
// here with the newest text and the wait starts again; typing 1 and then 12 within the pause posts
// 12 alone.
void OrdersTable::edited(const Row &row, Field which, FormTextField *field) {
    const bool sameField = _edit && _edit->key == row.key && _edit->field == which;
    // Moving to another field must not lose what waits in the previous one.
    if (!sameField)
        postPending(true);
    // The check runs as the user types; a text that fails it posts nothing.
    const bool valid = field->validate();
    // An invalid text is remembered but not pending, so neither a wait nor leaving the field posts
    // it.
    _edit = Edit{row.key, which, field->text(), valid};
    cancelWaits();
    if (!valid)
        return;
    // A discount posts after a short wait; a quantity after a pause, when it is
    // complete, and whenever its field is left.
    Debouncer *wait = which == Field::Discount ? _discountWait : _quantityPause;
    // The wait posts as unfinished: a quantity that is empty or 0 stays pending until the field is
    // left.
    wait->trigger([this] { postPending(false); });
}

void OrdersTable::cancelWaits() {
    _discountWait->cancel();
    _quantityPause->cancel();
}

// `finished` is true when the field was left or another action needs the text settled, false when
// a wait ran out. With nothing pending the call does nothing, so callers need not check first.
void OrdersTable::postPending(bool finished) {
    if (!_edit || !_edit->pending)
        return;
    const std::optional<Row> row = rowOf(_edit->key);
    if (!row) {
        _edit.reset();
        return;
    }
    const QString text = _edit->text;
    // Waiting or finished makes no difference to a discount: empty gives 0 and 150 is held to 100.
    if (_edit->field == Field::Discount) {
        // Cleared before the event is added, since the state it brings may rebuild the fields,
        // which read _edit.
        _edit->pending = false;
        cancelWaits();
        // An emptied discount is no discount.
        const double percent = std::clamp(
            text.isEmpty() ? 0.0 : FormValidator::parseNumber(text).value_or(0.0), 0.0, 100.0);
        _editor->holder().add(SetLineDiscountEvent(row->key, percent));
        return;
    }
    const std::optional<double> typed = FormValidator::parseNumber(text);
    // While the field is still being typed in, only a whole, positive number
    // is posted: "0" of "0.5" or an emptied field removes nothing.
    if (!finished && !(typed && *typed > 0))
        return;
    _edit->pending = false;
    cancelWaits();
    // An emptied quantity that is finished becomes 1, not 0; a typed 0 is posted as 0 and the line
    // falls away.
    const double quantity = text.isEmpty() ? 1.0 : typed.value_or(1.0);
    if (quantity != row->line.quantity)
        postQuantity(*row, quantity);
}

} // namespace order_editor
