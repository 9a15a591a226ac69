/*
 * Prints a document once its widget is shown and tells the outcome in a small fixed box. showEvent
 * starts the print; startPrint hands the document to the plugin's tools, whose callback lands in
 * showOutcome, or ends at once as failed without them. Both ways store the outcome and set the
 * status text before printFinished is emitted. The accept button is connected from the start and
 * does not wait for the outcome.
 */
#include "ui/documents/direct_print.h"

#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/documents/document_dialog.h"
#include "ui/documents/document_view_style.h"
#include "ui/shared/navigation/router.h"
#include "ui/shared/plugins/plugin_loader.h"
#include "ui/shared/themes/app_theme.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

DirectPrint::DirectPrint(UIBloc &ui, QByteArray document, std::optional<QString> returnRoute,
                         QString printerName, PrinterChoice printers, QWidget *parent)
    : QWidget(parent)
    , _ui(ui)
    , _document(std::move(document))
    , _returnRoute(std::move(returnRoute))
    , _printerName(std::move(printerName))
    , _printers(std::move(printers))
    , _status(new QLabel(i18n("Printing")))
    , _accept(DocumentViewStyle::button(i18n("Accept"))) {
    // A fixed size also sets the maximum size, which DocumentDialog::placement reads: the dialog
    // around this box becomes 550 by 200 where the window has room for it.
    setFixedSize(boxWidth, boxHeight);

    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(0);
    _status->setTextFormat(Qt::PlainText);
    _status->setAlignment(Qt::AlignCenter);
    _status->setWordWrap(true);
    layout->addWidget(_status);
    layout->addSpacing(10);
    auto *divider = new QFrame;
    divider->setFixedHeight(5);
    divider->setStyleSheet(QStringLiteral("background: transparent; border: none; "
                                          "border-top: 2px solid %1; margin-top: 1px;")
                               .arg(AppTheme::css(AppTheme::primary)));
    layout->addWidget(divider);
    layout->addSpacing(40);
    layout->addWidget(_accept, 0, Qt::AlignHCenter);
    layout->addStretch();

    // The box cannot grow, so a long wrapped status text scrolls.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(column);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    connect(_accept, &QPushButton::clicked, this, &DirectPrint::accept);
}

QString DirectPrint::statusText() const {
    return _status->text();
}

void DirectPrint::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!_started)
        startPrint();
}

void DirectPrint::startPrint() {
    // Set before anything else, so a repeated show event never prints twice. It also holds when
    // the plugin is missing: that failure is not tried again.
    _started = true;
    DocumentTools *tools = PluginLoader::documents();
    if (!tools) {
        _outcome = PrintOutcome::failed;
        _status->setText(PluginLoader::documentsMissingText());
        Q_EMIT printFinished(PrintOutcome::failed);
        return;
    }
    // `_printer` is a QPointer, so it turns null by itself when the print object is deleted.
    _printer = tools->printLater(_document, _printerName, _printers, this,
                                 [this](PrintOutcome outcome) { showOutcome(outcome); });
}

void DirectPrint::showOutcome(PrintOutcome outcome) {
    _outcome = outcome;
    switch (outcome) {
    case PrintOutcome::printed:
        _status->setText(i18n("Success Print"));
        break;
    case PrintOutcome::failed:
        _status->setText(i18n("Print_error"));
        break;
    case PrintOutcome::cancelled:
        _status->setText(i18n("Print_cancelled"));
        break;
    }
    // Emitted last, so a listener that reads outcome() or statusText() finds the final values.
    Q_EMIT printFinished(outcome);
}

void DirectPrint::accept() {
    _ui.add(HideLoadingEvent());
    // With a return route both steps happen, first the routing and then the close. closeAround
    // ends the dialog with done(), not reject(), so a DocumentDialog's leave function is not run
    // from here; outside a dialog it does nothing.
    if (_returnRoute)
        Router::go(this, *_returnRoute);
    DocumentDialog::closeAround(this);
}
