#pragma once

#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/layout/text_link.h"

#include <QPointer>

class FormTextField;

// "I have a link" on the login and password recovery pages: a small dialog
// where the user pastes the link from an account e-mail. "Open" (or Enter)
// opens the link's page with both values; a text that is not one of our links
// stays in the field with the reason under it, and opens nothing.
class PasteLinkButton : public TextLink {
    Q_OBJECT
public:
    explicit PasteLinkButton(QWidget *parent = nullptr);

    // The dialog while it is open, else null.
    CustomDialogGeneral *dialog() const { return _dialog; }
    // The field of the open dialog, else null.
    FormTextField *field() const;

    void openDialog();

private:
    QPointer<CustomDialogGeneral> _dialog;
};
