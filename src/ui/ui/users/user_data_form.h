#pragma once

#include "contract/users/update_user_request.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class ToggleIcon;

// The fields of a user's data, as the profile and the administrator's edit
// show them: name, e-mail and user name (read-only), workstation, emission
// point address, the three document numbers (digits only), the three working
// flags and the printer. Two columns side by side, one over the other on a
// narrow window. No field is validated; "Save" hands the request built from
// the fields (with the company name and RUC it started with) to `onSave`.
class UserDataForm : public QWidget {
    Q_OBJECT
public:
    UserDataForm(const UpdateUserRequest &initial, std::function<void(UpdateUserRequest)> onSave,
                 QWidget *parent = nullptr);

    // The field labelled `key` ("Name", "Order Number"...).
    QLineEdit *field(const QString &key) const { return _fields.value(key); }
    // The switch labelled `key` ("AutoPrint", "Restaurant_Mode"...).
    ToggleIcon *toggle(const QString &key) const { return _toggles.value(key); }
    QPushButton *saveButton() const { return _save; }

    UpdateUserRequest request() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *addField(QBoxLayout *column, const QString &key, const QString &text, int length,
                        bool readOnly = false, bool digits = false);
    ToggleIcon *addToggle(QBoxLayout *column, const QString &key, bool on);

    UpdateUserRequest _initial;
    QHash<QString, QLineEdit *> _fields;
    QHash<QString, ToggleIcon *> _toggles;
    QBoxLayout *_columns;
    QBoxLayout *_printer;
    QPushButton *_save;
};
