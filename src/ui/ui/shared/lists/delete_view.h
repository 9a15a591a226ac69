#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class DeleteConfirmation;

// The view of a list's delete dialog: the confirmation naming the record;
// "Delete" closes the dialog and runs the deletion.
class DeleteView : public QWidget {
    Q_OBJECT
public:
    DeleteConfirmation *confirmation() const { return _confirmation; }

protected:
    DeleteView(const QString &recordName, std::function<void()> onDelete, QWidget *parent);

private:
    DeleteConfirmation *_confirmation;
};
