#include "ui/order_editor/order_seller_dialog.h"

#include "domain/order_editor/order_editor.h"
#include "domain/order_editor/order_editor_events.h"
#include "domain/sellers/sellers_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/i18n.h"
#include "ui/order_editor/scanner_input.h"
#include "ui/shared/dialogs/custom_dialog_general.h"
#include "ui/shared/lists/record_dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QListWidget>

#include <algorithm>

namespace order_editor {

OrderSellerDialog::OrderSellerDialog(OrderEditor *editor, SellersBloc &sellers,
                                     QList<SellerModel> onOrder, QWidget *parent)
    : QWidget(parent)
    , _editor(editor)
    , _sellers(sellers)
    , _onOrder(std::move(onOrder))
    , _list(new QListWidget(this)) {
    _list->setObjectName(QStringLiteral("sellerList"));
    // A code scanned while the picker shows is the editor's: its letters would
    // move the list's current row.
    ScannerInput::takesScansIn(this);
    _list->setMaximumSize(maxWidth, maxHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(_list, 0, Qt::AlignHCenter);
    connect(_list, &QListWidget::itemClicked, this, &OrderSellerDialog::pick);
    // Enter picks the highlighted seller, as in the other pickers.
    _list->installEventFilter(this);
    _sellers.listen(this, [this](const auto &) { rebuild(); });
    rebuild();
}

bool OrderSellerDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == _list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        QListWidgetItem *current = _list->currentItem();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current && current->isSelected()) {
            pick(current);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OrderSellerDialog::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The picker closes on a press outside it, so it is no modal dialog, and
    // such a window is not always made active: the keyboard must come to the
    // list all the same, or Enter and the arrows reach the page beneath.
    window()->activateWindow();
    _list->setFocus(Qt::PopupFocusReason);
}

void OrderSellerDialog::pick(QListWidgetItem *item) {
    const QList<SellerModel> &sellers = _sellers.sellers();
    const int id = item->data(Qt::UserRole).toInt();
    const auto found = std::find_if(sellers.begin(), sellers.end(),
                                    [id](const SellerModel &s) { return s.id == id; });
    if (found == sellers.end())
        return;
    const SellerModel chosen = *found;
    OrderEditor *editor = _editor;
    RecordDialog::closeDialogOf(this);
    editor->holder().add(AddOrderSellerEvent(chosen));
}

void OrderSellerDialog::rebuild() {
    _list->clear();
    for (const SellerModel &seller : _sellers.sellers()) {
        const bool taken =
            std::any_of(_onOrder.begin(), _onOrder.end(),
                        [&seller](const SellerModel &s) { return s.id == seller.id; });
        if (taken)
            continue;
        auto *item = new QListWidgetItem(seller.name, _list);
        item->setData(Qt::UserRole, seller.id);
    }
    // The first seller is highlighted: Enter picks it, the arrows move on.
    if (_list->count() > 0)
        _list->setCurrentRow(0);
}

void OrderSellerDialog::open(QWidget *context, OrderEditor *editor,
                             const EditorServices &services) {
    if (services.sellers.sellers().isEmpty()) {
        services.ui.add(ErrorEvent(i18n("No_Sellers")));
        return;
    }
    auto *dialog = new CustomDialogGeneral(
        new OrderSellerDialog(editor, services.sellers, editor->orderSellers()), context);
    dialog->setClosesOnOutsideClick();
    dialog->open();
}

} // namespace order_editor
