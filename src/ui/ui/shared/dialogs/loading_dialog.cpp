/*
 * Lays the loading indicator out in a modal box and centres that box in the host's rectangle.
 */
#include "ui/shared/dialogs/loading_dialog.h"

#include "ui/shared/feedback/loading_widget.h"

#include <QVBoxLayout>

LoadingDialog::LoadingDialog(QWidget *parent)
    : DialogFrame(parent)
    , _indicator(new LoadingWidget(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 25, 25, 25);
    layout->addWidget(_indicator);
    setModal(true);
}

QRect LoadingDialog::placement(const QRect &host) const {
    // A host 400 wide narrows the box to 400; one 900 wide leaves it at 500 with 200 on each side.
    const int width = qMin(boxWidth, host.width());
    const int height = qMin(sizeHint().height(), host.height());
    return QRect(host.x() + (host.width() - width) / 2, host.y() + (host.height() - height) / 2,
                 width, height);
}
