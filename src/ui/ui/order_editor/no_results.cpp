/*
 * Stacks the message and the optional action at the top of the pop-up's body.
 */
#include "ui/order_editor/no_results.h"

#include "platform/localization/i18n.h"

#include <QLabel>
#include <QVBoxLayout>

namespace order_editor {

NoResults::NoResults(QWidget *action, QWidget *parent)
    : QWidget(parent)
    , _label(new QLabel(i18n("No results found."), this)) {
    setObjectName(QStringLiteral("noResults"));
    _label->setObjectName(QStringLiteral("noResultsLabel"));
    _label->setAlignment(Qt::AlignCenter);
    _label->setWordWrap(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 0, 20);
    column->setSpacing(10);
    column->addWidget(_label);
    // A null action leaves just the message.
    if (action)
        column->addWidget(action);
    // The stretch takes the spare height, so message and action stay together at the top.
    column->addStretch();
}

} // namespace order_editor
