/*
 * Arranges an invoice's lines, amounts, payment history and buttons around one ViewInvoiceBloc.
 * The parts are built once and then placed by the arrangement: Stacked puts everything in one
 * scrolling column, the others use two columns, and only Full adds the client's data above the
 * lines. The arrangement is fixed at construction, so a change of width class needs a new view.
 */
#include "ui/views/view_invoice/view_invoice_main_view.h"

#include "domain/blocs/view_invoice/view_invoice_bloc.h"
#include "platform/localization/localization.h"
#include "ui/widgets/home/order_editor/amount_details.h"
#include "ui/widgets/home/view_invoice/invoice_buttons.h"
#include "ui/widgets/home/view_invoice/payment_details.h"
#include "ui/widgets/home/view_order/client_info.h"
#include "ui/widgets/home/view_order/orders_table.h"
#include "utilities/general/clock.h"
#include "utilities/general/form_values.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace {
constexpr int gap = 20;
constexpr int mobileLinesHeight = 260;

QScrollArea *scrolling(QWidget *content, QWidget *parent) {
    auto *area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // With no horizontal bar, content wider than the area is cut off, so callers have to see to
    // the width.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}
} // namespace

namespace view_invoice {

ViewInvoiceMainView::Arrangement ViewInvoiceMainView::arrangementFor(const QWidget *context) {
    // Uses the order view's rule, so both views change their arrangement at the same widths.
    return view_order::ViewOrderMainView::arrangementFor(context);
}

ViewInvoiceMainView::ViewInvoiceMainView(ViewInvoiceBloc *bloc, Arrangement arrangement,
                                         QWidget *parent)
    : QWidget(parent)
    , _arrangement(arrangement)
    , _lines(new view_order::OrdersTable(bloc, this)) {
    const bool mobile = arrangement == Arrangement::Stacked;
    // Narrow covers every arrangement but Full, Stacked included; _client is therefore assigned
    // only in Full, and code using it must allow for that.
    const bool narrow = arrangement != Arrangement::Full;

    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(gap);
    if (!narrow) {
        // Made inside this view, so that its lines know the window's width.
        _client = new view_order::ClientInfo(
            bloc,
            [bloc] {
                // Read from the bloc on each call, so the rows show the model as it is then. An
                // invoice without a valid date shows today's date instead.
                const ViewInvoiceStateModel &invoice = bloc->model();
                const QDateTime day = invoice.invoiceDate.isValid() ? invoice.invoiceDate
                                                                    : QDateTime(Clock::today(), {});
                return QList<std::pair<QString, QString>>{
                    {QStringLiteral("Invoice Number"), invoice.invoiceNumber},
                    {QStringLiteral("Invoice Date"), FormValues::dayMonthYearText(day)}};
            },
            this);
        QScrollArea *clientArea = scrolling(_client, this);
        // Caps the client area at its size hint, leaving the spare height to the lines below.
        clientArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        left->addWidget(clientArea);
    }
    left->addWidget(_lines, 1);

    auto *details = new QWidget;
    auto *detailsColumn = new QVBoxLayout(details);
    // In two columns this left margin is the only space between them, as the row's own spacing is
    // 0; the stacked column already has its margins.
    detailsColumn->setContentsMargins(mobile ? 0 : gap, 0, 0, 0);
    detailsColumn->setSpacing(gap);
    _amounts = new order_editor::AmountDetails(bloc, details);
    detailsColumn->addWidget(_amounts);
    auto *title = new QLabel(i18n("Payment history"), details);
    title->setObjectName(QStringLiteral("paymentHistoryTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    detailsColumn->addWidget(title);
    _payments = new PaymentDetails(bloc, details);
    detailsColumn->addWidget(_payments);
    detailsColumn->addSpacing(gap);
    _buttons = new InvoiceButtons(bloc, details);
    detailsColumn->addWidget(_buttons);
    detailsColumn->addStretch(1);

    if (mobile) {
        // One column that scrolls as a whole, the lines at a readable height.
        _lines->setMinimumHeight(mobileLinesHeight);
        auto *content = new QWidget;
        auto *stack = new QVBoxLayout(content);
        stack->setContentsMargins(gap, 0, gap, gap);
        stack->setSpacing(gap);
        stack->addLayout(left);
        stack->addWidget(details);
        auto *whole = new QVBoxLayout(this);
        whole->setContentsMargins(0, 0, 0, 0);
        whole->addWidget(scrolling(content, this));
        // A widget takes only one top-level layout, so the two-column layout below must not be
        // reached.
        return;
    }
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(gap, 0, gap, gap);
    columns->setSpacing(0);
    columns->addLayout(left, 5);
    // The details scroll on their own when the window is low.
    QScrollArea *detailsArea = scrolling(details, this);
    // The details cannot scroll sideways, so the column is kept at least as wide as they ask for
    // plus the gap: a hint of 300 gives 320. The hint is taken now, so content that grows wider
    // later does not raise this minimum.
    detailsArea->setMinimumWidth(details->sizeHint().width() + gap);
    columns->addWidget(detailsArea, 2);
}

} // namespace view_invoice
