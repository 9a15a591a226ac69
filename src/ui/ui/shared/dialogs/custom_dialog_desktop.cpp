/*
 * Places a scrollable content as a centred box on a mobile-wide host and as a full-height panel at
 * the right edge otherwise. DialogFrame asks placement() for the rectangle and corners() for the
 * rounding.
 */
#include "ui/shared/dialogs/custom_dialog_desktop.h"

#include "ui/shared/screen/screen_utilities.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int margin = 10;
}

CustomDialogDesktop::CustomDialogDesktop(QWidget *content, QWidget *parent)
    : DialogFrame(parent)
    , _page(new QWidget(this))
    , _content(content) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(_page);
    auto *pageLayout = new QVBoxLayout(_page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scrollable(_content));
    followContent(_content);
}

bool CustomDialogDesktop::onMobile() const {
    return ScreenUtilities::isMobile(hostWindow());
}

QRect CustomDialogDesktop::placement(const QRect &host) const {
    int width = frameWidth(host.width());
    if (!ScreenUtilities::isMobile(double(host.width()))) {
        const int widest = qRound(host.width() * widestShare);
        // With a host 1600 wide, a share width of 720 and a content asking for 900, this gives
        // 920, margins included; a content asking for 1200 is cut to 1120.
        width = std::max(width, std::min(_contentWidth + 2 * margin, widest));
        // QRect::right() is x + width - 1, hence the + 1 to end flush with the host's edge.
        return QRect(host.right() + 1 - width, host.y(), width, host.height());
    }
    const int room = qMax(0, host.height() - 20); // 10 pixels above and below
    const int height = qMin(neededHeight(_content, width - 2 * margin) + 2 * margin, room);
    return QRect(host.x() + (host.width() - width) / 2, host.y() + (host.height() - height) / 2,
                 width, height);
}

DialogFrame::Corners CustomDialogDesktop::corners() const {
    const int right = onMobile() ? 30 : 0;
    return {30, right, right, 30};
}
