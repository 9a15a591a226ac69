#pragma once

namespace order_editor {

// What an editor's state tells its views: the plain state, or the signal it
// carries. The first ones, up to Redirect, are every editor's and what the
// shared views react to (OrderEditor::Signal); then those of loading an order
// to edit, and those of a document made from others and paid.
enum class EditorStatus {
    Plain,
    ClientLoading,
    ClientsFound,
    ClientsPopup,
    ClientChosen,
    AddClient,
    ProductLoading,
    ProductsFound,
    ProductsPopup,
    LineChanged,
    SellersChanged,
    ShowOrder,
    Redirect,
    LoadingOrder,
    OrderNotFound,
    OrderError,
    SourceLoading,
    Converting,
    SourcesFound,
    SourcesPopup,
    ShowCreatePayment,
    CheckingPayments,
    CheckPayments,
    Paid,
    DisableExit,
    Payments,
    ShowDocument,
    // Never a state's: what the shared views hear of a state of one editor alone.
    Other,
};

} // namespace order_editor
