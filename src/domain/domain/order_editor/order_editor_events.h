#pragma once

#include "contract/clients/client_model.h"
#include "contract/clients/create_client_request.h"
#include "contract/sellers/seller_model.h"
#include "contract/shared/pagination_metadata_model.h"
#include "domain/shared/request_event.h"
#include "records/catalog/product_model.h"
#include "records/catalog/product_prices_list_model.h"
#include "records/drafts/draft_sources.h"
#include "records/orders/line_list.h"

#include <QList>
#include <QString>

#include <optional>

// What the views of an order editor (new order, order editing) ask of its state
// holder. Both holders take the same events, so the shared views post them
// without knowing which editor they stand in; each holder adds its own save
// event.
namespace order_editor {

class OrderEditorEvents {};

// A client search by identification from the search bar; `completeList` is
// set when the search button, not typing, started it.
class SearchOrderClientEvent : public OrderEditorEvents {
public:
    explicit SearchOrderClientEvent(QString text, bool completeList = false)
        : text(std::move(text))
        , completeList(completeList) {}
    QString text;
    bool completeList;
};

// The search field of the client pop-up.
class SearchOrderClientPopupEvent : public OrderEditorEvents {
public:
    explicit SearchOrderClientPopupEvent(QString text)
        : text(std::move(text)) {}
    QString text;
};

// A client chosen for the order.
class AddOrderClientEvent : public OrderEditorEvents {
public:
    explicit AddOrderClientEvent(ClientModel client)
        : client(std::move(client)) {}
    ClientModel client;
};

// Asks for the create-client dialog, with the identification to start from.
class ShowAddClientEvent : public OrderEditorEvents {
public:
    explicit ShowAddClientEvent(std::optional<QString> identification = std::nullopt)
        : identification(std::move(identification)) {}
    std::optional<QString> identification;
};

// The client form's new client, to be created and made the order's client.
using CreateClientEvent = RequestEvent<struct CreateClientEventTag, CreateClientRequest>;

// A product search by code; `completeList` asks for every product, not only
// those in stock of the user's warehouse (the search button's search).
class SearchOrderProductEvent : public OrderEditorEvents {
public:
    explicit SearchOrderProductEvent(QString text, bool completeList = false)
        : text(std::move(text))
        , completeList(completeList) {}
    QString text;
    bool completeList;
};

// A code read by a barcode scanner: the product whose code or alternate code
// is exactly `code` gets one more unit, as if chosen from the product pop-up.
// Scans are looked up one at a time, in the order they were read.
class ScanOrderProductEvent : public OrderEditorEvents {
public:
    explicit ScanOrderProductEvent(QString code)
        : code(std::move(code)) {}
    QString code;
};

// The search field and sort headers of the product pop-up.
class SearchOrderProductPopupEvent : public OrderEditorEvents {
public:
    SearchOrderProductPopupEvent(QString text, PaginationMetadataModel metadata)
        : text(std::move(text))
        , metadata(std::move(metadata)) {}
    QString text;
    PaginationMetadataModel metadata;
};

// Units of a product for the order's lines: its first line takes `quantity`
// more (a change, not a total; no value counts as one unit), or a new line is
// made; `split` turns the product's lines into single units of `quantity`.
// With `maxQuantity` the change only touches a line that is already there, and
// never raises it above that many units (the lines of a document made from
// another, which may only fall). A line already shown is changed by the
// events below, which name it.
class AddOrderProductEvent : public OrderEditorEvents {
public:
    AddOrderProductEvent(ProductModel product, std::optional<double> quantity, double discount,
                         std::optional<QList<ProductPricesListModel>> pricesList = std::nullopt,
                         bool split = false)
        : product(std::move(product))
        , quantity(quantity)
        , discount(discount)
        , pricesList(std::move(pricesList))
        , split(split) {}

    // A change of a line that may not rise above `maxQuantity` units.
    static AddOrderProductEvent limited(ProductModel product, double quantity, double discount,
                                        double maxQuantity,
                                        std::optional<QList<ProductPricesListModel>> pricesList) {
        AddOrderProductEvent event(std::move(product), quantity, discount, std::move(pricesList));
        event.maxQuantity = maxQuantity;
        return event;
    }

    ProductModel product;
    std::optional<double> quantity;
    double discount; // percent
    std::optional<QList<ProductPricesListModel>> pricesList;
    bool split;
    std::optional<double> maxQuantity;
    // A pick of the user's from a pop-up: "Added product" is said once the
    // lines really took units of it (a line at its stock takes none).
    bool announced = false;
};

// The line `line` gets `quantity` units in all; with none left it falls away.
// `most`: it may not rise above that many (the lines of a document made from
// another may only fall): a rise past it leaves the line as it was.
class SetLineQuantityEvent : public OrderEditorEvents {
public:
    SetLineQuantityEvent(LineId line, double quantity, std::optional<double> most = std::nullopt)
        : line(line)
        , quantity(quantity)
        , most(most) {}
    LineId line;
    double quantity;
    std::optional<double> most;
};

// The line `line` gets `percent` off.
class SetLineDiscountEvent : public OrderEditorEvents {
public:
    SetLineDiscountEvent(LineId line, double percent)
        : line(line)
        , percent(percent) {}
    LineId line;
    double percent;
};

// The lines of the product of the line `line` become `units` lines of one
// unit (and one of the fraction left).
class BreakDownLineEvent : public OrderEditorEvents {
public:
    BreakDownLineEvent(LineId line, double units)
        : line(line)
        , units(units) {}
    LineId line;
    double units;
};

// "Clear": an empty order.
class ClearOrderEvent : public OrderEditorEvents {};

// The content of a draft kept on the workstation, put back as it was typed.
class RestoreDraftEvent : public OrderEditorEvents {
public:
    ClientModel client;
    QList<SellerModel> sellers;
    LineList lines;
    std::optional<QList<ProductPricesListModel>> pricesList;
    DraftSources sources;
};

// The holder's own: the searches of the bar that a save waited for have ended.
class ResumeSaveEvent : public OrderEditorEvents {};

class AddOrderSellerEvent : public OrderEditorEvents {
public:
    explicit AddOrderSellerEvent(SellerModel seller)
        : seller(std::move(seller)) {}
    SellerModel seller;
};

class RemoveOrderSellerEvent : public OrderEditorEvents {
public:
    explicit RemoveOrderSellerEvent(SellerModel seller)
        : seller(std::move(seller)) {}
    SellerModel seller;
};

} // namespace order_editor
