#pragma once

#include "domain/blocs/view_credit_note/view_credit_note_bloc.h"
#include "ui/pages/home/document_view/document_view_page.h"
#include "utilities/user_roles/route_paths.h"

#include <optional>

// The page of "/home/creditnotes/view": one stored credit note with the
// invoice it refers to and its refunds (credit note 0 when the location names
// none), or "Credit Note has not been found". A printed credit note returns
// to the credit-note list.
class ViewCreditNotePage : public DocumentViewPage {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::viewCreditNote;

    explicit ViewCreditNotePage(std::optional<qint64> creditNoteId, QWidget *parent = nullptr);

    ViewCreditNoteBloc *bloc() const { return _bloc; }

private:
    ViewCreditNotePage(ViewCreditNoteBloc *bloc, std::optional<qint64> creditNoteId,
                       QWidget *parent);

    ViewCreditNoteBloc *_bloc;
};
