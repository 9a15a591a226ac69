#pragma once

#include "contract/parameters/parameter_model.h"
#include "contract/shared/pagination_metadata_model.h"
#include "platform/json/json_fwd.h"
#include "records/account/user_model.h"
#include "records/drawer/drawer_balance_payments_model.h"
#include "records/drawer/drawer_balance_user.h"
#include "records/invoices/invoice_header_model.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// One cash drawer, for one user and one day, as the server answers it whole.
// Its amounts come as numbers or as texts holding one.
class DrawerBalanceStateModel {
public:
    UserModel user{};
    QDateTime date{};
    QList<InvoiceHeaderModel> documents{}; // one page of the day's documents
    PaginationMetadataModel metadata{};
    double cashBalance = 0; // cash at opening; 0 while the drawer is not open
    double total = 0;       // the day's sales
    QList<DrawerBalancePaymentsModel> drawerBalancePayments{};
    std::optional<QString> paymentOrder{}; // sort of the payment-type column, as echoed
    std::optional<QList<DrawerBalanceUser>> drawerBalanceUsers{};
    std::optional<QString> selectedUser{};
    std::optional<QList<ParameterModel>> documentsCreditCards{};
    std::optional<QString> paymentType{};  // payment filter in force
    std::optional<QString> documentType{}; // document filter in force
    double cancelledInvoicesTotal = 0;
    double creditNotesTotal = 0;
    double previousCashBalance = 0; // left from the previous closing
    bool isClosed = false;
    double missing = 0;
    double leftOver = 0;
    double totalOffset = 0;
    double totalCashClosing = 0;
    // What left the drawer: the day's refunds by payment type (none from a
    // server that does not say).
    QList<DrawerBalancePaymentsModel> drawerBalanceRefunds{};
    // The cash counted when the drawer was closed, and how far it fell from
    // the cash expected; none while it is open or when nothing was counted.
    std::optional<double> countedCash{};
    std::optional<double> cashDifference{};

    // The sort directions the document table knows; it sorts by "Code" for any other.
    static const QMap<QString, QString> &sortableAttributes();

    // Nobody's drawer, for now, on the initial page, with nothing counted.
    static DrawerBalanceStateModel initial();

    static DrawerBalanceStateModel fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DrawerBalanceStateModel &) const = default;
};
