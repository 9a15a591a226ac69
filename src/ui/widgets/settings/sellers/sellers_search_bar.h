#pragma once

#include "ui/widgets/misc/list_search_bar.h"

// The search row of the sellers page: the seller search and, for a user granted
// "Action/sellers/create", the button that opens the create dialog.
class SellersSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    explicit SellersSearchBar(const std::optional<QString> &query, QWidget *parent = nullptr);
};
