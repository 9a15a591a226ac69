#pragma once

#include "contract/sellers/seller_model.h"
#include "ui/order_editor/editor_services.h"

#include <QList>
#include <QWidget>

class OrderEditor;
class QListWidget;
class QListWidgetItem;

namespace order_editor {

// The seller picker of an order editor: every seller of the company but those
// already on the order; a tap, or Enter on the highlighted one, adds the
// seller and closes the dialog.
class OrderSellerDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 300;
    static constexpr int maxHeight = 200;

    // The company's sellers are those of `sellers`.
    OrderSellerDialog(OrderEditor *editor, SellersBloc &sellers, QList<SellerModel> onOrder,
                      QWidget *parent = nullptr);

    // Opens the picker in a centred dialog above `context`; with no sellers at
    // all it opens nothing and the error bar says so.
    static void open(QWidget *context, OrderEditor *editor, const EditorServices &services);

    QListWidget *list() const { return _list; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void pick(QListWidgetItem *item);

    OrderEditor *_editor;
    SellersBloc &_sellers;
    QList<SellerModel> _onOrder;
    QListWidget *_list;
};

} // namespace order_editor
