/*
 * Produces product search answers as JSON text and prepares a fake server for an order editor.
 * page() joins separately encoded parts, always with the initial paging metadata.
 * answerOrderEditor() registers its answers on the server it is given, so call it before the
 * editor sends its requests.
 */
#include "sample_products.h"

#include "fake_server.h"
#include "sample_clients.h"
#include "server_session.h"

#include "contract/shared/pagination_metadata_model.h"
#include "platform/json/json_record.h"

namespace SampleProducts {

QByteArray page(const QList<ProductModel> &products,
                const std::optional<QList<ProductPricesListModel>> &ranges) {
    QByteArray body = "{\"products\":" + Json::encode(products) +
                      ",\"metadata\":" + Json::encode(PaginationMetadataModel::initial());
    // Only an absent list leaves the key out; a given but empty one is written as "pricesList":[].
    if (ranges)
        body += ",\"pricesList\":" + Json::encode(*ranges);
    return body + "}";
}

void answerOrderEditor(FakeServer &server) {
    server.on("GET", ServerSession::api("/sellers"),
              FakeAnswer::json(200, SampleClients::sellers({SampleClients::ana()})));
    server.on("GET", ServerSession::api("/parameters/Sellers"),
              FakeAnswer::json(200, SampleClients::sellerParameters({})));
    server.on("GET", ServerSession::api("/clients/"),
              FakeAnswer::json(200, SampleClients::page({SampleClients::clients().first()},
                                                        SampleClients::metadata(1, 1))));
}

} // namespace SampleProducts
