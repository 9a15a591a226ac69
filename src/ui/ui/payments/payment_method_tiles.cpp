/*
 * Shows one captioned button per payment method and reports a press by signal, without changing
 * the selection itself: the owner answers through setSelected(). The buttons and captions are made
 * once, in the order of the tile table, and kept in two lists with matching indexes. arrange()
 * only moves them between a layout of four columns and one of two as the width changes, and
 * restyle() recolours them.
 */
#include "ui/payments/payment_method_tiles.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/themes/app_theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace {
struct Tile {
    PaymentMethod method;
    const char *label;
    const char *picture;
};
// The order is part of the contract: button() finds a tile by the method's number less one, so a
// new entry must stand where its enum value puts it.
constexpr Tile tiles[] = {
    {PaymentMethod::Cash, "Cash", ":/assets/pics/Cash.svg"},
    {PaymentMethod::WireTransfer, "Wire Transfer", ":/assets/pics/Transfer.svg"},
    {PaymentMethod::Check, "Check", ":/assets/pics/Check.svg"},
    {PaymentMethod::CreditCard, "Credit Card/Other Payment Methods",
     ":/assets/pics/CreditCard.svg"},
};
constexpr int pictureWidth = 56;
} // namespace

PaymentMethodTiles::PaymentMethodTiles(QWidget *parent)
    : QWidget(parent) {
    // Captions in one row and buttons in the next, so the buttons stay level
    // whatever the captions' lengths.
    _grid = new QGridLayout(this);
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->setHorizontalSpacing(10);
    _grid->setVerticalSpacing(6);
    for (const Tile &tile : tiles) {
        // A break after "/" lets the card's long caption wrap in narrow dialogs.
        QString text = i18n(tile.label);
        // U+200B is a zero-width space: it permits a line break but shows nothing. The tooltip and
        // the accessible name below use the text without it.
        text.replace(u'/', QStringLiteral("/\u200B"));
        auto *caption = new QLabel(text, this);
        caption->setWordWrap(true);
        // Four captions side by side must not widen a narrow dialog: each wraps
        // within its quarter of the row.
        caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        caption->setMinimumWidth(0);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("paymentTile"));
        button->setAccessibleName(i18n(tile.label));
        button->setToolTip(i18n(tile.label));
        button->setIcon(
            QIcon(SvgPictures::picture(QString::fromLatin1(tile.picture), pictureWidth)));
        // Icons are wider than tall: 56 by 56 * 2 / 3, which is 37 in whole numbers.
        button->setIconSize(QSize(pictureWidth, pictureWidth * 2 / 3));
        button->setMinimumSize(48, 64);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this,
                [this, method = tile.method] { Q_EMIT pressed(method); });
        _captions.append(caption);
        _buttons.append(button);
    }
    // The widgets enter the grid only here, once both lists are full; restyle() also needs every
    // button to exist.
    arrange(4);
    restyle();
}

void PaymentMethodTiles::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    arrange(width() < twoRowsBelow ? 2 : 4);
}

void PaymentMethodTiles::arrange(int columns) {
    // Resizing calls this again and again; the grid is rebuilt only when the number of columns
    // changes.
    if (columns == _columns)
        return;
    _columns = columns;
    // Everything is taken out before anything is put back, so no widget is placed in a cell that
    // another still holds.
    for (int index = 0; index < _buttons.size(); ++index) {
        _grid->removeWidget(_captions.at(index));
        _grid->removeWidget(_buttons.at(index));
    }
    for (int index = 0; index < _buttons.size(); ++index) {
        // Each line of tiles uses two grid rows, captions above buttons. With two columns, index 3
        // gives row 3 / 2 * 2 = 2 and column 1: caption in row 2, button in row 3. With four
        // columns it gives row 0 and column 3.
        const int row = index / columns * 2;
        const int column = index % columns;
        _grid->addWidget(_captions.at(index), row, column);
        _grid->addWidget(_buttons.at(index), row + 1, column);
    }
    // Runs over four columns even when two are used, since columns 2 and 3 would otherwise keep
    // their stretch and claim width while empty.
    for (int column = 0; column < 4; ++column)
        _grid->setColumnStretch(column, column < columns ? 1 : 0);
}

QString PaymentMethodTiles::methodName(PaymentMethod method) {
    const QString key = PaymentRequest::nameKey(method);
    return key.isEmpty() ? QString() : i18n(key);
}

QPushButton *PaymentMethodTiles::button(PaymentMethod method) const {
    // The first tile belongs to the method numbered 1. A number without a tile gives null, so
    // callers must pass a method that has one or check the result.
    const int index = int(method) - 1;
    return index >= 0 && index < _buttons.size() ? _buttons.at(index) : nullptr;
}

void PaymentMethodTiles::setSelected(PaymentMethod method) {
    _selected = method;
    restyle();
}

void PaymentMethodTiles::setActive(bool active) {
    for (QPushButton *button : _buttons)
        button->setEnabled(active);
}

void PaymentMethodTiles::restyle() {
    for (const Tile &tile : tiles) {
        // A selection that matches no tile, such as None, leaves every tile with the background
        // fill.
        const QColor fill =
            tile.method == _selected ? AppTheme::primary : AppTheme::active().background;
        button(tile.method)
            ->setStyleSheet(QStringLiteral("#paymentTile { background: %1; border: 2px solid %2;"
                                           " border-radius: 14px; }")
                                .arg(fill.name(), AppTheme::primary.name()));
    }
}
