#pragma once

#include "domain/credit_notes/credit_notes_bloc.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "ui/shared/lists/framed_list_page.h"

#include <optional>

class BilledDocumentsSearchBar;
struct AppContext;
struct ListQuery;

// The home page of credit notes ("/home/creditnotes"): the header, the search
// bar with "Create CreditNote", one page of credit notes in the table of the
// company's operating mode and the page bar. It shows every state of the
// session's CreditNotesBloc and opens the invalidate confirmation and the
// ERP's report on its one-shot states. Searching, sorting and paging navigate
// to the route with a new query, whose builder posts the search.
class CreditNotesPage : public FramedListPage<BilledDocumentsSearchBar> {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::creditNotes;

    CreditNotesPage(const AppContext &context, CreditNotesBloc &bloc, const ListQuery &query,
                    QWidget *parent = nullptr);
};
