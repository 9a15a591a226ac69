/*
 * Shows the payments of one document in a framed box, with Print and Back beneath. The constructor
 * keeps the payments that belong to the document and builds either a table or a "No results
 * found." label. A row has a cell of captions, a cell of values and a picture; the first two both
 * come from `lines`, so the order of the texts must match between captions and details. Print
 * emits a request for the owner to carry out, while Back navigates by itself to the list route of
 * the payment kind.
 */
#include "ui/payments/payment_history.h"

#include "platform/localization/localization.h"
#include "platform/text/format_currency.h"
#include "ui/payments/payment_thumbnail.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace {
// A cell of lines. On a narrow window the texts end in an ellipsis (whole in
// their tooltips) before an amount gives way: `money` lines are never cut.
QWidget *lines(const QStringList &texts, const QString &name, QWidget *parent,
               const QList<int> &money = {}) {
    auto *cell = new QWidget(parent);
    cell->setObjectName(name);
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(12, 6, 12, 6);
    column->setSpacing(4);
    for (int i = 0; i < texts.size(); ++i) {
        // `money` holds positions in `texts`, counted from 0: details passes {2}, which marks its
        // third line, the value paid.
        if (money.contains(i)) {
            auto *amount = new QLabel(texts.at(i), cell);
            // Keeps QLabel from guessing that a text is rich text and reading it as markup.
            amount->setTextFormat(Qt::PlainText);
            // A fixed width policy holds the label at its size hint, so the layout cannot squeeze
            // the amount; the other lines give way instead.
            amount->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            column->addWidget(amount);
        } else {
            column->addWidget(new WrappingLabel(texts.at(i), 1, cell));
        }
    }
    return cell;
}

QPushButton *primaryButton(const QString &text, const QString &name, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumHeight(40);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

PaymentHistory::PaymentHistory(const PaymentKind &kind, qint64 documentId,
                               const QList<PaymentModel> &payments, QWidget *parent)
    : QWidget(parent)
    , _kind(kind)
    , _documentId(documentId)
    , _print(primaryButton(i18n("Print"), QStringLiteral("historyPrint"), this))
    , _back(primaryButton(i18n("Back"), QStringLiteral("historyBack"), this)) {
    // The list may hold payments of other documents: CreatePaymentForm fetches it with a call that
    // takes no document id. This test is what narrows it down.
    for (const PaymentModel &payment : payments) {
        if (payment.invoiceHeaderId == documentId)
            _payments.append(payment);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(12);
    auto *title = new QLabel(i18n("Payment history"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16pt;"));
    column->addWidget(title);

    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("historyBox"));
    // The selector names the box, because a bare style would also put the border on child widgets
    // such as the label.
    box->setStyleSheet(QStringLiteral("#historyBox { border: 2px solid %1; border-radius: 12px; }")
                           .arg(AppTheme::primary.name()));
    auto *boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(8, 8, 8, 8);
    if (_payments.isEmpty()) {
        _empty = new QLabel(i18n("No results found."), box);
        _empty->setAlignment(Qt::AlignCenter);
        boxColumn->addSpacing(24);
        boxColumn->addWidget(_empty);
        boxColumn->addSpacing(24);
    } else {
        _table = new CustomDataTable(box);
        _table->setTakesFocusWhenShown(false);
        // The columns have no header texts, so the header shrinks to a strip of 3 pixels. The
        // minimum height below adds the same 3, and the two must change together.
        _table->horizontalHeader()->setFixedHeight(3);
        _table->setShowGrid(false);
        _table->setRowHeight(rowHeight);
        // The first column ignores its payment: the captions are the same in each row and stand
        // beside the values they name.
        const QList<TableColumn<PaymentModel>> columns{
            {.header = {},
             .maxWidth = 500,
             .translateHeader = false,
             .widget = [this](const PaymentModel &,
                              QWidget *cellParent) { return captions(cellParent); }},
            {.header = {},
             .maxWidth = 500,
             .translateHeader = false,
             .widget = [this](const PaymentModel &payment,
                              QWidget *cellParent) { return details(payment, cellParent); }},
            {.header = {},
             .maxWidth = 200,
             .translateHeader = false,
             .widget = [](const PaymentModel &payment, QWidget *cellParent) -> QWidget * {
                 const QString photo = payment.photo.value_or(QString());
                 // A payment without a photo still gets a widget, only an empty one.
                 if (photo.isEmpty())
                     return new QWidget(cellParent);
                 return new PaymentThumbnail(photo, cellParent);
             }},
        };
        _table->setContent(columns, _payments);
        // Room for up to three whole rows, the header strip and the frame above and below. One
        // payment gives 1 * rowHeight + 3 + the frame; five give 3 * rowHeight + 3 + the frame, as
        // min(5, 3) is 3.
        _table->setMinimumHeight(std::min<int>(int(_payments.size()), 3) * rowHeight + 3 +
                                 2 * _table->frameWidth());
        boxColumn->addWidget(_table);
    }
    column->addWidget(box);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(_print, 1);
    buttons->addWidget(_back, 1);
    column->addLayout(buttons);

    // The request is made at the click and only emitted; CreatePaymentForm connects this signal to
    // its holder, which prints.
    connect(_print, &QPushButton::clicked, this, [this] { Q_EMIT print(printRequest()); });
    connect(_back, &QPushButton::clicked, this, [this] { Router::go(this, _kind.listRoute()); });
}

GenerateTemplateRequest PaymentHistory::printRequest() const {
    return _kind.printRequest(_documentId);
}

QWidget *PaymentHistory::captions(QWidget *parent) const {
    return lines({i18n("Payment type"), i18n("Document Number"), i18n("Value Paid")},
                 QStringLiteral("paymentCaptions"), parent);
}

// Type, number and value, in the order of captions. A missing type leaves a blank line and a
// missing value is formatted as 0, so the lines stay level with their captions.
QWidget *PaymentHistory::details(const PaymentModel &payment, QWidget *parent) const {
    return lines({payment.paymentType.value_or(QString()), payment.documentNumber,
                  FormatCurrency::format(payment.valuePaid.value_or(0))},
                 QStringLiteral("paymentDetails"), parent, {2});
}
