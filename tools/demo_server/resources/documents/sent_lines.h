#pragma once

#include "contract/documents/document_product_request.h"
#include "http/fields.h"
#include "store/document_figures.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class Store;

// One line as a client sends it, within the business limits: a quantity above
// 0, a price from 0 and a discount percent from 0 to 100, none past its bound.
struct SentLine {
    qint64 productId = 0;
    double quantity = 0;
    double price = 0;
    double discount = 0;

    // Refuses (422) a line out of range.
    static SentLine read(const Fields &product);
    template <typename Kind> static SentLine of(const DocumentProductRequest<Kind> &line) {
        return checked({line.productId, line.quantity, line.price, line.discount});
    }
    static SentLine checked(const SentLine &line);
};

// The lines a client sends with a new tax document ("products": "productId",
// "quantity", "price", "discount"), priced by the server's rules: the
// document's amounts and its lines in the shape the document's answer shows.
struct SentLines {
    // product record, quantity, price, discount, total (whole cents), discountPercent
    QJsonArray shown;
    DocumentFigures figures; // of the shown lines, with the client's discount
    QJsonArray lines;        // the priced lines as an order keeps them, with their taxes

    // Refuses an empty list with `emptyRefusal`, and lines out of range.
    static SentLines priced(const Store &store, qint64 clientId, const QList<Fields> &products,
                            const QString &emptyRefusal);
};

// The seller a new document names by `id`; null for none (or 0).
QJsonValue sentSeller(const Store &store, const std::optional<qint64> &id);
