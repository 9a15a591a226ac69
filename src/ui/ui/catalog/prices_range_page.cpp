/*
 * Shows the price ranges held by a PricesRangeBloc and turns the user's input into events for it.
 * A search, the deletion of one range and the deletion of the whole list each add an event. The
 * answers come back as states through the `build` listener set at the end of the constructor,
 * which refills the table or, while loading, puts the loading widget in its place. No code here
 * removes rows after a delete: the table changes only when a state arrives. The bloc is held by
 * reference, so it must outlive the page.
 */
#include "ui/catalog/prices_range_page.h"

#include "domain/catalog/prices_range_bloc.h"
#include "domain/shared/app_context.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "ui/shared/feedback/loading_widget.h"
#include "ui/shared/header/page_header.h"
#include "ui/shared/lists/delete_confirmation.h"
#include "ui/shared/lists/list_search_bar.h"
#include "ui/shared/lists/record_actions.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/navigation/router_state.h"
#include "ui/shared/tables/custom_data_table.h"

#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int cellWidth = 200;
constexpr int gap = 20;

// Quantities are written as plain decimals and do not pass through the currency formatter.
QString number(double value) {
    return FormValues::plainDecimal(value);
}

// Prices are money, discounts rates: written as everywhere else.
QString price(double value) {
    return FormatCurrency::format(value);
}

QString percent(double value) {
    return FormatCurrency::format(value, QStringLiteral("% "));
}

// Makes the column descriptions anew for each call. The delete buttons keep `bloc` by reference
// and `grants` as a copy, so a temporary may be passed for the grants but not for the bloc.
QList<TableColumn<PricesRangeModel>> columns(PricesRangeBloc &bloc, const RoutePermission &grants) {
    using Column = TableColumn<PricesRangeModel>;
    using Text = std::function<QString(const PricesRangeModel &)>;
    // Every cell shows its whole text as its tooltip.
    const auto column = [](const char *header, Text text, int narrowLine) {
        // The same function serves the cell and its tooltip, so the two cannot drift apart.
        return Column{.header = QString::fromLatin1(header),
                      .text = text,
                      .maxWidth = cellWidth,
                      .tooltip = text,
                      .narrowLine = narrowLine};
    };
    // A range whose warehouse or product the server left out still shows
    // what it knows of them.
    Column warehouse = column(
        "Warehouse",
        [](const PricesRangeModel &r) {
            // A range with warehouse id 12 but no warehouse record shows "12".
            return r.warehouse ? r.warehouse->name : QString::number(r.warehouseId);
        },
        3);
    warehouse.wraps = true;
    Column code = column(
        "Product Code",
        [](const PricesRangeModel &r) { return r.product ? r.product->code : QString(); }, 2);
    Column name = column(
        "Product",
        [](const PricesRangeModel &r) {
            // Without a product record the name says so in words, while the code column beside it
            // stays empty.
            return r.product ? r.product->name : i18n("Unknown product");
        },
        1);
    name.minLetters = 12;
    name.wraps = true;
    QList<Column> all{
        warehouse,
        code,
        name,
        column(
            "Initial Range", [](const PricesRangeModel &r) { return number(r.initialRange); }, 4),
        column(
            "Final Range", [](const PricesRangeModel &r) { return number(r.finalRange); }, 4),
        column(
            "Price", [](const PricesRangeModel &r) { return price(r.price); }, 2),
        column(
            "Discount", [](const PricesRangeModel &r) { return percent(r.discount); }, 0),
    };
    // Index 3 is the first column after warehouse, code and name, so the quantities, price and
    // discount (3 to 6) are aligned to the right. A column inserted before them shifts this start.
    // "Actions" is appended after the loop and so keeps its centred alignment.
    for (qsizetype i = 3; i < all.size(); ++i)
        all[i].alignment = Qt::AlignRight | Qt::AlignVCenter;
    all << Column{.header = QStringLiteral("Actions"),
                  .alignment = Qt::AlignCenter,
                  .maxWidth = 0,
                  .widget = [&bloc, grants](const PricesRangeModel &range, QWidget *parent) {
                      return RecordActions::row(
                          {RecordActions::remove({},
                                                 [&bloc, id = range.id] {
                                                     // The callback holds a copy of the id and not the
                                                     // `range` reference, which need not be valid any
                                                     // more when the button is pressed.
                                                     bloc.add(DeletePricesRangeEvent(
                                                         DeletePricesListRequest::one(id)));
                                                 })},
                          grants, parent);
                  }};
    return all;
}
} // namespace

