#include "ui/documents/document_dialog.h"

#include <QVBoxLayout>

DocumentDialog::DocumentDialog(QWidget *content, QWidget *parent)
    : DialogFrame(parent)
    , _content(content) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_content);
}

void DocumentDialog::reject() {
    // The view's way out ends in done(), so it cannot come back here.
    if (const std::function<void()> leave = std::exchange(_leave, {}))
        leave();
    else
        DialogFrame::reject();
}

QDialog *DocumentDialog::around(const QWidget *view) {
    return view ? qobject_cast<QDialog *>(view->window()) : nullptr;
}

void DocumentDialog::closeAround(const QWidget *view) {
    if (QDialog *dialog = around(view))
        dialog->done(QDialog::Rejected);
}

QRect DocumentDialog::placement(const QRect &host) const {
    const QRect room = host.adjusted(qMin(40, host.width() / 10), qMin(24, host.height() / 10),
                                     -qMin(40, host.width() / 10), -qMin(24, host.height() / 10));
    // A content of bounded size (the print confirmation) gets a dialog of its size.
    QRect place(QPoint(), room.size().boundedTo(_content->maximumSize()));
    place.moveCenter(room.center());
    return place;
}
