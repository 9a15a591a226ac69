#pragma once

#include <QWidget>

class CustomDialogDesktop;
class SellersForm;
class SettingsSellersBloc;

// The dialog that creates a seller: the seller form, empty; `bloc` hears the new seller.
class CreateSellerView : public QWidget {
    Q_OBJECT
public:
    explicit CreateSellerView(SettingsSellersBloc &bloc, QWidget *parent = nullptr);

    // Opens the dialog over the window of `opener`.
    static CustomDialogDesktop *open(QWidget *opener, SettingsSellersBloc &bloc);

    SellersForm *form() const { return _form; }

private:
    SellersForm *_form;
};
