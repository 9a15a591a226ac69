#pragma once

#include "ui/account/account_frame_view.h"
#include "ui/account/account_page.h"

#include <QList>

class FormTextField;
class PasteLinkButton;
class QPushButton;

// The arrangements of the short account forms (password recovery and reset):
// a bold title over the divider, an optional line of text, fields 250 wide,
// and "Cancel" (grey, back to "/login") beside the form's action. In the plain
// arrangement the form sits on a rounded panel at most 450 wide with the footer
// under it; in the others it stands bare, centred on the page, without footer.
class CompactFormView : public AccountFrameView {
    Q_OBJECT
public:
    static constexpr int panelMaxWidth = 450;
    static constexpr int fieldWidth = 250;
    static constexpr int buttonHeight = 45;

    QPushButton *cancelButton() const { return _cancel; }
    QPushButton *actionButton() const { return _action; }
    // "I have a link" under the buttons, where offered; else null.
    PasteLinkButton *pasteLinkButton() const { return _pasteLink; }

Q_SIGNALS:
    void actionPressed();

protected:
    // Places `fields` (the page's, lent for this arrangement's life).
    CompactFormView(AccountLayout layout, const QString &title, const QString &intro,
                    const QList<FormTextField *> &fields, const QString &action, QWidget *parent);
    // Offers "I have a link" under the buttons.
    void offerPastedLink();

private:
    QPushButton *_cancel;
    QPushButton *_action;
    PasteLinkButton *_pasteLink = nullptr;
};
