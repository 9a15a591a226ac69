/*
 * Shows a PDF held in memory, or prints it at once. The constructor picks one of the two: with
 * automatic printing on, a DirectPrint fills the widget and none of the viewer's parts exist;
 * otherwise buildViewer() sets the top bar over the pages. open() wraps the view in a dialog and
 * routes the dialog's ways of leaving through goBack(), which ends the loading overlay, follows
 * the return route and closes the dialog. Saving needs only the bytes, while viewing and printing
 * ask PluginLoader for the documents plugin each time.
 */
#include "ui/documents/show_document.h"

#include "domain/account/current_user_data.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "records/templates/templates_permissions.h"
#include "server/vault/database_service.h"
#include "ui/documents/direct_print.h"
#include "ui/documents/document_dialog.h"
#include "ui/documents/document_file_name.h"
#include "ui/documents/document_view_style.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/pictures/svg_pictures.h"
#include "ui/shared/plugins/plugin_loader.h"
#include "ui/shared/themes/app_theme.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QColor pagesBackground(0x61, 0x61, 0x61);

// The result is only searched for the automatic printing flag. An empty map has no such key, which
// reads as false, so a failed read ends in the viewer and not in an error.
QVariantMap storedUser(const DatabaseService &vault) {
    try {
        return vault.getUserInformation();
    } catch (...) {
        return {}; // an unreadable vault: no automatic printing
    }
}

// The printer named in the current user's settings; empty when none is set or
// the current user has not been fetched yet.
QString userPrinterName(const CurrentUserData &user) {
    return user.get().user.printerName.value_or(QString());
}
} // namespace

const QString ShowDocument::templatesRoute = RoutePaths::templates;

ShowDocument::ShowDocument(UIBloc &ui, const CurrentUserData &user, const DatabaseService &vault,
                           QByteArray document, std::optional<QString> returnRoute,
                           QString documentName, PrinterChoice printers, QWidget *parent)
    : QWidget(parent)
    , _ui(ui)
    , _user(user)
    , _document(std::move(document))
    , _returnRoute(std::move(returnRoute))
    , _documentName(std::move(documentName))
    , _printers(std::move(printers)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Template previews are never printed automatically.
    if (!isTemplatePreview() && storedUser(vault).value(QStringLiteral("autoPrint")).toBool()) {
        // The printer's name is read now, as the print starts with this object; print() instead
        // reads it at each press, so it sees settings that were fetched after the view opened.
        _directPrint =
            new DirectPrint(_ui, _document, _returnRoute, userPrinterName(_user), _printers, this);
        connect(_directPrint, &DirectPrint::printFinished, this, &ShowDocument::printFinished);
        layout->addWidget(_directPrint);
        // The view takes the size of the print panel, as there are no pages to make room for.
        setFixedSize(_directPrint->size());
        // Leaves the title, the buttons and the viewer null. Code shared by both forms, such as
        // resizeEvent() and releaseDocument(), has to check for that.
        return;
    }
    buildViewer();
}

ShowDocument::~ShowDocument() {
    releaseDocument();
}

DocumentDialog *ShowDocument::open(QWidget *context, UIBloc &ui, const CurrentUserData &user,
                                   const DatabaseService &vault, QByteArray document,
                                   std::optional<QString> returnRoute, QString documentName,
                                   PrinterChoice printers) {
    // Checked before anything is built, so no empty dialog appears. The caller's loading overlay
    // is ended here because there will be no view whose goBack() could do it. Callers must be
    // ready for null.
    if (!PluginLoader::documents()) {
        ui.add(HideLoadingEvent());
        NotificationBar::displayOver(context, NotificationBar::Kind::error, i18n("Error"),
                                     PluginLoader::documentsMissingText());
        return nullptr;
    }
    auto *view = new ShowDocument(ui, user, vault, std::move(document), std::move(returnRoute),
                                  std::move(documentName), std::move(printers));
    auto *dialog = new DocumentDialog(view, context);
    // Esc and closing the window leave as the back arrow (or Accept) does:
    // the loading overlay beneath goes too, and the return route follows.
    dialog->setLeave([view] { view->goBack(); });
    dialog->open();
    return dialog;
}

void ShowDocument::buildViewer() {
    QWidget *pages = nullptr;
    // Without the plugin a message takes the place of the pages. The bar is still built, so the
    // document can be saved even when it cannot be shown.
    if (DocumentTools *tools = PluginLoader::documents()) {
        _viewer = tools->createViewer(_document, pagesBackground, this);
        pages = _viewer;
    } else {
        _missing = new QLabel(PluginLoader::documentsMissingText(), this);
        _missing->setTextFormat(Qt::PlainText);
        _missing->setWordWrap(true);
        _missing->setAlignment(Qt::AlignCenter);
        _missing->setContentsMargins(20, 20, 20, 20);
        pages = _missing;
    }

    // The cast relies on the constructor having installed a QVBoxLayout before it calls this
    // method.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->addWidget(topBar());
    layout->addWidget(pages, 1);
}

