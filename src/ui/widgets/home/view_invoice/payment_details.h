#pragma once

#include "domain/models/invoices/payment_model.h"
#include "ui/widgets/misc/table_column.h"

#include <QFrame>
#include <QList>

class CustomDataTable;
class PictureLoader;
class QLabel;
class ViewInvoiceBloc;

namespace view_invoice {

// The payments made on the invoice on show, in a framed box: one row per
// payment with its type (translated), its document number and the value paid,
// and the picture of the check or transfer when it has one, which a press
// shows larger. "No results found." when there are none.
class PaymentDetails : public QFrame {
    Q_OBJECT
public:
    static constexpr int rowHeight = 100;
    static constexpr QSize photoSize{100, 50};

    explicit PaymentDetails(ViewInvoiceBloc *bloc, QWidget *parent = nullptr);

    // The value paid as money; a payment without one shows no amount.
    static QString valueText(const PaymentModel &payment);

    CustomDataTable *table() const { return _table; }
    QLabel *noResults() const { return _none; }

private:
    QList<TableColumn<PaymentModel>> columns();
    QWidget *photoCell(const PaymentModel &payment, QWidget *parent);
    void rebuild();

    ViewInvoiceBloc *_bloc;
    CustomDataTable *_table;
    QLabel *_none;
    PictureLoader *_pictures;
    QList<PaymentModel> _shown;
};

} // namespace view_invoice
