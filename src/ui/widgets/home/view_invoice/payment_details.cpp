/*
 * Shows an invoice's payments as rows of a table without a header, or a label when there are none.
 * The bloc holds the data: each change signal runs rebuild(), which reads the model's payments,
 * switches between label and table and refills the table when the list differs from _shown, the
 * copy last put in it. columns() describes three cells per payment: bold captions, the values that
 * belong to them, and a photo button whose picture PictureLoader delivers through a callback.
 */
#include "ui/widgets/home/view_invoice/payment_details.h"

#include "domain/blocs/view_invoice/view_invoice_bloc.h"
#include "platform/localization/localization.h"
#include "ui/utilities/themes/app_theme.h"
#include "ui/widgets/home/products/show_image.h"
#include "ui/widgets/misc/custom_data_table.h"
#include "ui/widgets/misc/picture_loader.h"
#include "utilities/general/format_currency.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace {
constexpr int radius = 10;

// Lines one under the other, as plain text.
QWidget *stacked(const QStringList &lines, bool bold, QWidget *parent) {
    auto *cell = new QWidget(parent);
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(2);
    for (const QString &line : lines) {
        auto *label = new QLabel(line, cell);
        // Without this a document number that holds markup would be rendered as rich text, as
        // QLabel guesses the format by default.
        label->setTextFormat(Qt::PlainText);
        if (bold)
            label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        column->addWidget(label);
    }
    return cell;
}
} // namespace

namespace view_invoice {

PaymentDetails::PaymentDetails(ViewInvoiceBloc *bloc, QWidget *parent)
    : QFrame(parent)
    , _bloc(bloc)
    , _table(new CustomDataTable(this))
    , _none(new QLabel(i18n("No results found."), this))
    , _pictures(new PictureLoader(this)) {
    setObjectName(QStringLiteral("paymentDetails"));
    // The selector ties the border to this one frame by its object name. A bare "border" rule
    // would also reach the child widgets.
    setStyleSheet(QStringLiteral("#paymentDetails { border: 1px solid %1; border-radius: %2px; }")
                      .arg(AppTheme::primary.name())
                      .arg(radius));
    _table->setObjectName(QStringLiteral("payments"));
    _table->setRowHeight(rowHeight);
    _table->horizontalHeader()->hide();
    _table->setShowGrid(false);
    _none->setObjectName(QStringLiteral("noPayments"));
    _none->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(radius, radius, radius, radius);
    layout->addWidget(_none);
    layout->addWidget(_table);
    bloc->onChange(this, [this](OrderEditor::Signal) { rebuild(); });
    // _shown is set first, so rebuild() finds equal lists and only settles what is visible. The
    // table is then filled by the call after it, which also gives it its columns when there are no
    // payments.
    _shown = bloc->model().payments;
    rebuild();
    _table->setContent(columns(), _shown);
}

QString PaymentDetails::valueText(const PaymentModel &payment) {
    // The optional is read only when it is set. A stored zero is still formatted as an amount;
    // only a missing value gives the empty string.
    return payment.valuePaid ? FormatCurrency::format(*payment.valuePaid) : QString();
}

QList<TableColumn<PaymentModel>> PaymentDetails::columns() {
    using Column = TableColumn<PaymentModel>;
    return {
        Column{.header = QString(),
               .maxWidth = 0,
               .widget =
                   [](const PaymentModel &, QWidget *parent) {
                       return stacked(
                           {i18n("Payment type"), i18n("Document Number"), i18n("Value Paid")},
                           true, parent);
                   }},
        Column{.header = QString(),
               .maxWidth = 0,
               .widget =
                   [](const PaymentModel &p, QWidget *parent) {
                       // The order must match the captions of the first column, since the two
                       // cells are tied together only by position. A payment without a type passes
                       // an empty string to i18n.
                       return stacked({i18n(p.paymentType.value_or(QString())), p.documentNumber,
                                       valueText(p)},
                                      false, parent);
                   }},
        Column{.header = QString(),
               .maxWidth = 0,
               .widget = [this](const PaymentModel &p,
                                QWidget *parent) { return photoCell(p, parent); }},
    };
}

QWidget *PaymentDetails::photoCell(const PaymentModel &payment, QWidget *parent) {
    const QString photo = payment.photo.value_or(QString());
    // The column still needs a widget for a payment without a photo, so it gets an empty one.
    if (photo.isEmpty())
        return new QWidget(parent);
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("paymentPhoto"));
    button->setFixedSize(photoSize);
    button->setIconSize(photoSize);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    // The callback may run after a refill has removed the button; the QPointer is then null and
    // the picture is dropped.
    const QPointer<QToolButton> target(button);
    _pictures->load(photo, button, [target](const QImage &picture) {
        // A null picture leaves the button without an icon, though a press still opens the photo.
        // Scaling fits the picture inside 100 x 50 without stretching: 400 x 400 becomes 50 x 50,
        // 400 x 100 becomes 100 x 25.
        if (target && !picture.isNull())
            target->setIcon(QPixmap::fromImage(
                picture.scaled(photoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
    connect(button, &QToolButton::clicked, this, [this, photo] { ShowImage::open(this, photo); });
    return button;
}

void PaymentDetails::rebuild() {
    const QList<PaymentModel> &payments = _bloc->model().payments;
    _none->setVisible(payments.isEmpty());
    _table->setVisible(!payments.isEmpty());
    // The bloc signals other changes too. Stopping here when the payments are the same keeps the
    // cells and avoids loading their photos again.
    if (payments == _shown)
        return;
    _shown = payments;
    _table->setContent(columns(), _shown);
}

} // namespace view_invoice
