/*
 * Centres a scrollable content over its host window, with the width from DialogFrame's share and
 * the height from the content.
 */
#include "ui/shared/dialogs/custom_dialog_general.h"

#include <QVBoxLayout>

namespace {
constexpr int margin = 10;
}

CustomDialogGeneral::CustomDialogGeneral(QWidget *content, QWidget *parent)
    : DialogFrame(parent)
    , _content(content) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(scrollable(_content));
    followContent(_content);
}

QRect CustomDialogGeneral::placement(const QRect &host) const {
    const int width = frameWidth(host.width());
    // The content is measured at the width left inside the margins; what exceeds the host's height
    // scrolls.
    const int height = qMin(neededHeight(_content, width - 2 * margin) + 2 * margin, host.height());
    return QRect(host.x() + (host.width() - width) / 2, host.y() + (host.height() - height) / 2,
                 width, height);
}
