#pragma once

#include <QString>
#include <QVariantMap>

class DatabaseService;

// How the company passes its orders on, from its stored record ("Company"):
// with "integration" on and Ecuador's electronic billing off it works with an
// ERP, which each order may be sent to; "Send all" is offered only while no
// ERP web service address ("wsip") is set.
struct ErpMode {
    bool integration = false;
    bool electronicBilling = false;
    QString wsip{};

    static ErpMode of(const QVariantMap &company);
    // The company record in `vault`, as it stands.
    static ErpMode stored(const DatabaseService &vault);

    bool sendsOrders() const { return integration && !electronicBilling; }
    bool sendsAll() const { return sendsOrders() && wsip.isEmpty(); }
};
