#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CustomDialogGeneral;
class QLabel;
class QPushButton;

// The body of a delete confirmation, centred: a red bin, the translated
// "delete_message" naming the record, "This action cannot be undone", then
// "Delete", which closes the dialog and runs the deletion, and "Cancel", which
// only closes it. Other irreversible actions (invalidating an invoice) give
// their own sign, message and button.
class DeleteConfirmation : public QWidget {
    Q_OBJECT
public:
    struct Wording {
        QString messageKey = QStringLiteral("delete_message"); // with the record's name as %1
        // The message's further arguments, after the record's name.
        QStringList arguments{};
        QString actionKey = QStringLiteral("Delete");
        QString iconPath = QStringLiteral(":/assets/icons/delete.svg");
    };

    DeleteConfirmation(const QString &recordName, std::function<void()> onDelete,
                       QWidget *parent = nullptr);
    DeleteConfirmation(const QString &recordName, std::function<void()> onDelete,
                       const Wording &wording, QWidget *parent = nullptr);

    // Opens the confirmation of deleting `recordName` in the centred frame,
    // titled `titleKey`, over the window of `opener`.
    static CustomDialogGeneral *open(QWidget *opener, const QString &titleKey,
                                     const QString &recordName, std::function<void()> onDelete);

    QLabel *message() const { return _message; }
    QPushButton *deleteButton() const { return _delete; }
    QPushButton *cancelButton() const { return _cancel; }

private:
    QLabel *_message;
    QPushButton *_delete;
    QPushButton *_cancel;
};
