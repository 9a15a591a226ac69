/*
 * Editor signals and payment input both end in changed(), which takes a snapshot of the whole
 * editor and hands it to the keeper. Two flags gate that path: _keeping opens it once the stored
 * draft has been dealt with, and _saved closes it for good once the document is on the server. An
 * offer therefore has to end in restore(), drop() or start(), or nothing typed is kept.
 */
#include "domain/drafts/editor_drafts.h"

#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/bloc/bloc.h"

#include <QCoreApplication>
#include <QPointer>

EditorDrafts::EditorDrafts(OrderEditor &editor, DraftKeeper keeper, QObject *owner)
    : QObject(owner)
    , _editor(editor)
    , _keeper(std::move(keeper)) {
    editor.onChange(this, [this](OrderEditor::Signal signal) {
        // The document is on the server: nothing of it is left to lose.
        if (signal == OrderEditor::Signal::ShowOrder || signal == OrderEditor::Signal::Redirect ||
            _editor.isOnServer()) {
            _saved = true;
            _keeper.clear();
            return;
        }
        changed();
    });
    // The editor may outlive this object and still call back, so the guarded pointer then gives an
    // empty key.
    editor.sendsWithKey([self = QPointer<EditorDrafts>(this)] {
        return self ? self->_keeper.sending(self->current()) : QString();
    });
}

void EditorDrafts::offer(UIBloc &ui, std::function<void(const EditorDraft &)> ask) {
    const std::weak_ptr<bool> alive = _alive;
    _keeper.readStored([this, alive, &ui, ask = std::move(ask)](DraftReading reading) {
        // Back on the interface thread, where this object lives and goes.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, alive, &ui, ask, reading = std::move(reading)] {
                // Checked here and not in the reader's callback: this object dies on this same
                // thread, so it cannot go between the check and the use.
                if (alive.expired())
                    return;
                _keeper.known(reading.draft);
                if (!reading.refused.isEmpty())
                    ui.add(ErrorEvent(reading.said()));
                if (reading.draft && reading.draft->hasContent())
                    ask(*reading.draft);
                else
                    start();
            },
            Qt::QueuedConnection);
    });
}

void EditorDrafts::restore(const EditorDraft &draft) {
    // Both the flag and _payment are set before the event goes out, so a snapshot taken while the
    // editor is refilled is already complete.
    _keeping = true;
    order_editor::RestoreDraftEvent event;
    event.client = draft.client;
    event.sellers = draft.sellers;
    event.lines = draft.lines;
    event.pricesList = draft.pricesList;
    event.sources = draft.sources;
    _payment = draft.payment;
    _editor.holder().add(std::move(event));
}

void EditorDrafts::paymentTyped(DraftPayment payment) {
    _payment = std::move(payment);
    changed();
}

void EditorDrafts::drop() {
    _keeper.clear();
    start();
}

void EditorDrafts::start() {
    _keeping = true;
    changed();
}

EditorDraft EditorDrafts::current() const {
    EditorDraft draft;
    draft.client = _editor.orderClient();
    draft.sellers = _editor.orderSellers();
    draft.lines = _editor.orderLines();
    draft.pricesList = _editor.orderPricesList();
    draft.sources = _editor.draftSources();
    draft.payment = _payment;
    return draft;
}

void EditorDrafts::changed() {
    if (!_keeping || _saved)
        return;
    const EditorDraft now = current();
    // An untouched editor leaves an offered draft alone until its first change.
    if (!now.hasContent() && !_touched)
        return;
    // From here on an emptied editor is kept too, so removing the last line also replaces the
    // stored draft.
    _touched = true;
    _keeper.keep(now);
}
