#pragma once

#include "contract/clients/client_model.h"
#include "domain/sellers/seller_labels.h"
#include "ui/clients/client_dialog_context.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The body of the client info dialog: every field of one client, read-only, in
// a fixed order, the seller rows labelled with the company's own names for the
// seller slots, and buttons to go on to editing or deleting the client (for a
// user granted them in the session's vault).
class ClientFormReadOnly : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowCount = 13;

    ClientFormReadOnly(const ClientDialogContext &session, ClientModel client,
                       QWidget *parent = nullptr);

    // The contents of the rows for `client`, in order.
    static QStringList texts(const ClientModel &client);

    const ClientModel &client() const { return _client; }
    const QList<QLineEdit *> &fields() const { return _fields; }
    QLabel *sellerLabel() const { return _sellerLabel; }
    QLabel *secondSellerLabel() const { return _secondSellerLabel; }
    QToolButton *editButton() const { return _edit; } // null when not granted
    QToolButton *shopButton() const { return _shop; }
    QToolButton *deleteButton() const { return _delete; } // null when not granted

    void setSellerLabels(const SellerLabels &labels);

private:
    ClientModel _client;
    QList<QLineEdit *> _fields;
    QLabel *_sellerLabel = nullptr;
    QLabel *_secondSellerLabel = nullptr;
    QToolButton *_edit = nullptr;
    QToolButton *_shop = nullptr;
    QToolButton *_delete = nullptr;
};
