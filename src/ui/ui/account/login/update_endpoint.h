#pragma once

#include "platform/validation/form_validator.h"
#include "ui/shared/dialogs/custom_dialog_general.h"

#include <optional>

class AuthBloc;
class FormTextField;
class QPushButton;
class QToolButton;

// The dialog in which a user points the client at another server: a company
// code and the server's address. "Save" first checks that something answers at
// the address; then it asks the sign-in holder `auth` to make the change (which
// ends the program once it is done) and closes. A click outside closes it, and a
// check still under way then sends nothing.
class UpdateEndpoint : public CustomDialogGeneral {
    Q_OBJECT
public:
    static constexpr double maxHeightShare = 0.8;

    UpdateEndpoint(AuthBloc &auth, QWidget *parent);

    FormTextField *companyCodeField() const { return _companyCode; }
    FormTextField *urlField() const { return _url; }
    QPushButton *saveButton() const { return _save; }
    QToolButton *closeButton() const { return _close; }
    bool isChecking() const { return _checking; }

protected:
    QRect placement(const QRect &host) const override;

private:
    void save();
    void checked(const QString &text, const QString &companyCode,
                 const FormValidator::Result &outcome);

    AuthBloc &_auth;
    FormTextField *_companyCode;
    FormTextField *_url;
    QPushButton *_save;
    QToolButton *_close;
    bool _checking = false;
    // The outcome of the last address check and the text it was made for.
    std::optional<QString> _lastCheck;
    QString _checkedText;
};
