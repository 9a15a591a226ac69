#pragma once

#include "domain/credit_notes/view_credit_note_bloc.h"
#include "records/credit_notes/credit_notes_permissions.h"
#include "ui/documents/document_view_page.h"

#include <optional>

// The page of "/home/creditnotes/view": one stored credit note with the
// invoice it refers to and its refunds (credit note 0 when the location names
// none), or "Credit Note has not been found". A printed credit note returns
// to the credit-note list.
class ViewCreditNotePage : public OwnedDocumentViewPage<ViewCreditNoteBloc> {
    Q_OBJECT
public:
    static inline const QString &route = RoutePaths::viewCreditNote;

    ViewCreditNotePage(const AppContext &context, std::unique_ptr<ViewCreditNoteBloc> holder,
                       std::optional<qint64> creditNoteId, QWidget *parent = nullptr);
};
