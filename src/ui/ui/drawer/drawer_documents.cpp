/*
 * Shows one loaded day's documents in a table with a page bar beneath, and turns clicks on either
 * into load requests. The constructor copies the state model, and the sort and page callbacks read
 * that copy to build a DrawerBalanceRequest, which goes to the bloc as a GetDrawerBalanceEvent.
 * The day and the filters in force travel with each of these requests, so a sort or a page change
 * stays within the same selection.
 */
#include "ui/drawer/drawer_documents.h"

#include "domain/drawer/drawer_balance_bloc.h"
#include "platform/localization/i18n.h"
#include "platform/text/form_values.h"
#include "platform/text/format_currency.h"
#include "records/shared/server_value_text.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/tables/number_pagination.h"
#include "ui/shared/tables/scroll_strip.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

namespace {
const QString typeColumn = QStringLiteral("type");
const QString paymentColumn = QStringLiteral("paymentType");
constexpr int lineHeight = 22;

// A document without a payment list counts as one with an empty list, so the cells and the row
// height can loop and count without checking.
QList<PaymentModel> paymentsOf(const InvoiceHeaderModel &document) {
    return document.payments.value_or(QList<PaymentModel>{});
}

// A cell of one line per payment.
QWidget *linesCell(const QStringList &lines, Qt::Alignment alignment, QWidget *parent) {
    auto *cell = new QLabel(lines.join(QLatin1Char('\n')), parent);
    // QLabel guesses the format by default and would render text that resembles HTML as markup.
    cell->setTextFormat(Qt::PlainText);
    cell->setAlignment(alignment | Qt::AlignVCenter);
    cell->setContentsMargins(8, 4, 8, 4);
    return cell;
}

// An empty direction becomes an unset field, so the request carries no order rather than an empty
// one.
std::optional<QString> orNull(const QString &text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}
} // namespace

// A negative due selects the total. With a total of 15, 20 paid and a due of -5 the line shows 15;
// with a due of 0 it shows the 20 paid. A missing due counts as 0, and a missing paid value shows
// as 0.
double DrawerDocuments::shownAmount(const PaymentModel &payment) {
    if (payment.due.value_or(0) < 0)
        return payment.total;
    return payment.valuePaid.value_or(0);
}

