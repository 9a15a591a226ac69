#include "ui/order_editor/client_popup_frame.h"

#include <QVBoxLayout>

namespace {
constexpr int margin = 10;
constexpr int widthLess = 200;
constexpr int heightLess = 100;
} // namespace

ClientPopupFrame::ClientPopupFrame(QWidget *content, QWidget *parent)
    : DialogFrame(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(content);
}

QRect ClientPopupFrame::placement(const QRect &host) const {
    const int width = qMax(host.width() - widthLess, frameWidth(host.width()));
    const int height = qMax(0, host.height() - heightLess);
    return QRect(host.x() + (host.width() - width) / 2, host.y() + (host.height() - height) / 2,
                 width, height);
}
