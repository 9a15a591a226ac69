#pragma once

#include "ui/shared/plugins/document_tools.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <optional>

class CurrentUserData;
class DatabaseService;
class DirectPrint;
class DocumentDialog;
class QLabel;
class QPdfView;
class QPushButton;
class QToolButton;
class UIBloc;

// Shows a PDF document from the server (an order, invoice or credit note, a
// template preview, a cash-drawer report) with buttons to save it to the
// downloads folder and to print it. When the signed-in user prints
// automatically it prints at once instead (DirectPrint), except for template
// previews. The viewer and the printing come from the documents plugin
// (PluginLoader); without it the view says so. Callers open it as the content of a modal dialog,
// above the loading dialog they opened before asking for the document; leaving the view closes
// both.
class ShowDocument : public QWidget {
    Q_OBJECT
public:
    // The return route of a template preview: back stays on the templates page.
    static const QString templatesRoute;

    // `returnRoute` is where to go when the view is left; without one the dialog
    // just closes. `documentName` names the saved file (without ".pdf").
    // Leaving closes the loading overlay of `ui`; a print goes to the printer
    // of `user`; the user information in `vault` says whether it prints at once.
    ShowDocument(UIBloc &ui, const CurrentUserData &user, const DatabaseService &vault,
                 QByteArray document, std::optional<QString> returnRoute, QString documentName,
                 PrinterChoice printers = {}, QWidget *parent = nullptr);
    ~ShowDocument() override;

    // Opens the view in a new modal dialog above `context`. When the documents
    // plugin cannot be loaded, closes the loading overlay of `ui`, tells the
    // user over `context` and returns null.
    static DocumentDialog *open(QWidget *context, UIBloc &ui, const CurrentUserData &user,
                                const DatabaseService &vault, QByteArray document,
                                std::optional<QString> returnRoute, QString documentName,
                                PrinterChoice printers = {});

    bool isTemplatePreview() const { return _returnRoute == templatesRoute; }
    // The automatic print, or null when the viewer is shown.
    DirectPrint *directPrint() const { return _directPrint; }
    // The viewer's parts, for callers that link the PDF libraries (tests); null
    // when DirectPrint is shown or the plugin is missing, and the document also
    // once the view has been left through its return route.
    template <class View = QPdfView> View *pdfView() const { return qobject_cast<View *>(_viewer); }
    template <class View = QPdfView> auto *pdfDocument() const {
        View *view = pdfView<View>();
        return view ? view->document() : nullptr;
    }
    // The message shown instead of the viewer when the plugin is missing.
    QLabel *missingMessage() const { return _missing; }
    QToolButton *backButton() const { return _back; }
    QPushButton *downloadButton() const { return _download; }
    QPushButton *printButton() const { return _print; }
    QLabel *title() const { return _title; }

    // The folder downloads are saved to.
    static QString downloadsFolder();

    // Saves the document as "<name>.pdf" in the downloads folder, or, when a
    // file has that name, as "<name> (1).pdf" and so on, and tells the user the
    // name it got and the folder; the path written, or nothing when it could
    // not be saved.
    std::optional<QString> download();
    // Prints the document on the user's printer, or through the print dialog.
    void print();
    // Leaves the view as its back button does: closes the loading overlay, goes
    // to the return route (if any) and closes the dialog. Esc and closing the
    // dialog's window do the same.
    void goBack();

Q_SIGNALS:
    void printFinished(PrintOutcome outcome);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildViewer();
    QWidget *topBar();
    QWidget *header();
    void releaseDocument();

    UIBloc &_ui;
    const CurrentUserData &_user;
    QByteArray _document;
    std::optional<QString> _returnRoute;
    QString _documentName;
    PrinterChoice _printers;
    DirectPrint *_directPrint = nullptr;
    QWidget *_viewer = nullptr;
    QLabel *_missing = nullptr;
    QToolButton *_back = nullptr;
    QLabel *_title = nullptr;
    QPushButton *_download = nullptr;
    QPushButton *_print = nullptr;
};
