#include "ui/order_editor/search_bar.h"

#include "domain/account/auth_bloc.h"
#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "domain/sellers/sellers_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/bloc/bloc.h"
#include "platform/localization/localization.h"
#include "platform/time/debouncer.h"
#include "platform/validation/form_validator.h"
#include "ui/order_editor/client_info.h"
#include "ui/order_editor/order_seller_dialog.h"
#include "ui/order_editor/order_sellers.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/keys/shortcut_table.h"
#include "ui/shared/layout/reading_order.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/themed_icon.h"
#include "ui/shared/screen/screen_utilities.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace order_editor {

namespace {
constexpr int iconSize = 24;
const QColor grey(0x9E, 0x9E, 0x9E);

QWidget *row(QWidget *parent, const QList<QWidget *> &widgets, int stretchAt) {
    auto *made = new QWidget(parent);
    auto *layout = new QHBoxLayout(made);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (int i = 0; i < widgets.size(); ++i)
        layout->addWidget(widgets.at(i), i == stretchAt ? 1 : 0, Qt::AlignTop);
    return made;
}

QToolButton *searchButton(std::function<void()> onPressed, const QString &name, QWidget *parent) {
    return IconActions::button({.tooltip = "Search",
                                .iconPath = QStringLiteral(":/assets/icons/search.svg"),
                                .color = grey,
                                .onPressed = std::move(onPressed),
                                .name = name},
                               iconSize, parent);
}
} // namespace

SearchBar::SearchBar(OrderEditor *editor, const EditorServices &services, Options options,
                     QWidget *parent)
    : QWidget(parent)
    , _editor(editor)
    , _services(services)
    , _options(std::move(options))
    , _client(new FormTextField(this))
    , _product(new FormTextField(this))
    , _clientSearch(new Debouncer(clientWait, this))
    , _info(new ClientInfo(editor, _options.clientInfo, this))
    , _sellers(new OrderSellers(editor, this))
    , _grid(new QGridLayout(this)) {
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setHorizontalSpacing(20);
    _grid->setVerticalSpacing(10);
    auto *rows = new QWidget(this);
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(clientRow());
    if (_options.productRow)
        column->addWidget(productRow());
    else
        _product->hide();
    if (_options.orderSearch)
        column->addWidget(orderRow());
    column->addWidget(sellerRow());
    // The fields were made before the buttons beside them.
    ReadingOrder::apply(rows);
    _grid->addWidget(rows, 0, 0);
    arrange();

    _client->edit()->setText(_options.clientText.value_or(QString()));
    _product->edit()->setText(_options.productText.value_or(QString()));
    scheduleClientSearch();
    if (_options.productRow)
        searchProduct();

    _editor->onChange(this, [this](OrderEditor::Signal signal) { react(int(signal)); });
    _services.sellers.lookUpLabels(this, _services.ui, [this](const SellerLabels &labels) {
        _labels = labels;
        showLabels();
    });
    showLabels();
}

QWidget *SearchBar::clientRow() {
    _client->edit()->setObjectName(QStringLiteral("clientField"));
    _client->edit()->setPlaceholderText(i18n("Identification"));
    _client->edit()->setAccessibleName(i18n("Identification"));
    connect(_client->edit(), &QLineEdit::textEdited, this, &SearchBar::scheduleClientSearch);
    QToolButton *search = searchButton(
        [this] {
            _clientSearch->cancel();
            _editor->holder().add(
                SearchOrderClientEvent(_client->text(), _options.clientButtonCompleteList));
        },
        QStringLiteral("clientSearchButton"), this);
    QWidget *create;
    if (_editor->createsClients()) {
        create = IconActions::button({.tooltip = "Create Client",
                                      .iconPath = QStringLiteral(":/assets/icons/add.svg"),
                                      .color = ActionColors::green(),
                                      .onPressed = [this] { createClient(); },
                                      .name = QStringLiteral("createClientButton")},
                                     iconSize, this);
    } else {
        // As wide as a button, so that the fields line up.
        create = new QWidget(this);
        create->setFixedWidth(search->sizeHint().width());
    }
    return row(this,
               {new ThemedIcon(QStringLiteral(":/assets/icons/navigation/people.svg"), iconSize),
                _client, search, create},
               1);
}

