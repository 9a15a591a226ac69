/*
 * Declares a page that consists of its title alone.
 */
#pragma once

#include "ui/pages/auth/title_only_page.h"

class DownloadMobilePosView : public TitleOnlyPage {
    Q_OBJECT
public:
    explicit DownloadMobilePosView(QWidget *parent = nullptr);
};
