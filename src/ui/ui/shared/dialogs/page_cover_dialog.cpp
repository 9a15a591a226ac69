/*
 * Builds a dialog that fills its host with the primary colour and centres a panel with a footer
 * line beneath it. The constructor arranges both in one column and passes that through
 * scrollable(); panel() hands the panel out to be filled.
 */
#include "ui/shared/dialogs/page_cover_dialog.h"

#include "platform/localization/i18n.h"
#include "ui/shared/layout/rounded_panel.h"
#include "ui/shared/themes/app_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

PageCoverDialog::PageCoverDialog(QWidget *parent, int panelMaxWidth, int panelMaxHeight,
                                 int footerPixelSize)
    : DialogFrame(parent)
    , _panel(new RoundedPanel(panelMaxWidth))
    , _footer(new QLabel(i18n("developed_by"))) {
    if (panelMaxHeight > 0)
        _panel->setMaximumHeight(panelMaxHeight);
    _footer->setObjectName(QStringLiteral("footer"));
    _footer->setTextFormat(Qt::PlainText);
    _footer->setAlignment(Qt::AlignCenter);
    _footer->setStyleSheet(QStringLiteral("color: %1; font-size: %2px;")
                               .arg(AppTheme::css(AppTheme::onPrimary))
                               .arg(footerPixelSize));

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(10);
    auto *centred = new QHBoxLayout;
    centred->addStretch();
    // Only the panel has a stretch factor, so it is offered the spare width first; the stretches
    // beside it share what is left and keep it centred.
    centred->addWidget(_panel, 1);
    centred->addStretch();
    column->addStretch();
    column->addLayout(centred);
    column->addWidget(_footer, 0, Qt::AlignHCenter);
    column->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollable(content));
}

void PageCoverDialog::paintEvent(QPaintEvent *) {
    // Paints the whole rectangle itself and does not call the painting of DialogFrame.
    QPainter(this).fillRect(rect(), AppTheme::primary);
}
