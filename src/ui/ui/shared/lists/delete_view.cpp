/*
 * Fills the view, without margins, with one DeleteConfirmation that receives the record's name and
 * takes over the deletion callback.
 */
#include "ui/shared/lists/delete_view.h"

#include "ui/shared/lists/delete_confirmation.h"

#include <QVBoxLayout>

DeleteView::DeleteView(const QString &recordName, std::function<void()> onDelete, QWidget *parent)
    : QWidget(parent)
    , _confirmation(new DeleteConfirmation(recordName, std::move(onDelete), this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_confirmation);
}
