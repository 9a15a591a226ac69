/*
 * Puts a content widget in a dialog frame whose size follows its host, leaving a fixed part of the
 * host uncovered and centring the rest.
 */
#include "ui/order_editor/client_popup_frame.h"

#include "ui/shared/lists/record_dialog.h"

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

ClientPopupFrame *ClientPopupFrame::openOver(QWidget *context, QWidget *content) {
    auto *dialog = new ClientPopupFrame(content, context);
    dialog->setClosesOnOutsideClick();
    dialog->open();
    return dialog;
}

// The view must not have a layout yet, as Qt does not install a second one.
void ClientPopupFrame::titled(QWidget *view, const QString &titleKey, QWidget *body) {
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new RecordDialog(titleKey, body));
}

QRect ClientPopupFrame::placement(const QRect &host) const {
    // A host of 1000 by 700 at 0,0 gives 800 by 600 at 100,50, unless frameWidth asks for more
    // width. A host under 100 high gives height 0, not a negative one.
    const int width = qMax(host.width() - widthLess, frameWidth(host.width()));
    const int height = qMax(0, host.height() - heightLess);
    return QRect(host.x() + (host.width() - width) / 2, host.y() + (host.height() - height) / 2,
                 width, height);
}
