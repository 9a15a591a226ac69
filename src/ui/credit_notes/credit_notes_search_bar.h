#pragma once

#include "ui/shared/lists/list_search_bar.h"

// The search row of the credit-notes page: the credit-note search, and
// "Create CreditNote" for a user granted "/home/creditnotes/create", which
// opens the new-credit-note page when the cash box and the stored credit-note
// number allow it (otherwise the error bar says why). There is no send-all:
// the server's one send-all goes to the ERP, not to the tax authority.
class CreditNotesSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    explicit CreditNotesSearchBar(const std::optional<QString> &query, QWidget *parent = nullptr);

    // "Create CreditNote": the new-credit-note page, or the error bar with the refusal.
    void createCreditNote();
};
