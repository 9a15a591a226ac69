/*
 * Shows the received amount beside the method's name and, where wanted, the change below it. Both
 * amounts are written by setValues(), which the constructor also uses for the first figures.
 */
#include "ui/payments/values.h"

#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "ui/shared/themes/app_theme.h"

#include <QGridLayout>
#include <QLabel>

namespace {
QLabel *centred(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

Values::Values(double received, double change, const QString &methodName, bool showsChange,
               QWidget *parent)
    : QFrame(parent)
    , _received(centred({}, this))
    , _change(centred({}, this)) {
    setObjectName(QStringLiteral("paymentValues"));
    setStyleSheet(QStringLiteral("#paymentValues { border: 2px solid %1; border-radius: 12px; }")
                      .arg(AppTheme::primary.name()));
    _received->setObjectName(QStringLiteral("receivedAmount"));
    _change->setObjectName(QStringLiteral("changeAmount"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 10, 16, 10);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(centred(methodName, this), 0, 0);
    grid->addWidget(_received, 0, 1);
    // The change label exists either way, so setValues() and changeLabel() need no null test. Left
    // out of the grid, it has to be hidden, or it would be drawn unplaced over the frame's corner.
    if (showsChange) {
        grid->addWidget(centred(i18n("Change"), this), 1, 0);
        grid->addWidget(_change, 1, 1);
    } else {
        _change->hide();
    }
    setValues(received, change);
}

void Values::setValues(double received, double change) {
    _received->setText(FormatCurrency::format(received));
    _change->setText(FormatCurrency::format(change));
}
