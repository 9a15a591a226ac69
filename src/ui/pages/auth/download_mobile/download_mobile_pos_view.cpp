/*
 * A page that shows only its translated welcome title, through TitleOnlyPage.
 */
#include "ui/pages/auth/download_mobile/download_mobile_pos_view.h"

#include "platform/localization/localization.h"

DownloadMobilePosView::DownloadMobilePosView(QWidget *parent)
    : TitleOnlyPage(i18n("Welcome to KELO POS"), parent) {
}
