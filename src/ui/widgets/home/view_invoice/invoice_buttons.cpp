/*
 * Offers Print for the invoice held by the bloc. A press becomes a template request on the bloc,
 * and the bloc's changes set the button's state.
 */
#include "ui/widgets/home/view_invoice/invoice_buttons.h"

#include "domain/blocs/view_invoice/view_invoice_bloc.h"
#include "ui/widgets/misc/button_row.h"

#include <QBoxLayout>
#include <QPushButton>

namespace view_invoice {

InvoiceButtons::InvoiceButtons(ViewInvoiceBloc *bloc, QWidget *parent)
    : QWidget(parent)
    , _bloc(bloc) {
    auto *buttons = new ButtonRow(Qt::Horizontal,
                                  {{.key = QStringLiteral("Print"),
                                    .name = QStringLiteral("printButton"),
                                    .icon = QStringLiteral(":/assets/icons/print.svg"),
                                    .height = buttonHeight}},
                                  this);
    _print = buttons->button(0);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buttons);
    connect(_print, &QPushButton::clicked, this, [this] {
        // Disabled before the event is added, so a second click cannot ask for another print.
        _print->setEnabled(false);
        // The id is read at the press, so the request names the invoice the bloc holds then.
        GenerateTemplateRequest request = GenerateTemplateRequest::forInvoice(_bloc->model().id);
        _bloc->add(GenerateTemplateInvoiceEvent(std::move(request)));
    });
    // Any change of the bloc enables Print again unless a print is still under way.
    bloc->onChange(this, [this](OrderEditor::Signal) { _print->setEnabled(!_bloc->isPrinting()); });
}

} // namespace view_invoice
