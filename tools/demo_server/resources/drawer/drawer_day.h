#pragma once

#include "store/money.h"
#include "store/rows/drawer_row.h"
#include "store/rows/payment_row.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class Call;
class Store;

// The drawer of one cashier and day as it is counted: what the cashier
// recorded (the opening amount, the missing and left-over amounts, the cash
// counted at the closing) and what the day's invoices, payments, credit notes
// and refunds of that cashier add up to. The balance page and the reports
// show the same figures.
namespace drawer {

// One document of the day with its payments (a credit note's refunds), the
// document in the client's header form.
struct DayDocument {
    QJsonObject header;
    QList<PaymentRow> payments;
};

struct Day {
    QString userId;
    QDate day;
    QList<DayDocument> documents; // oldest first
    Money total;
    Money cancelled;
    Money creditNotes;
    QMap<QString, Money> takings; // by payment type
    QMap<QString, Money> refunds; // by payment type
    Money opening;
    // What was missing from the drawer and left over in it: as recorded while
    // the drawer is open, and from the cash counted once it is closed with a
    // count, so that the day has one difference.
    Money missing;
    Money leftOver;
    bool closed = false;
    std::optional<Money> counted; // at the closing
    Money previous;               // what the last closed drawer before the day held

    // The day's difference: left over less missing.
    Money offset() const { return leftOver - missing; }
    // The cash the drawer should hold: the opening amount, plus the cash
    // taken in, less the cash given back.
    Money expected() const {
        return opening + takings.value(QStringLiteral("Cash")) -
               refunds.value(QStringLiteral("Cash"));
    }
    // What the drawer holds at its closing: the cash expected and the
    // difference; the cash counted once it was.
    Money closing() const { return expected() + offset(); }
    // The difference the count found, once there is one.
    std::optional<Money> difference() const {
        return counted ? std::optional<Money>(*counted - expected()) : std::nullopt;
    }
    // Takes the missing and left-over amounts from the count: the count, when
    // there is one, is the day's difference.
    void settleByCount();
};

Day countDay(const Store &store, const QString &userId, QDate day);

// The documents a filter keeps, in the order asked ("asc", "desc"): by type,
// or by the first payment's type when the payment column is sorted.
QList<DayDocument> chosenDocuments(const Day &day, const std::optional<QString> &documentType,
                                   const std::optional<QString> &paymentType,
                                   const std::optional<QString> &orderBy = std::nullopt,
                                   const std::optional<QString> &paymentOrder = std::nullopt);

// The recorded drawer of a cashier and day, if any.
std::optional<DrawerRow> drawerOf(const Store &store, const QString &userId, QDate day);

// A cashier's drawer of a day: open once its opening amount is recorded, until
// it is closed; none before.
enum class DrawerState { None, Open, Closed };
DrawerState stateOf(const Store &store, const QString &userId, QDate day);

// The day a document counts in its maker's drawer: the local day it was made.
QDate dayOf(const QJsonObject &document);

// Refuses (409) a payment or refund of `type` whose cash would go into, or
// out of, a drawer that does not take it: the drawer of `document` (an
// invoice or credit note taking a further payment or refund), or, for a new
// one, the caller's drawer of today. Cash never moves in a closed drawer; and,
// unless the company lets documents be made whatever the drawer's state (its
// "cashboxValidation"), only in an open one. Other ways of payment pass.
void admitCash(const Store &store, const QString &type, const std::optional<QJsonObject> &document,
               const QString &caller);

// Whether a role may see another cashier's drawer.
bool choosesCashier(const QStringList &granted);
// The cashier whose drawer a request is about: the caller, or the one named,
// which only a role that chooses cashiers may name.
QString cashierOf(const Store &store, const Call &call, const std::optional<QString> &named);
// The day a request names, in the server's time zone; today when it names none.
QDate requestedDay(const std::optional<QDateTime> &named);

} // namespace drawer
