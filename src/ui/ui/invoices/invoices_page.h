#pragma once

#include "domain/invoices/invoices_bloc.h"
#include "records/invoices/invoices_permissions.h"
#include "ui/shared/lists/framed_list_page.h"

#include <optional>

class BilledDocumentsSearchBar;
struct AppContext;
struct ListQuery;

// The home page of invoices ("/home/invoices"): the header, the search bar
// with "Create Invoice" and, where the company bills electronically, "Send all
// to SRI", one page of invoices in the table of the company's operating mode
// and the page bar. It shows every state of the session's InvoicesBloc and
// opens the invalidate confirmation and the ERP's report on its one-shot
// states. Searching, sorting and paging navigate to the route with a new
// query, whose builder posts the search.
class InvoicesPage : public FramedListPage<BilledDocumentsSearchBar> {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::invoices;

    InvoicesPage(const AppContext &context, InvoicesBloc &bloc, const ListQuery &query,
                 QWidget *parent = nullptr);
};
