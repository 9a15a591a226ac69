#pragma once

#include "domain/shared/list/write_answer.h"

#include <QWidget>

#include <functional>
#include <optional>

class CustomDialogDesktop;
class CustomDialogGeneral;
class QLabel;
class QScrollArea;
class QToolButton;

// The content of the record dialogs of the list pages (view, create, edit,
// delete): a title row, the translated title in bold 20-pixel type with a red
// cancel icon at its end that closes the dialog, a divider in the primary
// colour, then the body, 20 logical pixels in from the sides. Only the body
// scrolls: the title row with its cancel icon stays on top and the body's form
// buttons (FormRows::addActions) stay under it. A form sends its write with
// submit(): the dialog steps aside, and comes back as the user left it, with
// the server's reason over the form, when the server refuses the input.
class RecordDialog : public QWidget {
    Q_OBJECT
public:
    // The room on either side of the title and the body.
    static constexpr int sideMargin = 20;

    // Takes `body` as its own.
    RecordDialog(const QString &titleKey, QWidget *body, QWidget *parent = nullptr);

    QLabel *title() const { return _title; }
    QToolButton *cancelButton() const { return _cancel; }
    QWidget *body() const { return _body; }
    // The server's reason for refusing the last write; hidden while there is none.
    QLabel *refusal() const { return _refusal; }
    void showRefusal(const QString &reason);
    QScrollArea *bodyScroll() const { return _scroll; }

    // Opens the dialog in the side panel, over the window of `opener`; a click
    // outside it closes it.
    static CustomDialogDesktop *openSidePanel(const QString &titleKey, QWidget *body,
                                              QWidget *opener);
    // The same in the centred frame (confirmations).
    static CustomDialogGeneral *openCentred(const QString &titleKey, QWidget *body,
                                            QWidget *opener);

    // Closes the dialog that shows `inside`; nothing when it stands in none.
    static void closeDialogOf(QWidget *inside);

    // Sends the write of the form `inside` with `send`, which hands the answer
    // on. The dialog hides meanwhile, so the outcome shows on the page beneath;
    // it closes once the write is done, and opens again with the input kept
    // when the server refuses that input (a code taken already). Outside a
    // dialog it only sends.
    static void submitWith(QWidget *inside, const std::function<void(WriteAnswer::Callback)> &send);
    // The same for a list holder's write `event` (one its holder declares with
    // ListBloc::writes, which answers every one).
    template <typename Holder, typename Event>
    static void submit(QWidget *inside, Holder &holder, Event event) {
        submitWith(inside, [&holder, &event](WriteAnswer::Callback answered) {
            holder.addWrite(std::move(event), std::move(answered));
        });
    }
    // A settings tab's form sends `request` to its SettingsListBloc `holder`:
    // as the edit of record `id`, or as a new record when there is none.
    template <typename Holder>
    static void submitRecord(QWidget *inside, Holder &holder, std::optional<qint64> id,
                             const typename Holder::CreateRequest &request) {
        if (id)
            submit(inside, holder, typename Holder::UpdateEvent({*id, request}));
        else
            submit(inside, holder, typename Holder::CreateEvent(request));
    }

    // The body scrolls inside: the frame's scroll area must not stretch the
    // dialog to a height for its width (the body's whole height), or the buttons
    // would scroll away with the fields.
    bool hasHeightForWidth() const override { return false; }
    int heightForWidth(int) const override { return -1; }

private:
    QLabel *_title;
    QLabel *_refusal;
    QToolButton *_cancel;
    QWidget *_body;
    QScrollArea *_scroll;
};