DrawerDocuments::DrawerDocuments(DrawerBalanceBloc &bloc, const DrawerBalanceStateModel &model,
                                 ChosenUser chosenUser, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc)
    , _model(model)
    , _chosenUser(std::move(chosenUser)) {
    setObjectName(QStringLiteral("DrawerDocuments"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // On a day without documents the widget hides and the constructor ends here, so table() and
    // pagination() stay null and callers must check them.
    if (model.documents.isEmpty()) {
        hide();
        return;
    }
    _table = new CustomDataTable(this);
    _table->setObjectName(QStringLiteral("drawerDocumentsTable"));
    _table->setTakesFocusWhenShown(false);
    _table->setPinsLastColumn(false);
    // The two columns with a sortKey are the sortable ones. Their keys are the names that
    // sortRequest() compares, so a key changed here must change there too.
    const QList<TableColumn<InvoiceHeaderModel>> columns{
        {.header = QStringLiteral("Document_Number"),
         .text = [](const InvoiceHeaderModel &d) { return d.invoiceNumber; },
         .minLetters = 12},
        {.header = QStringLiteral("Date"),
         .text =
             [](const InvoiceHeaderModel &d) { return FormValues::dayMonthYearText(d.createdAt); }},
        {.header = QStringLiteral("Type"),
         .text = [](const InvoiceHeaderModel &d) { return i18n(d.type); },
         .sortKey = typeColumn},
        {.header = QStringLiteral("Client_Key"),
         .text = [](const InvoiceHeaderModel &d) { return d.client ? d.client->ruc : QString(); }},
        {.header = QStringLiteral("Client Name"),
         .text = [](const InvoiceHeaderModel &d) { return d.client ? d.client->name : QString(); },
         .minLetters = 12,
         .wraps = true},
        {.header = QStringLiteral("Payment type"),
         .sortKey = paymentColumn,
         .widget =
             [](const InvoiceHeaderModel &d, QWidget *parent) {
                 QStringList lines;
                 for (const PaymentModel &payment : paymentsOf(d))
                     lines << ServerValueText::paymentType(payment.paymentType.value_or(QString()));
                 return linesCell(lines, Qt::AlignLeft, parent);
             }},
        {.header = QStringLiteral("Value"),
         .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .widget =
             [](const InvoiceHeaderModel &d, QWidget *parent) {
                 QStringList lines;
                 for (const PaymentModel &payment : paymentsOf(d))
                     lines << FormatCurrency::format(shownAmount(payment));
                 return linesCell(lines, Qt::AlignRight, parent);
             }},
    };
    // Starting at 1 leaves room for one line even when no document has payments.
    qsizetype mostPayments = 1;
    for (const InvoiceHeaderModel &document : model.documents)
        mostPayments = std::max(mostPayments, paymentsOf(document).size());
    // One height serves all rows, set by the document with the most payments. Three payments need
    // 3 * 22 + 12 = 78 pixels, which is used unless the default row height is larger.
    const int rowHeight =
        std::max<int>(CustomDataTable::defaultRowHeight, int(mostPayments) * lineHeight + 12);
    _table->setRowHeight(rowHeight);
    _table->setContent(columns, model.documents);
    // One sort for both columns: "desc" or "asc" in orderBy, the arrow from orderType.
    const QString orderBy = model.metadata.orderBy.value_or(QString());
    // With any other orderBy, or none, neither column is marked as sorted.
    const bool sorted = orderBy == QLatin1String("desc") || orderBy == QLatin1String("asc");
    _table->setSort(sorted ? QStringList{typeColumn, paymentColumn} : QStringList{},
                    model.metadata.orderType.value_or(QString()),
                    [this](const QString &column, const QString &direction) {
                        _bloc.add(GetDrawerBalanceEvent(sortRequest(column, direction)));
                    });
    // Five documents: the table is as tall as its rows.
    _table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rows = int(model.documents.size());
    // The vertical scroll bar is off, so the fixed height has to hold everything: the header, the
    // rows, the frame above and below, and the horizontal scroll bar. Five rows of 78 take 390
    // pixels before the other parts are added.
    _table->setFixedHeight(_table->horizontalHeader()->sizeHint().height() + rows * rowHeight +
                           2 * _table->frameWidth() +
                           _table->horizontalScrollBar()->sizeHint().height());
    layout->addWidget(_table);

    const PaginationMetadataModel &page = model.metadata;
    // The callbacks run long after the constructor, when its model parameter may be gone, so they
    // read the page numbers from the _model copy and not from the local reference.
    _pagination = new NumberPagination(
        page.totalPages, page.currentPage, page.totalCount, page.hasNext, page.hasPrevious,
        {.first = [this] { _bloc.add(GetDrawerBalanceEvent(pageRequest(1))); },
         .last =
             [this] { _bloc.add(GetDrawerBalanceEvent(pageRequest(_model.metadata.totalPages))); },
         .next =
             [this] {
                 _bloc.add(GetDrawerBalanceEvent(pageRequest(_model.metadata.currentPage + 1)));
             },
         .previous =
             [this] {
                 _bloc.add(GetDrawerBalanceEvent(pageRequest(_model.metadata.currentPage - 1)));
             },
         .page = [this](int number) { _bloc.add(GetDrawerBalanceEvent(pageRequest(number))); }});
    auto *strip = new QWidget;
    auto *stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(0, 0, 0, 0);
    // Equal stretches on both sides keep the page bar centred.
    stripRow->addStretch();
    stripRow->addWidget(_pagination);
    stripRow->addStretch();
    layout->addWidget(new ScrollStrip(strip, this));
}

// A new order changes which documents fall on which page, so a sort starts again at page 1.
// Sorting "type" by "desc" sets orderBy and orderType to "desc" and keeps the loaded paymentOrder;
// sorting "paymentType" by "asc" sets all three to "asc". An empty direction leaves them unset in
// the same way.
DrawerBalanceRequest DrawerDocuments::sortRequest(const QString &column,
                                                  const QString &direction) const {
    DrawerBalanceRequest request;
    request.page = 1;
    request.date = _model.date;
    request.orderBy = orNull(direction);
    request.orderType = orNull(direction);
    request.paymentOrder = column == paymentColumn ? orNull(direction) : _model.paymentOrder;
    // The user comes from the choice handed to the constructor, while pageRequest() keeps the user
    // of the loaded model.
    request.selectedUser = _chosenUser;
    request.paymentType = _model.paymentType;
    request.documentType = _model.documentType;
    return request;
}

// Everything but the page number repeats the loaded state, because pages fit together only under
// the same order, user and filters. A number below 1 becomes 1, so a step back from page 1 asks
// for page 1 again.
DrawerBalanceRequest DrawerDocuments::pageRequest(int page) const {
    DrawerBalanceRequest request;
    request.page = std::max(1, page);
    request.date = _model.date;
    request.orderBy = _model.metadata.orderBy;
    request.orderType = _model.metadata.orderType;
    request.paymentOrder = _model.paymentOrder;
    request.selectedUser = _model.selectedUser;
    request.paymentType = _model.paymentType;
    request.documentType = _model.documentType;
    return request;
}
