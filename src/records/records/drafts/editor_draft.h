#pragma once

#include "platform/json/json_record.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/clients/client_model.h"
#include "records/orders/order_product_model.h"
#include "records/sellers/seller_model.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What an editor keeps on the workstation of the document being typed (an
// order, an invoice or a credit note) until the server has it: its client,
// sellers and lines, when it last changed, and the key of the save that went
// out for it, if one did. It holds no secret of the user's.
class EditorDraft {
public:
    QDateTime changedAt{};
    ClientModel client = ClientModel::blank();
    QList<SellerModel> sellers{};
    QList<OrderProductModel> lines{};
    std::optional<QList<ProductPricesListModel>> pricesList{};
    // The key the save was sent with (the server answers a replay of it with
    // the document it made); empty while no save was sent.
    QString saveKey{};

    // Whether there is anything to keep: a client, a seller or a line.
    bool hasContent() const;
    // The same client, sellers, lines and price rows.
    bool sameContent(const EditorDraft &other) const;

    // The draft's JSON text, Json::encode's, made with `lineTexts` for its
    // lines: the text each line encodes to, in order. A change of one line of
    // a long order is written without encoding the others again.
    QByteArray encodedWith(const QList<QByteArray> &lineTexts) const;

    static EditorDraft fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const EditorDraft &) const = default;
};
