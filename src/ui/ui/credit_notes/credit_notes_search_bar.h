#pragma once

#include "ui/shared/lists/list_search_bar.h"

#include <functional>
#include <optional>

class RoutePermission;
class UIBloc;

// The search row of the credit-notes page: the credit-note search, and
// "Create CreditNote" for a user granted "/home/creditnotes/create" in
// `grants`, which opens the new-credit-note page when the cash box and the
// stored credit-note number allow it (otherwise the error bar of `ui` says why). There is no
// send-all: the server's one send-all goes to the ERP, not to the tax authority.
class CreditNotesSearchBar : public ListSearchBar {
    Q_OBJECT
public:
    CreditNotesSearchBar(const std::optional<QString> &query, const RoutePermission &grants,
                         UIBloc &ui, std::function<std::optional<QString>()> refusal,
                         QWidget *parent = nullptr);

    // "Create CreditNote": the new-credit-note page, or the error bar with the refusal.
    void createCreditNote();

private:
    UIBloc &_ui;
    // Why a new document cannot be made now, or nothing.
    std::function<std::optional<QString>()> _refusal;
};
