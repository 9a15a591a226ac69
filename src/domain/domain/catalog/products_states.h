#pragma once

#include "domain/shared/list/list_states.h"
#include "records/catalog/product_model.h"
#include "records/catalog/products_state_model.h"

// Every state of ProductsBloc carries the page of products on show; the plain
// ProductsStates means "show the list".
class ProductsStates : public ListState<ProductsStateModel> {
public:
    using ListState::ListState;
};

// A search is under way: the page shows the loading indicator.
class LoadingProducts : public ListLoading<ProductsStates> {
public:
    using ListLoading::ListLoading;
};

// A change or an import succeeded; the text is translated already.
class ProductsMessage : public ListMessage<ProductsStates> {
public:
    using ListMessage::ListMessage;
};

// One-shot states that open a dialog; each is followed at once by ProductsStates.
class ShowProductInfo : public ListDialogState<ProductsStates, ProductModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowCreateProduct : public ListDialog<ProductsStates> {
public:
    using ListDialog::ListDialog;
};

class ShowUpdateProduct : public ListDialogState<ProductsStates, ProductModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowDeleteProduct : public ListDialogState<ProductsStates, ProductModel> {
public:
    using ListDialogState::ListDialogState;
};

class ShowFilterProduct : public ListDialog<ProductsStates> {
public:
    using ListDialog::ListDialog;
};