QWidget *SearchBar::productRow() {
    _product->edit()->setObjectName(QStringLiteral("productField"));
    _product->edit()->setPlaceholderText(i18n("Product Code"));
    _product->edit()->setAccessibleName(i18n("Product Code"));
    _product->edit()->installEventFilter(this);
    QToolButton *search = searchButton(
        [this] { _editor->holder().add(SearchOrderProductEvent(_product->text(), true)); },
        QStringLiteral("productSearchButton"), this);
    _productSearchButton = search;
    // Presses anywhere in the program, for the click-elsewhere rule.
    qApp->installEventFilter(this);
    // As wide as a button, so that both fields line up.
    auto *spacer = new QWidget(this);
    spacer->setFixedWidth(search->sizeHint().width());
    return row(
        this,
        {new ThemedIcon(QStringLiteral(":/assets/icons/navigation/assignment.svg"), iconSize),
         _product, search, spacer},
        1);
}

QWidget *SearchBar::orderRow() {
    _order = new FormTextField(this);
    _order->edit()->setObjectName(QStringLiteral("orderField"));
    _order->edit()->setPlaceholderText(i18n(_options.orderHint));
    _order->edit()->setAccessibleName(i18n(_options.orderHint));
    // Its one hit brings the document's lines: searched on Enter, never on a
    // pause in typing.
    connect(_order->edit(), &QLineEdit::returnPressed, this, [this] {
        if (!_order->text().isEmpty())
            _options.orderSearch(_order->text());
    });
    QToolButton *search =
        searchButton([this] { searchClientOrders(); }, QStringLiteral("orderSearchButton"), this);
    auto *spacer = new QWidget(this);
    spacer->setFixedWidth(search->sizeHint().width());
    return row(this, {new ThemedIcon(_options.orderIcon, iconSize), _order, search, spacer}, 1);
}

// The button lists the chosen client's orders, whatever the field holds;
// without a client it searches what was typed, as Enter does.
void SearchBar::searchClientOrders() {
    const ClientModel &client = _editor->orderClient();
    const QString searched = client.ruc.isEmpty() ? _order->text() : client.ruc;
    if (searched.isEmpty() && _options.orderButtonNeedsClient) {
        _services.ui.add(ErrorEvent(i18n("order_search_needs")));
        return;
    }
    _options.orderSearch(searched);
}

QWidget *SearchBar::sellerRow() {
    _addSeller = IconActions::button(
        {.tooltip = "Add",
         .iconPath = QStringLiteral(":/assets/icons/add.svg"),
         .color = ActionColors::green(),
         .onPressed = [this] { OrderSellerDialog::open(this, _editor, _services); },
         .name = QStringLiteral("addSellerButton")},
        iconSize, this);
    auto *labels = new QLabel(this);
    labels->setObjectName(QStringLiteral("sellerLabels"));
    // The chips go under the labels, across the bar: beside them a seller's
    // name had room for a few letters.
    auto *made = new QWidget(this);
    auto *column = new QVBoxLayout(made);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(row(this, {_addSeller, labels}, 1));
    auto *chips = new QHBoxLayout;
    chips->addSpacing(_addSeller->sizeHint().width() + 8);
    chips->addWidget(_sellers, 1);
    column->addLayout(chips);
    return made;
}

void SearchBar::showLabels() {
    const QString joined = i18n(_labels.first) + QStringLiteral(" / ") + i18n(_labels.second);
    if (auto *labels = findChild<QLabel *>(QStringLiteral("sellerLabels")))
        labels->setText(_labels.first.isEmpty() ? QString() : joined);
    _addSeller->setToolTip(keys::ShortcutTable::tooltip(i18n("Add") + QLatin1Char(' ') + joined,
                                                        keys::ShortcutId::Seller));
    _addSeller->setEnabled(!_options.limitSellers || _editor->acceptsSeller());
}

