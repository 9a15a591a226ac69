#include "ui/order_editor/order_editor_main_view.h"

#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/bloc/bloc.h"
#include "platform/localization/i18n.h"
#include "ui/order_editor/order_details.h"
#include "ui/order_editor/orders_buttons.h"
#include "ui/order_editor/scanner_input.h"
#include "ui/shared/connection/server_needed.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/keys/page_shortcuts.h"
#include "ui/shared/screen/host_window_watch.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/till/customer_display_observer.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace order_editor {

OrderEditorMainView::OrderEditorMainView(OrderEditor *editor, const EditorServices &services,
                                         Options options, QWidget *parent)
    : QWidget(parent)
    , _searchBar(new SearchBar(editor, services, options.search))
    , _scroll(new QScrollArea(this))
    , _body(new QWidget) {
    _lines = new OrdersTable(editor, options.lines, _body);
    new CustomerDisplayObserver(this, *editor, services.display);
    _details = new OrderDetails(editor, options.saveKey, _body);
    ServerNeeded::guard(_details->buttons()->saveButton(), services.ui.connection(),
                        [editor] { return editor->canSave(); });
    auto *searchScroll = new QScrollArea(_body);
    searchScroll->setFrameShape(QFrame::NoFrame);
    searchScroll->setWidgetResizable(true);
    searchScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    searchScroll->setFocusPolicy(Qt::NoFocus); // Tab stops at the controls inside
    searchScroll->setWidget(_searchBar);
    searchScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The bar grows when a client is chosen; its scroll area then asks for the
    // room again, so the seller row stays in view.
    _searchBar->installEventFilter(this);
    _searchScroll = searchScroll;
    _searchScroll->installEventFilter(this);

    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(20);
    left->addWidget(searchScroll);
    left->addWidget(_lines, 1);

    _row = new QBoxLayout(QBoxLayout::LeftToRight, _body);
    _row->setSpacing(0);
    _row->addLayout(left, 5);
    _row->addWidget(_details, 2);

    _scroll->setObjectName(QStringLiteral("editorScroll"));
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scroll->setFocusPolicy(Qt::NoFocus);
    _scroll->setWidget(_body);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(_scroll);

    _details->widget()->installEventFilter(this);
    // Tab from the product code field goes on to the lines, where the code's
    // line is changed, not through the rest of the bar.
    _searchBar->productField()->edit()->installEventFilter(this);
    // An editor that takes products by code takes them from a scanner too,
    // whatever control has the focus.
    if (options.search.productRow) {
        auto *scanner = new ScannerInput(this);
        connect(scanner, &ScannerInput::scanned, this, [editor](const QString &code) {
            editor->holder().add(ScanOrderProductEvent(code));
        });
    }
    arrange(false);
    new HostWindowWatch(this, [this] { arrange(ScreenUtilities::isNarrow(this)); });
    bindKeys(services.ui, options.saveShortcut);
}

