/*
 * Builds the whole history in the constructor: it filters the payments down to one document, then
 * lays out a title, a framed box and a row of buttons. The box holds a table, or a notice when no
 * payment is left. The table makes its cells through captions() and details(), which share
 * lines(), so the lines of a row stand level. The button row may be moved into another widget's
 * layout, which is why the destructor deletes it.
 */
#include "ui/payments/payment_history.h"

#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "records/payments/payment_method_name.h"
#include "ui/payments/payment_thumbnail.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
// A cell of lines. On a narrow window the texts end in an ellipsis (whole in
// their tooltips) before an amount gives way: `whole` lines are never cut.
QWidget *lines(const QStringList &texts, const QString &name, QWidget *parent,
               const QList<int> &whole = {}) {
    auto *cell = new QWidget(parent);
    cell->setObjectName(name);
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(4, 6, 4, 6); // the table pads its cells already
    column->setSpacing(4);
    for (int i = 0; i < texts.size(); ++i) {
        // `whole` holds positions in `texts`: details() passes {2}, so the amount keeps its width
        // while the method and the number are shortened.
        if (whole.contains(i)) {
            auto *amount = new QLabel(texts.at(i), cell);
            // Without this QLabel guesses the format, and a text that looks like markup would be
            // rendered as such.
            amount->setTextFormat(Qt::PlainText);
            // A fixed width policy holds the label at its size hint, so the layout takes the
            // missing room from the other lines.
            amount->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            column->addWidget(amount);
        } else {
            column->addWidget(new WrappingLabel(texts.at(i), 1, cell));
        }
    }
    return cell;
}

// A missing picture and an empty one count the same. The test decides both whether the column
// exists and whether a cell may read *payment.photo.
bool hasPhoto(const PaymentModel &payment) {
    return !payment.photo.value_or(QString()).isEmpty();
}

QPushButton *primaryButton(const QString &text, const QString &name, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumHeight(40);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

// _actions is the parent of both buttons, so it must stay declared ahead of _print and _back in
// the header.
PaymentHistory::PaymentHistory(const PaymentKind &kind, qint64 documentId,
                               const QList<PaymentModel> &payments, QWidget *parent,
                               QList<ParameterModel> cards)
    : QWidget(parent)
    , _kind(kind)
    , _documentId(documentId)
    , _cards(std::move(cards))
    , _actions(new QWidget(this))
    , _print(primaryButton(i18n("Print"), QStringLiteral("historyPrint"), _actions))
    , _back(primaryButton(i18n("Back"), QStringLiteral("historyBack"), _actions)) {
    for (const PaymentModel &payment : payments) {
        // Refunds are matched through invoiceHeaderId too: the field is compared with the
        // document's id whatever the kind.
        if (payment.invoiceHeaderId == documentId)
            _payments.append(payment);
    }

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(12);
    auto *title = new QLabel(_kind.text(PaymentKind::Word::History), this);
    title->setObjectName(QStringLiteral("historyTitle"));
    title->setAlignment(Qt::AlignCenter);
    // "Historial de devoluciones" is wider than a phone-wide dialog.
    title->setWordWrap(true);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16pt;"));
    column->addWidget(title);

    auto *box = new QFrame(this);
    box->setObjectName(QStringLiteral("historyBox"));
    // The selector with the object name keeps the border on the box alone; a bare rule would pass
    // to the widgets inside it.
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
        // The columns have no header texts, so the header shrinks to a strip of 3 pixels; the same
        // 3 is counted in the minimum height below.
        _table->horizontalHeader()->setFixedHeight(3);
        _table->setShowGrid(false);
        _table->setRowHeight(rowHeight);
        // The cell makers capture `this`, which holds because the table is a descendant of the
        // history and goes with it.
        QList<TableColumn<PaymentModel>> columns{
            {.header = {},
             .maxWidth = 500,
             .translateHeader = false,
             .widget = [this](const PaymentModel &payment,
                              QWidget *cellParent) { return captions(payment, cellParent); }},
            // The values fill their column: they are cut only when it is too narrow.
            {.header = {},
             .alignment = Qt::AlignVCenter,
             .maxWidth = 500,
             .translateHeader = false,
             .widget = [this](const PaymentModel &payment,
                              QWidget *cellParent) { return details(payment, cellParent); }},
        };
        // The pictures' room goes to the texts when no payment has a picture.
        if (std::any_of(_payments.cbegin(), _payments.cend(), hasPhoto))
            columns.append(
                {.header = {},
                 .maxWidth = 200,
                 .translateHeader = false,
                 .widget = [](const PaymentModel &payment, QWidget *cellParent) -> QWidget * {
                     // The column is there as soon as one payment has a picture, so the rows
                     // without one need an empty cell.
                     if (!hasPhoto(payment))
                         return new QWidget(cellParent);
                     return new PaymentThumbnail(*payment.photo, cellParent);
                 }});
        _table->setContent(columns, _payments);
        // Room for up to three rows, the header strip and the frame: one payment asks for 1 * 100
        // + 3 plus the frame, five ask for 3 * 100 + 3 plus the frame. Further rows do not raise
        // the minimum.
        _table->setMinimumHeight(std::min<int>(int(_payments.size()), 3) * rowHeight + 3 +
                                 2 * _table->frameWidth());
        boxColumn->addWidget(_table);
    }
    column->addWidget(box);

    _actions->setObjectName(QStringLiteral("historyActions"));
    auto *buttons = new QHBoxLayout(_actions);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(12);
    buttons->addWidget(_print, 1);
    buttons->addWidget(_back, 1);
    // Places the buttons under the box by default; adding the row to another widget's layout, as
    // the payment form does, takes it out of this column and gives it a new parent.
    column->addWidget(_actions);

    connect(_print, &QPushButton::clicked, this, [this] { Q_EMIT print(printRequest()); });
    connect(_back, &QPushButton::clicked, this, [this] { Router::go(this, _kind.listRoute()); });
}

PaymentHistory::~PaymentHistory() {
    // Once moved, the row is no longer a child and would outlive the history. If its new parent
    // was destroyed first, the QPointer is null and the delete does nothing.
    delete _actions.data();
}

GenerateTemplateRequest PaymentHistory::printRequest() const {
    return _kind.printRequest(_documentId);
}

// Short captions, never cut: the values beside them give way first.
QWidget *PaymentHistory::captions(const PaymentModel &payment, QWidget *parent) const {
    // The order must match details(): method, number, amount. All three positions are marked
    // whole.
    return lines({i18n("history_method"),
                  i18n(payment.hasAuthorization() ? "history_authorization" : "history_number"),
                  _kind.text(PaymentKind::Word::Value)},
                 QStringLiteral("paymentCaptions"), parent, {0, 1, 2});
}

QWidget *PaymentHistory::details(const PaymentModel &payment, QWidget *parent) const {
    // The cards are passed along so a card payment can be named by its card; a payment without a
    // value shows as zero.
    return lines({PaymentMethodName::of(payment, _cards), payment.shownNumber(),
                  FormatCurrency::format(payment.valuePaid.value_or(0))},
                 QStringLiteral("paymentDetails"), parent, {2});
}
