#pragma once

#include "contract/catalog/tax_model.h"
#include "contract/clients/client_model.h"
#include "records/orders/line_list.h"
#include "records/shared/calculations/running_figures.h"

#include <QFrame>
#include <QList>

#include <optional>

class OrderEditor;
class QLabel;

namespace order_editor {

class TaxesPanel;

// The money figures of a document in an editor or a stored document's view:
// subtotal, the client's discount, the tax total with its breakdown by tax,
// and total, computed again from the lines and the client at every state.
// The figures shown add up to the total shown, to the cent (DocumentFigures).
class AmountDetails : public QFrame {
    Q_OBJECT
public:
    explicit AmountDetails(OrderEditor *editor, QWidget *parent = nullptr);

    // "Total IVA % 12.00", "Total ICE $ 0.50".
    static QString taxLabel(const TaxModel &tax);
    // The base of a zero rate: "Base IVA % 0.00".
    static QString baseLabel(const TaxModel &tax);

    QLabel *subtotal() const { return _subtotal; }
    QLabel *discount() const { return _discount; }
    QLabel *total() const { return _total; }
    TaxesPanel *taxes() const { return _taxes; }

private:
    void rebuild();

    OrderEditor *_editor;
    QLabel *_subtotal;
    QLabel *_discount;
    TaxesPanel *_taxes;
    QLabel *_total;
    // What the figures on show were computed from.
    struct Shown {
        LineList lines;
        std::optional<double> clientDiscount;
    };
    std::optional<Shown> _shown;
    // A change works out again only what its lines add.
    RunningFigures _figures;
};

} // namespace order_editor