void OrderEditorMainView::bindKeys(UIBloc &ui, keys::ShortcutId save) {
    using keys::PageShortcuts;
    using keys::ShortcutId;
    // An editor whose lines come from another document has no product code row.
    if (!_searchBar->productField()->isHidden())
        PageShortcuts::focusing(this, ShortcutId::ProductSearch, _searchBar->productField()->edit(),
                                ui);
    PageShortcuts::bind(this, ShortcutId::Lines, [this, &ui] {
        if (!_lines->focusLines())
            ui.add(MessageEvent(i18n("shortcut_lines_empty")));
    });
    PageShortcuts::focusing(this, ShortcutId::Client, _searchBar->clientField()->edit(), ui);
    PageShortcuts::pressing(this, ShortcutId::Seller, _searchBar->addSellerButton(), ui);
    PageShortcuts::pressing(this, save, _details->buttons()->saveButton(), ui);
    // The line keys act where the focus is in the lines, on the focused line; a
    // text field there keeps them (+, − and Del edit its text).
    const auto lineKey = [this, &ui](OrdersTable::LineKey key) {
        if (const std::optional<QString> refusal = _lines->changeFocusedLine(key))
            ui.add(MessageEvent(*refusal));
    };
    // A press of a line's button is never a silent no-op either.
    connect(_lines, &OrdersTable::stepRefused, this,
            [&ui](const QString &refusal) { ui.add(MessageEvent(refusal)); });
    PageShortcuts::bind(
        _lines, ShortcutId::MoreUnits, [lineKey] { lineKey(OrdersTable::LineKey::More); },
        Qt::WidgetWithChildrenShortcut);
    PageShortcuts::bind(
        _lines, ShortcutId::FewerUnits, [lineKey] { lineKey(OrdersTable::LineKey::Fewer); },
        Qt::WidgetWithChildrenShortcut);
    PageShortcuts::bind(
        _lines, ShortcutId::RemoveLine, [lineKey] { lineKey(OrdersTable::LineKey::Remove); },
        Qt::WidgetWithChildrenShortcut);
}

void OrderEditorMainView::arrange(bool oneColumn) {
    if (_arranged && oneColumn == _oneColumn)
        return;
    _arranged = true;
    _oneColumn = oneColumn;
    if (oneColumn) {
        // The column is as tall as its parts want and scrolls as a whole; the
        // amounts and the buttons show in full under the lines.
        _row->setDirection(QBoxLayout::TopToBottom);
        _row->setContentsMargins(10, 0, 10, 20);
        _row->setSpacing(20);
        _row->setStretch(0, 0);
        _row->setStretch(1, 0);
        _lines->setMinimumHeight(narrowLinesHeight);
        _details->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        _body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    } else {
        // Each side fills the height and scrolls on its own.
        _row->setDirection(QBoxLayout::LeftToRight);
        _row->setContentsMargins(20, 0, 0, 20);
        _row->setSpacing(0);
        _row->setStretch(0, 5);
        _row->setStretch(1, 2);
        _lines->setMinimumHeight(0);
        _details->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        _body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    fitDetails();
}

// The client panel's lines wrap in a narrow column, which makes the bar taller
// than its size hint says: its area takes the height the bar needs at its width,
// so the seller row is never scrolled out of view.
void OrderEditorMainView::fitSearchBar() {
    const int width = _searchScroll->viewport()->width();
    if (width <= 0 || !_searchBar->hasHeightForWidth())
        return;
    const int needed = _searchBar->heightForWidth(width) + 2 * _searchScroll->frameWidth();
    if (needed != _searchScroll->minimumHeight())
        _searchScroll->setMinimumHeight(needed);
}

void OrderEditorMainView::fitDetails() {
    const QWidget *content = _details->widget();
    const int frames = 2 * _details->frameWidth();
    _details->setMinimumHeight(_oneColumn ? content->sizeHint().height() + frames : 0);
    // Beside the lines the column is never narrower than the amounts card and
    // the buttons with their margins (and room for its scroll bar), so none is
    // cut at the window's right edge; the lines give way instead.
    const int bar = _oneColumn ? 0 : _details->verticalScrollBar()->sizeHint().width();
    _details->setMinimumWidth(content->minimumSizeHint().width() + frames + bar);
}

bool OrderEditorMainView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _searchBar->productField()->edit() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && _lines->focusLines())
            return true;
    }
    if (event->type() == QEvent::LayoutRequest) {
        // The amounts grow (the taxes opened): in one column they show whole.
        if (watched == _details->widget())
            fitDetails();
        // The bar grows (a client was chosen): its area asks for the room again.
        if (watched == _searchBar) {
            _searchScroll->updateGeometry();
            fitSearchBar();
        }
    }
    if (watched == _searchScroll && event->type() == QEvent::Resize)
        fitSearchBar();
    return QWidget::eventFilter(watched, event);
}

} // namespace order_editor
