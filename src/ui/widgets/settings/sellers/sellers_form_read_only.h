#pragma once

#include "domain/models/sellers/seller_model.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

// The seller info dialog's body: name and seller key, read only, and the edit
// and delete buttons that the stored user's action keys allow.
class SellersFormReadOnly : public QWidget {
    Q_OBJECT
public:
    explicit SellersFormReadOnly(SellerModel seller, QWidget *parent = nullptr);

    QLineEdit *nameEdit() const { return _name; }
    QLineEdit *sellerKeyEdit() const { return _sellerKey; }
    // Absent without "Action/sellers/edit" / "Action/sellers/delete".
    QToolButton *editButton() const { return _edit; }
    QToolButton *deleteButton() const { return _delete; }

Q_SIGNALS:
    // Emitted before the next dialog is asked for: this one closes first.
    void closeRequested();

private:
    SellerModel _seller;
    QLineEdit *_name;
    QLineEdit *_sellerKey;
    QToolButton *_edit = nullptr;
    QToolButton *_delete = nullptr;
};
