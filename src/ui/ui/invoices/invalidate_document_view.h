#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class CustomDialogGeneral;
class DeleteConfirmation;

// The confirmation before an invoice or a credit note is invalidated, naming
// it by its number and client; "Invalidate" closes it and runs `invalidate`,
// which asks the list's state holder to invalidate the document.
class InvalidateDocumentView : public QWidget {
    Q_OBJECT
public:
    InvalidateDocumentView(const QString &documentName, std::function<void()> invalidate,
                           QWidget *parent = nullptr);

    // In a centred dialog above `opener`, under the title `titleKey`.
    static CustomDialogGeneral *open(QWidget *opener, const QString &titleKey,
                                     const QString &number, const QString &clientName,
                                     std::function<void()> invalidate);

    DeleteConfirmation *confirmation() const { return _confirmation; }

private:
    DeleteConfirmation *_confirmation;
};
