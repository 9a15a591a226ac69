/*
 * Keeps a column of cards in step with the payments of one StoredDocument. A change of the
 * document leads to rebuild(), which makes the cards again only when the payments differ from
 * those last drawn, so unrelated signals leave the cards alone. card() lays out the texts, and
 * photoCell() adds a button whose picture is filled in by a callback. Crossing the phone width
 * empties the remembered list, which forces rebuild() to draw the same payments in the other
 * arrangement.
 */
#include "ui/documents/payment_details.h"

#include "domain/documents/stored_document.h"
#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "records/payments/payment_method_name.h"
#include "ui/shared/pictures/picture_loader.h"
#include "ui/shared/pictures/show_image.h"
#include "ui/shared/screen/screen_utilities.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace {
constexpr int radius = 10;

QLabel *plainLabel(const QString &text, bool bold, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (bold)
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}
} // namespace

namespace document_view {

PaymentDetails::PaymentDetails(StoredDocument *document, QWidget *parent)
    : QFrame(parent)
    , _document(document)
    , _column(new QVBoxLayout(this))
    , _none(new QLabel(i18n("No results found."), this))
    , _pictures(new PictureLoader(this)) {
    setObjectName(QStringLiteral("paymentDetails"));
    setStyleSheet(QStringLiteral("#paymentDetails { border: 1px solid %1; border-radius: %2px; }")
                      .arg(AppTheme::primary.name())
                      .arg(radius));
    _none->setObjectName(QStringLiteral("noPayments"));
    _none->setAlignment(Qt::AlignCenter);
    _column->setContentsMargins(radius, radius, radius, radius);
    _column->setSpacing(radius);
    // The message keeps the first place in the column; rebuild() appends the cards below it and
    // only shows or hides it.
    _column->addWidget(_none);
    document->onChange(this, [this](StoredDocument::Signal) { rebuild(); });
    // The first draw does not wait for a signal, as the document may already hold its payments.
    rebuild();
}

// A recorded 0 is still formatted as money; only an unset value gives an empty text.
QString PaymentDetails::valueText(const PaymentModel &payment) {
    return payment.valuePaid ? FormatCurrency::format(*payment.valuePaid) : QString();
}

QWidget *PaymentDetails::card(const PaymentModel &payment) {
    auto *cell = new QWidget(this);
    cell->setObjectName(QStringLiteral("paymentCard"));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    // Labels and values are paired by index, so both lists need the same length and order.
    const QStringList labels{
        i18n("Payment type"),
        i18n(payment.hasAuthorization() ? "Authorization Number" : "Document Number"),
        i18n("Value Paid")};
    const QStringList values{PaymentMethodName::of(payment, _document->paymentCards()),
                             payment.shownNumber(), valueText(payment)};
    for (int row = 0; row < labels.size(); ++row) {
        // The label first, then its value: the order a screen reader reads.
        QLabel *label = plainLabel(labels.at(row), true, cell);
        QLabel *value = plainLabel(values.at(row), false, cell);
        value->setWordWrap(true);
        value->setToolTip(values.at(row));
        // A long number without blanks gives way, never the label beside it.
        value->setMinimumWidth(1);
        if (_stacked) {
            // Stacked, each payment field takes two grid rows: the third one (row 2) has its label
            // in grid row 4 and its value in row 5. Side by side, both share grid row 2.
            grid->addWidget(label, 2 * row, 0, Qt::AlignTop);
            grid->addWidget(value, 2 * row + 1, 0, Qt::AlignTop);
        } else {
            grid->addWidget(label, row, 0, Qt::AlignTop);
            grid->addWidget(value, row, 1, Qt::AlignTop);
        }
    }
    // The spare width goes to the column that holds the values: the only one when stacked,
    // otherwise the second.
    grid->setColumnStretch(_stacked ? 0 : 1, 1);
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addLayout(grid);
    if (QWidget *photo = photoCell(payment, cell))
        column->addWidget(photo, 0, Qt::AlignLeft);
    return cell;
}

QWidget *PaymentDetails::photoCell(const PaymentModel &payment, QWidget *parent) {
    const QString photo = payment.photo.value_or(QString());
    if (photo.isEmpty())
        return nullptr;
    auto *button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("paymentPhoto"));
    button->setAccessibleName(i18n("Photo"));
    button->setFixedSize(photoSize);
    button->setIconSize(photoSize);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    // rebuild() may delete the card before its picture arrives, so the callback holds a guarded
    // pointer. The picture is fitted, not stretched: one of 200 x 200 becomes 50 x 50 in the 100 x
    // 50 button.
    const QPointer<QToolButton> target(button);
    _pictures->load(photo, button, [target](const QImage &picture) {
        if (target && !picture.isNull())
            target->setIcon(QPixmap::fromImage(
                picture.scaled(photoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
    connect(button, &QToolButton::clicked, this, [this, photo] { ShowImage::open(this, photo); });
    return button;
}

void PaymentDetails::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    if (ScreenUtilities::isMobile(this) == _stacked)
        return;
    _stacked = !_stacked;
    // Without this, rebuild() would find the same payments and keep the old arrangement.
    _shown.clear(); // the cards are made again, in the other arrangement
    rebuild();
}

void PaymentDetails::rebuild() {
    const QList<PaymentModel> &payments = _document->documentPayments();
    _none->setVisible(payments.isEmpty());
    if (payments == _shown && _cards.size() == payments.size())
        return;
    _shown = payments;
    // Deleted cards leave the layout by themselves, but the list must be emptied too, since
    // cards() hands it out.
    qDeleteAll(_cards);
    _cards.clear();
    for (const PaymentModel &payment : payments) {
        QWidget *made = card(payment);
        _column->addWidget(made);
        _cards.append(made);
    }
}

} // namespace document_view
