#pragma once

#include "domain/sellers/seller_labels.h"
#include "ui/order_editor/client_info.h"
#include "ui/order_editor/editor_services.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class Debouncer;
class FormTextField;
class OrderEditor;
class QGridLayout;
class QToolButton;

namespace order_editor {

class ClientInfo;
class OrderSellers;

// The top of an order editor: the client field (a client by identification),
// the product code field (a product by code or by a scanned code) and the seller
// row, with the chosen client's panel beside or below them. A search with one
// hit is taken by the editor's state holder; the pop-ups for the other answers
// belong to the page. The client field searches after a pause in typing; the
// product code field only on Enter (or its button), as its one hit adds a
// line: a pause while typing part of a name never adds a product.
class SearchBar : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds clientWait{700};

    struct Options {
        // Texts to start from (the route's): the client's searched as if
        // typed, the product's at once (the product list's pick).
        std::optional<QString> clientText{};
        std::optional<QString> productText{};
        // The product code row: an editor whose lines come from another
        // document has none.
        bool productRow = true;
        // The product code field takes the keyboard focus when shown.
        bool focusProduct = true;
        // "Create Client" hands an identification typed in the client field on
        // to the client form.
        bool passIdentification = true;
        // Add-seller is off while the order has two sellers.
        bool limitSellers = true;
        // The client panel stands below the bar on narrow windows.
        bool clientInfoBelow = true;
        // The rows' shares of the width beside the client panel.
        int rowShares = 2;
        // What the client panel shows besides the client.
        ClientInfoOptions clientInfo{};
        // The client search button asks for every match, typing for the first page.
        bool clientButtonCompleteList = false;
        // With an order search, a row to find orders to make the document from:
        // Enter searches the text; its button the chosen client's orders.
        std::function<void(const QString &)> orderSearch{};
        // Whether an order search is running, for the row's busy mark.
        std::function<bool()> searchingOrders{};
        // The order row's hint and icon.
        QString orderHint = QStringLiteral("Order");
        QString orderIcon = QStringLiteral(":/assets/icons/navigation/shopping_bag.svg");
        // The row's button refuses without a chosen client and a typed number;
        // otherwise, with no client, it searches the field's text.
        bool orderButtonNeedsClient = true;
    };

    SearchBar(OrderEditor *editor, const EditorServices &services, Options options,
              QWidget *parent = nullptr);

    // `text` when it reads as a "cc" or "ruc" identification in the country of
    // the company of `user`, to hand on to the client form; else nothing.
    static std::optional<QString> identificationIn(const QString &text,
                                                   const CurrentUserData &user);

    FormTextField *clientField() const { return _client; }
    FormTextField *productField() const { return _product; }
    // The order field; null without an order search.
    FormTextField *orderField() const { return _order; }
    QToolButton *addSellerButton() const { return _addSeller; }
    Debouncer *clientSearch() const { return _clientSearch; }
    const SellerLabels &labels() const { return _labels; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *clientRow();
    QWidget *productRow();
    QWidget *sellerRow();
    QWidget *orderRow();
    void searchClientOrders();
    void scheduleClientSearch();
    // The product code field's text, searched now (Enter, the route's code).
    void searchProduct();
    void createClient();
    void react(int signal);
    void arrange();
    void showLabels();
    // A press elsewhere while the product code field has the focus.
    void pressedElsewhere(QWidget *target);

    OrderEditor *_editor;
    EditorServices _services;
    Options _options;
    FormTextField *_client;
    FormTextField *_product;
    QToolButton *_addSeller = nullptr;
    QToolButton *_productSearchButton = nullptr;
    Debouncer *_clientSearch;
    FormTextField *_order = nullptr;
    ClientInfo *_info;
    OrderSellers *_sellers;
    QGridLayout *_grid;
    SellerLabels _labels;
    bool _focused = false;
    // The product code field lost the focus to a press that is still on its way.
    bool _pressTookFocus = false;
    // A press elsewhere took the focus from the product code field, which gets
    // it back when the press is released.
    bool _focusAfterRelease = false;
    bool _wide = true;
};

} // namespace order_editor
