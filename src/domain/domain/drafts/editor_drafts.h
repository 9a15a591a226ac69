#pragma once

#include "domain/drafts/draft_keeper.h"

#include <QObject>

#include <memory>

class OrderEditor;

// Binds an editor to its draft: each change of the client, sellers, lines, the
// documents it is made from or the payment being typed is kept at once (a kill right after typing a
// line loses nothing), the save goes out with the draft's key, and the draft goes when the server
// has the document. A page starts it once the offer of an earlier draft is answered (restore() or
// dropping it), so the empty editor never replaces it first.
class EditorDrafts : public QObject {
    Q_OBJECT
public:
    // Lives as a child of `owner` (the page).
    EditorDrafts(OrderEditor &editor, DraftKeeper keeper, QObject *owner);

    // The draft left by an earlier run or page, if any, to offer back.
    std::optional<EditorDraft> offered() const { return _keeper.stored(); }
    // Puts the offered draft back into the editor, then keeps what follows.
    void restore(const EditorDraft &draft);
    // Drops the offered draft (the user said no), then keeps what follows.
    void drop();
    // Keeps what follows, the offered draft untouched until the first change.
    void start();
    // The payment dialog now holds `payment`.
    void paymentTyped(DraftPayment payment);
    // The payment the draft put back, or the last one typed.
    const std::optional<DraftPayment> &payment() const { return _payment; }

    const DraftKeeper &keeper() const { return _keeper; }

private:
    EditorDraft current() const;
    void changed();

    OrderEditor &_editor;
    DraftKeeper _keeper;
    std::optional<DraftPayment> _payment;
    bool _keeping = false;
    bool _saved = false;
    bool _touched = false;
};
