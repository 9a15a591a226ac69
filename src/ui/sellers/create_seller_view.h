#pragma once

#include <QWidget>

class CustomDialogDesktop;
class SellersForm;

// The dialog that creates a seller: the seller form, empty.
class CreateSellerView : public QWidget {
    Q_OBJECT
public:
    explicit CreateSellerView(QWidget *parent = nullptr);

    // Opens the dialog over the window of `opener`.
    static CustomDialogDesktop *open(QWidget *opener);

    SellersForm *form() const { return _form; }

private:
    SellersForm *_form;
};
