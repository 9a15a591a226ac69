#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The body of a delete confirmation, centred: a red bin, the translated
// "delete_message" naming the record, "This action cannot be undone", then
// "Delete", which closes the dialog and runs the deletion, and "Cancel", which
// only closes it.
class DeleteConfirmation : public QWidget {
    Q_OBJECT
public:
    DeleteConfirmation(const QString &recordName, std::function<void()> onDelete,
                       QWidget *parent = nullptr);

    QLabel *message() const { return _message; }
    QPushButton *deleteButton() const { return _delete; }
    QPushButton *cancelButton() const { return _cancel; }

private:
    QLabel *_message;
    QPushButton *_delete;
    QPushButton *_cancel;
};
