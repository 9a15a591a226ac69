#pragma once

#include "domain/sellers/seller_labels.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class OrderEditor;
class QLabel;

namespace order_editor {
class ClientInfo;
class OrderSellers;
} // namespace order_editor

class SellersBloc;
class UIBloc;

namespace document_view {

// The client panel of a stored document's view: the editors' client lines
// with the document's own facts (its number and date), then the seller slots'
// labels and the document's sellers as chips without a delete control.
// Nothing while the document has no client.
class ClientInfo : public QWidget {
    Q_OBJECT
public:
    // "label: value" lines of the document after the client's.
    using Facts = std::function<QList<std::pair<QString, QString>>()>;

    // The seller labels are looked up with `sellers`; a failed lookup shows in
    // the error bar of `ui`.
    ClientInfo(OrderEditor *document, Facts facts, const SellersBloc &sellers, UIBloc &ui,
               QWidget *parent = nullptr);

    // A document's number under `numberKey` and its day under `dayKey`: today
    // while the document has none.
    static QList<std::pair<QString, QString>> numberAndDay(const QString &numberKey,
                                                           const QString &number,
                                                           const QString &dayKey,
                                                           const std::optional<QDateTime> &day);

    order_editor::ClientInfo *lines() const { return _lines; }
    order_editor::OrderSellers *sellers() const { return _sellers; }
    QLabel *sellerLabels() const { return _labels; }

private:
    void rebuild();

    OrderEditor *_document;
    order_editor::ClientInfo *_lines;
    QWidget *_sellerRow;
    QLabel *_labels;
    order_editor::OrderSellers *_sellers;
    SellerLabels _known{};
};

} // namespace document_view
