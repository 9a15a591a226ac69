/*
 * Builds a full-page notice from a warning picture and a translated text beneath it, with the
 * default constructor passing on the key of the usual notice.
 */
#include "ui/order_editor/order_not_found.h"

#include "platform/localization/i18n.h"
#include "ui/shared/pictures/svg_pictures.h"

#include <QBoxLayout>
#include <QLabel>

namespace order_editor {

OrderNotFound::OrderNotFound(QWidget *parent)
    : OrderNotFound(QStringLiteral("Order has not been found"), parent) {
}

OrderNotFound::OrderNotFound(const QString &noticeKey, QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("orderNotFound"));
    auto *column = new QVBoxLayout(this);
    // This stretch and the equal one added last share the spare height, which keeps the picture
    // and text in the middle at any size.
    column->addStretch(1);
    auto *picture = new QLabel(this);
    picture->setPixmap(SvgPictures::picture(QStringLiteral(":/assets/pics/warning.svg"), 100));
    picture->setAlignment(Qt::AlignCenter);
    auto *text = new QLabel(i18n(noticeKey), this);
    text->setObjectName(QStringLiteral("orderNotFoundText"));
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(picture);
    column->addWidget(text);
    column->addStretch(1);
}

} // namespace order_editor
