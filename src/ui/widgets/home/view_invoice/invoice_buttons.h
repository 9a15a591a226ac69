#pragma once

#include <QWidget>

class QPushButton;
class ViewInvoiceBloc;

// The new-invoice editor has buttons of this name too.
namespace view_invoice {

// "Print" of the invoice view, across the column: asks for the invoice's
// document and waits while it is being made.
class InvoiceButtons : public QWidget {
    Q_OBJECT
public:
    static constexpr int buttonHeight = 60;

    explicit InvoiceButtons(ViewInvoiceBloc *bloc, QWidget *parent = nullptr);

    QPushButton *printButton() const { return _print; }

private:
    ViewInvoiceBloc *_bloc;
    QPushButton *_print;
};

} // namespace view_invoice
