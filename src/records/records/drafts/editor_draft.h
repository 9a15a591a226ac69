#pragma once

#include "contract/clients/client_model.h"
#include "contract/sellers/seller_model.h"
#include "platform/json/json_fwd.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/drafts/draft_sources.h"
#include "records/orders/line_list.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the payment (or refund) dialog held: the method's "paymentType" and the
// amount as typed. Nothing else of it is kept: no number, card or picture.
struct DraftPayment {
    QString method{};
    QString amountText{};

    static DraftPayment fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DraftPayment &) const = default;
};

// What an editor keeps on the workstation of the document being typed (an
// order, an invoice or a credit note) until the server has it: its client,
// sellers and lines, the documents it is made from, the payment being typed,
// when it last changed, and the key of the save that went out for it, if one
// did. It holds no secret of the user's.
class EditorDraft {
public:
    QDateTime changedAt{};
    ClientModel client = ClientModel::blank();
    QList<SellerModel> sellers{};
    LineList lines{};
    std::optional<QList<ProductPricesListModel>> pricesList{};
    DraftSources sources{};
    std::optional<DraftPayment> payment{};
    // The key the save was sent with (the server answers a replay of it with
    // the document it made); empty while no save was sent.
    QString saveKey{};

    // Whether there is anything to keep: a client, a seller, a line or a
    // document it is made from.
    bool hasContent() const;
    // The same document: client, sellers, lines, price rows and sources. The
    // payment being typed is not the document: a save retried with another
    // amount is still the same document, sent with the same key.
    bool sameContent(const EditorDraft &other) const;

    static EditorDraft fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const EditorDraft &) const = default;
};
