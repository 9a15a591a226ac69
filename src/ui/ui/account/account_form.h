#pragma once

#include <QList>
#include <QObject>

class FormTextField;
class PasswordEye;
class QWidget;

// The fields of an account page's form. The page keeps the form for its whole
// life and lends its widgets to whichever arrangement it shows, so what was
// typed survives a resize or a rotation; between two arrangements the widgets
// go back to the page, hidden.
class AccountForm : public QObject {
    Q_OBJECT
public:
    // Runs every field's check, showing every message; true when all pass.
    bool validate();
    // Takes the widgets back from an arrangement that is about to go.
    void release();
    // Hides every password of the form, as each new arrangement starts.
    void hidePasswords();

protected:
    // `owner` holds the widgets while no arrangement does.
    explicit AccountForm(QWidget *owner);

    // A field of the form, with its check run by validate(). It moves between
    // arrangements only once given to addMovable(), itself or what holds it.
    FormTextField *addField(const QString &objectName, const QString &hint, int maxLength,
                            const QString &icon = {});
    // A widget that moves between arrangements: a field or what holds one.
    void addMovable(QWidget *widget);
    // The eye button of the password `field`, which shows or hides it.
    PasswordEye *addEye(FormTextField *field);
    QWidget *owner() const { return _owner; }

private:
    QWidget *_owner;
    QList<FormTextField *> _fields;
    QList<QWidget *> _movables;
    QList<PasswordEye *> _eyes;
};