// Makes the back arrow itself and takes the title and the two buttons from header(). resizeEvent()
// adds up the margins and spacings set in both methods, so a change to them must be carried over
// there.
QWidget *ShowDocument::topBar() {
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("documentTopBar"));
    bar->setStyleSheet(QStringLiteral("QFrame#documentTopBar { background: %1; border: none; "
                                      "border-bottom-left-radius: 20px; "
                                      "border-bottom-right-radius: 20px; }")
                           .arg(AppTheme::css(AppTheme::primary)));
    _back = new QToolButton(bar);
    _back->setIcon(SvgPictures::tintedIcon(QStringLiteral(":/assets/icons/arrow_back.svg"),
                                           AppTheme::onPrimary, 24));
    _back->setIconSize(QSize(24, 24));
    _back->setAutoRaise(true);
    _back->setStyleSheet(
        QStringLiteral("QToolButton { background: transparent; border: none; "
                       "padding: 6px; border-radius: 18px; }"
                       "QToolButton:hover { background: rgba(255, 255, 255, 40); }"));
    _back->setToolTip(i18n("Back"));
    _back->setCursor(Qt::PointingHandCursor);
    connect(_back, &QToolButton::clicked, this, &ShowDocument::goBack);

    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 8, 16, 8);
    row->setSpacing(16);
    row->addWidget(_back);
    row->addWidget(header(), 1);
    return bar;
}

QWidget *ShowDocument::header() {
    auto *title = new QWidget;
    auto *row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    _title = new QLabel(i18n("Document"));
    _title->setObjectName(QStringLiteral("documentTitle"));
    _title->setTextFormat(Qt::PlainText);
    _title->setStyleSheet(QStringLiteral("color: %1; font-size: 20px; background: transparent;")
                              .arg(AppTheme::css(AppTheme::onPrimary)));
    // On a phone-wide window the buttons keep the room and the title goes
    // (resizeEvent): the view is never wider than its window.
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _download = DocumentViewStyle::button(i18n("Download"));
    _print = DocumentViewStyle::button(i18n("Print"));
    row->addWidget(_title);
    row->addStretch();
    row->addWidget(_download);
    row->addWidget(_print);
    // The lambda drops the path that download() returns; the user learns of it from the
    // notification.
    connect(_download, &QPushButton::clicked, this, [this] { download(); });
    connect(_print, &QPushButton::clicked, this, &ShowDocument::print);
    return title;
}

void ShowDocument::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // There is no title, and no button to measure, when DirectPrint fills the view.
    if (!_title)
        return;
    // The bar's own margins and gaps, the back arrow and both buttons, then the title.
    const int needed = 8 + 16 + 16 + 2 * 10 + _back->sizeHint().width() +
                       _download->sizeHint().width() + _print->sizeHint().width() +
                       _title->sizeHint().width();
    // The fixed part is 60 pixels. With an arrow of 36, buttons of 90 and 70 and a title of 100,
    // the sum is 356: the title shows at a width of 356 and goes at 355. A hidden label still
    // reports its size hint, so the title comes back when the window widens.
    _title->setVisible(width() >= needed);
}

QString ShowDocument::downloadsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

std::optional<QString> ShowDocument::download() {
    const QString folder = downloadsFolder();
    const std::optional<QString> path = DocumentFileName::freePath(folder, _documentName);
    bool saved = false;
    // No free path or no folder means nothing is written, and saved stays false.
    if (path && QDir().mkpath(folder)) {
        QSaveFile file(*path);
        // QSaveFile puts the file in place only on commit(). If opening fails or fewer bytes are
        // written than the document has, the chain stops before it and no partial file is left
        // under the chosen name.
        saved = file.open(QIODevice::WriteOnly) && file.write(_document) == _document.size() &&
                file.commit();
    }
    // Where it went, so the user can find it: the file and its folder.
    DocumentFileName::tellSaved(this, saved ? path : std::nullopt);
    // A path may have been chosen although the writing failed, so the answer depends on saved and
    // not on path.
    if (!saved)
        return std::nullopt;
    return path;
}

void ShowDocument::print() {
    // With nothing to print, the press ends here and printFinished is not emitted.
    if (_document.isEmpty())
        return;
    DocumentTools *tools = PluginLoader::documents();
    // The view can stand without the plugin, so the print button has to check again. This path
    // reports the failure through the signal as well as on screen.
    if (!tools) {
        NotificationBar::displayOver(this, NotificationBar::Kind::error, i18n("Error"),
                                     PluginLoader::documentsMissingText());
        Q_EMIT printFinished(PrintOutcome::failed);
        return;
    }
    // The outcome comes through the callback, not as a return value. Listeners of printFinished
    // get every outcome passed to it, including a cancelled print, which shows no message.
    tools->printLater(_document, userPrinterName(_user), _printers, this,
                      [this](PrintOutcome outcome) {
                          // Cancelling the print dialog was the user's own choice:
                          // nothing to say.
                          if (outcome == PrintOutcome::failed)
                              NotificationBar::displayOver(this, NotificationBar::Kind::error,
                                                           i18n("Error"), i18n("Print_error"));
                          Q_EMIT printFinished(outcome);
                      });
}

void ShowDocument::goBack() {
    _ui.add(HideLoadingEvent());
    // A template preview carries a return route only as a mark of what it is; it is not followed,
    // and the dialog just closes.
    if (_returnRoute && !isTemplatePreview()) {
        // The document is given up before the page changes. The dialog is closed last, because the
        // steps before it still work on this view.
        releaseDocument();
        Router::go(this, *_returnRoute);
    }
    DocumentDialog::closeAround(this);
}

// Runs from goBack() and again from the destructor, so a view left through its return route asks
// the plugin twice for the same viewer. It does nothing when no viewer was made.
void ShowDocument::releaseDocument() {
    if (!_viewer)
        return;
    if (DocumentTools *tools = PluginLoader::documents())
        tools->releaseDocument(_viewer);
}