void SearchBar::scheduleClientSearch() {
    _clientSearch->trigger([this] {
        if (!_client->text().isEmpty())
            _editor->holder().add(SearchOrderClientEvent(_client->text()));
    });
}

void SearchBar::searchProduct() {
    if (!_product->text().isEmpty())
        _editor->holder().add(SearchOrderProductEvent(_product->text()));
}

std::optional<QString> SearchBar::identificationIn(const QString &text,
                                                   const CurrentUserData &user) {
    const QString country = user.get().user.company.country;
    const QString type = FormValidator::identificationTypes(text, country);
    if (type == QLatin1String("cc") || type == QLatin1String("ruc"))
        return text;
    return std::nullopt;
}

void SearchBar::createClient() {
    std::optional<QString> identification;
    if (_options.passIdentification)
        identification = identificationIn(_client->text(), _services.user);
    _editor->holder().add(ShowAddClientEvent(identification));
}

void SearchBar::react(int value) {
    const auto signal = OrderEditor::Signal(value);
    _client->setBusy(signal == OrderEditor::Signal::ClientLoading);
    _product->setBusy(signal == OrderEditor::Signal::ProductLoading);
    if (_order)
        _order->setBusy(_options.searchingOrders && _options.searchingOrders());
    if (signal == OrderEditor::Signal::ClientChosen)
        _client->edit()->clear();
    if (signal == OrderEditor::Signal::LineChanged)
        _product->edit()->clear();
    _addSeller->setEnabled(!_options.limitSellers || _editor->acceptsSeller());
}

void SearchBar::arrange() {
    const bool narrow = ScreenUtilities::isMobile(this) || ScreenUtilities::isSmallTablet(this);
    _grid->removeWidget(_info);
    if (narrow && _options.clientInfoBelow) {
        _grid->addWidget(_info, 1, 0);
        _grid->setColumnStretch(1, 0);
    } else {
        _grid->addWidget(_info, 0, 1, Qt::AlignTop);
        _grid->setColumnStretch(0, _options.rowShares);
        _grid->setColumnStretch(1, ScreenUtilities::isDesktop(this) ? 2 : 1);
    }
    _info->setVisible(!narrow || _options.clientInfoBelow);
}

void SearchBar::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    arrange();
    if (_options.productRow && _options.focusProduct && !_focused) {
        _focused = true;
        _product->edit()->setFocus(Qt::OtherFocusReason);
    }
}

void SearchBar::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    arrange();
}

void SearchBar::pressedElsewhere(QWidget *target) {
    // The bar's own search button still searches for what was typed.
    if (target == _product->edit() || _product->isAncestorOf(target) ||
        target == _productSearchButton || target->window() != window())
        return;
    // A code typed and not searched is dropped when the cashier turns elsewhere.
    _product->edit()->clear();
    const bool field = qobject_cast<QLineEdit *>(target) ||
                       qobject_cast<QAbstractSpinBox *>(target) ||
                       qobject_cast<QTextEdit *>(target->parentWidget()) ||
                       qobject_cast<QPlainTextEdit *>(target->parentWidget());
    if (field)
        return;
    // The scanner keeps typing into the product code field, once the press has
    // ended: a button that lost the focus before its release would not click.
    _focusAfterRelease = true;
}

bool SearchBar::eventFilter(QObject *watched, QEvent *event) {
    // A press moves the focus before it reaches any widget: a press on one that
    // takes the focus is seen as the field's loss of it first.
    if (watched == _product->edit() && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
        _pressTookFocus = true;
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        (_product->edit()->hasFocus() || std::exchange(_pressTookFocus, false)))
        pressedElsewhere(static_cast<QWidget *>(watched));
    // The release reaches its widget after this filter: the focus comes back
    // once the widget has had it.
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(_focusAfterRelease, false))
        QTimer::singleShot(0, _product->edit(),
                           [edit = _product->edit()] { edit->setFocus(Qt::OtherFocusReason); });
    // Enter in the product code field searches what was typed, and keeps the
    // focus there for the next code.
    if (watched == _product->edit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            searchProduct();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace order_editor
