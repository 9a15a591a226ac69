/*
 * Shows a caption beside an amount in a box whose frame colour follows the amount. setAmount() is
 * the one path for changes, used by the constructor too, so text and frame agree from the start.
 */
#include "ui/payments/due_label.h"

#include "platform/localization/i18n.h"
#include "platform/text/format_currency.h"
#include "ui/shared/themes/app_theme.h"

#include <QBoxLayout>
#include <QLabel>

DueLabel::DueLabel(double amount, QWidget *parent)
    : QFrame(parent)
    , _caption(new QLabel(i18n("Due Amount"), this))
    , _value(new QLabel(this)) {
    setObjectName(QStringLiteral("dueLabel"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    _caption->setAlignment(Qt::AlignCenter);
    _caption->setWordWrap(true);
    _value->setObjectName(QStringLiteral("dueAmount"));
    _value->setAlignment(Qt::AlignCenter);
    row->addWidget(_caption, 1);
    row->addWidget(_value, 1);
    setAmount(amount);
}

QColor DueLabel::frameColor() const {
    // Zero and negative amounts both take the primary colour.
    return _amount > 0 ? AppTheme::active().error : AppTheme::primary;
}

void DueLabel::setCaption(const QString &caption) {
    _caption->setText(caption);
}

void DueLabel::setAmount(double amount) {
    // Stored first, because frameColor() below reads it to build the style.
    _amount = amount;
    _value->setText(FormatCurrency::format(amount));
    setStyleSheet(QStringLiteral("#dueLabel { border: 2px solid %1; border-radius: 12px; }")
                      .arg(frameColor().name()));
}