// `_body` has to stay declared before `_table` and `_loading` in the class: members are
// initialised in the order of declaration, and both take it as their parent.
PricesRangePage::PricesRangePage(const AppContext &context, PricesRangeBloc &bloc,
                                 PricesImport importPrices, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _grants(context.vault)
    , _searchBar(new ListSearchBar(route, QStringLiteral("Product"), std::nullopt, this))
    , _body(new QStackedWidget(this))
    , _table(new CustomDataTable(_body))
    , _loading(new LoadingWidget(_body)) {
    // The bar searches here and now, without a change of address.
    _searchBar->setNavigate([&bloc](const QString &location) {
        // Only the "query" value of the location is used: one with query=soap starts a search for
        // "soap", and the router is not involved.
        const QString text = RouterState::fromLocation(location).queryText(QStringLiteral("query"));
        bloc.add(SearchPricesRangeEvent(PricesRangeRequest{text}));
    });
    // An empty function adds no button and leaves `_import` null, which showBody() allows for.
    if (importPrices)
        _import =
            _searchBar->addAction({.tooltip = QStringLiteral("Prices Migration"),
                                   .iconPath = QStringLiteral(":/assets/icons/file_upload.svg"),
                                   .color = ActionColors::primary(),
                                   .onPressed = [this, importPrices] { importPrices(this); },
                                   .name = QStringLiteral("importButton")},
                                  _grants);
    _deleteAll = _searchBar->addAction({.tooltip = QStringLiteral("Delete All"),
                                        .iconPath = QStringLiteral(":/assets/icons/delete.svg"),
                                        .color = ActionColors::redAccent(),
                                        .onPressed = [this] { confirmDeleteAll(); },
                                        .name = QStringLiteral("deleteAllButton")},
                                       _grants);
    _body->addWidget(_table);
    _body->addWidget(_loading);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new PageHeader(context,
                                     QStringLiteral(":/assets/icons/navigation/shopping_bag.svg"),
                                     QStringLiteral("Prices Range"), this));
    layout->addSpacing(gap);
    layout->addWidget(_searchBar);
    layout->addSpacing(gap);
    layout->addWidget(_body, 1);

    // Any state that is not LoadingProductsPrices counts as loaded and refills the table. While
    // loading, the table keeps its former rows behind the loading widget.
    const auto build = [this](const PricesRangeBloc::StatePtr &state) {
        const bool loading = dynamic_cast<const LoadingProductsPrices *>(state.get()) != nullptr;
        if (!loading)
            _table->setContent(columns(_bloc, _grants), state->model.pricesRange);
        showBody(loading);
    };
    // Draws the state the bloc already has, so that the page does not depend on a new one
    // arriving; later states come through the listener.
    build(bloc.state());
    bloc.listen(this, build);
}

// Read from the widget on display and not from a separate flag, so it cannot disagree with what
// showBody() last set.
bool PricesRangePage::isLoading() const {
    return _body->currentWidget() == _loading;
}

void PricesRangePage::showBody(bool loading) {
    // The cast gives both branches a common type; the two widget classes are otherwise unrelated
    // pointers to the conditional operator.
    _body->setCurrentWidget(loading ? static_cast<QWidget *>(_loading) : _table);
    // Blocks a second import or a deletion of the whole list until the next state that is not a
    // loading one.
    for (QToolButton *button : {_import, _deleteAll}) {
        if (button)
            button->setEnabled(!loading);
    }
}

void PricesRangePage::confirmDeleteAll() {
    // The callback below captures the bloc and not the page, so it needs only the bloc when it
    // runs, after this method has returned.
    PricesRangeBloc &bloc = _bloc;
    const DeleteConfirmation::Wording wording{.messageKey =
                                                  QStringLiteral("delete_all_prices_message"),
                                              .actionKey = QStringLiteral("Delete All")};
    // Pressing the bin only opens this dialog. The event is the one a row's delete button sends,
    // with all() in place of one(id).
    RecordDialog::openCentred(
        QStringLiteral("Delete All"),
        new DeleteConfirmation(
            QString(),
            [&bloc] { bloc.add(DeletePricesRangeEvent(DeletePricesListRequest::all())); }, wording),
        this);
}
