#pragma once

#include "domain/drafts/draft_keeper.h"

#include <QObject>

#include <functional>
#include <memory>

class OrderEditor;
class UIBloc;

// Binds an editor to its draft: each change of the client, sellers, lines, the
// documents it is made from or the payment being typed is kept at once (a kill right after typing a
// line loses nothing), the save goes out with the draft's key, and the draft goes when the server
// has the document. It starts keeping once the offer of an earlier draft is answered (restore() or
// drop()), so the empty editor never replaces it first.
class EditorDrafts : public QObject {
    Q_OBJECT
public:
    // Lives as a child of `owner` (the page).
    EditorDrafts(OrderEditor &editor, DraftKeeper keeper, QObject *owner);

    // Reads the draft an earlier run or page left, off the interface thread:
    // one with content goes to `ask`, which answers with restore() or drop();
    // without one, keeping starts. A file that cannot be read is set aside,
    // and `ui` says so.
    void offer(UIBloc &ui, std::function<void(const EditorDraft &)> ask);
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
    // Gone with this object: a reading that ends after it does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
