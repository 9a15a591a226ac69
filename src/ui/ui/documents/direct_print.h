#pragma once

#include "ui/shared/plugins/document_tools.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class UIBloc;

// What the document view shows instead of the viewer when the user prints
// automatically: it sends the document to the user's printer as soon as it is
// shown (once, however often it is shown again) and tells how that went; only a
// finished print is confirmed as a success. Without the documents plugin it
// says so and counts as a failed print. "Accept" closes the loading overlay
// and then the dialog, or goes to the return route when there is one.
class DirectPrint : public QWidget {
    Q_OBJECT
public:
    static constexpr int boxWidth = 550;
    static constexpr int boxHeight = 200;

    // "Accept" closes the loading overlay of `ui`.
    DirectPrint(UIBloc &ui, QByteArray document, std::optional<QString> returnRoute,
                QString printerName, PrinterChoice printers, QWidget *parent = nullptr);

    // The text the user sees: printing, printed, failed or cancelled.
    QString statusText() const;
    QPushButton *acceptButton() const { return _accept; }
    // The running print, null before the view was shown and once it has finished.
    QObject *printer() const { return _printer; }
    std::optional<PrintOutcome> outcome() const { return _outcome; }

Q_SIGNALS:
    void printFinished(PrintOutcome outcome);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void startPrint();
    void showOutcome(PrintOutcome outcome);
    void accept();

    UIBloc &_ui;
    QByteArray _document;
    std::optional<QString> _returnRoute;
    QString _printerName;
    PrinterChoice _printers;
    QPointer<QObject> _printer;
    std::optional<PrintOutcome> _outcome;
    bool _started = false;
    QLabel *_status;
    QPushButton *_accept;
};
