/*
 * Loads one stored order and swaps the page's single body widget as the answers come in. The
 * constructor shows the loading view, subscribes to the bloc and then posts the fetch. From there
 * show() picks the body by status, and the first status that is neither loading nor a failure
 * builds the editor. That state and the later ones are passed to EditorPageAnswers, with the bloc
 * and services the editor also uses.
 */
#include "ui/orders/edit_order_page.h"

#include "domain/account/auth_bloc.h"
#include "domain/shared/app_context.h"
#include "ui/documents/document_column.h"
#include "ui/order_editor/editor_page_answers.h"
#include "ui/order_editor/order_editor_main_view.h"
#include "ui/order_editor/order_not_found.h"
#include "ui/shared/feedback/loading_widget.h"

#include <QBoxLayout>

namespace {
// The editing copy of the search bar: nothing to start from, the focus left
// where it is, any typed text left out of the client form, add-seller always
// on, the rows on one share of the width, and the order's number and date
// under its client.
order_editor::SearchBar::Options editingBar(const EditOrderBloc *bloc) {
    // orderFacts is a callback, so the facts are read from the bloc when asked for; at this point
    // they are not copied. `bloc` must therefore outlive the search bar.
    return {.focusProduct = false,
            .passIdentification = false,
            .limitSellers = false,
            .clientInfoBelow = false,
            .rowShares = 1,
            .clientInfo = {.nameLabel = QStringLiteral("Name & LastName"),
                           .birthdayMark = false,
                           .orderFacts = [bloc] { return bloc->orderFacts(); }}};
}
} // namespace

// Takes over the bloc from the unique_ptr; `context` is kept by reference and must outlive the
// page.
EditOrderPage::EditOrderPage(const AppContext &context, SellersBloc &sellers, ClientsBloc &clients,
                             std::unique_ptr<EditOrderBloc> bloc, qint64 orderId, QWidget *parent)
    : QWidget(parent)
    , _context(context)
    , _services(order_editor::EditorServices::of(context, sellers, clients))
    , _bloc(bloc.release())
    , _layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("editOrderPage"));
    _layout->setContentsMargins(0, 0, 0, 0);
    replaceBody(new LoadingWidget);
    // Subscribed before the fetch is posted, so that its answer cannot come before there is a
    // listener.
    _bloc->listen(this, [this](const EditOrderBloc::StatePtr &state) { show(state); });
    _bloc->add(FetchOrder(SearchOrderRequest{orderId}));
}

void EditOrderPage::show(const EditOrderBloc::StatePtr &state) {
    using order_editor::EditorStatus;
    switch (state->status) {
    case EditorStatus::LoadingOrder:
        // A loading view already on show stays, so a repeated loading state does not build a new
        // one.
        if (!qobject_cast<LoadingWidget *>(_body))
            replaceBody(new LoadingWidget);
        return;
    case EditorStatus::OrderNotFound:
    case EditorStatus::OrderError:
        replaceBody(new order_editor::OrderNotFound);
        return;
    default:
        break;
    }
    if (!_main)
        replaceBody(editor());
    // Also runs for the state that has just caused the editor to be built, so that state is not
    // lost.
    order_editor::EditorPageAnswers::answer(this, _bloc.get(), _services, *state);
}

QWidget *EditOrderPage::editor() {
    auto *made = new QWidget;
    QVBoxLayout *column =
        documentColumn(made, _context, QStringLiteral(":/assets/icons/navigation/shopping_bag.svg"),
                       QStringLiteral("Edit Order"));
    _main = new order_editor::OrderEditorMainView(_bloc.get(), _services, editingBar(_bloc.get()),
                                                  made);
    column->addWidget(_main, 1);
    return made;
}

void EditOrderPage::replaceBody(QWidget *body) {
    if (_body) {
        _layout->removeWidget(_body);
        // Destruction waits for the event loop, so code of the old body that is still on the call
        // stack does not run on a deleted object.
        _body->deleteLater();
    }
    _body = body;
    _layout->addWidget(_body, 1);
}
