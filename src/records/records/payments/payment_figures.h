#pragma once

#include "records/orders/order_product_model.h"

#include <QList>
#include <QString>

#include <optional>

// The figures a payment view shows for one payment, and the plain amount text
// of its amount field. Every figure starts from the document total rounded to
// cents once, so the amount due, the amount text, "valuePaid" and "due" always agree.
struct PaymentFigures {
    double due = 0;       // still to be paid before this payment (the dialog's amount due)
    double received = 0;  // the number in the amount field
    double change = 0;    // received less due, never below 0
    double remaining = 0; // due less received, never below 0
    QString amountText{};

    // The document total in cents: the order total of the lines with the
    // client's discount percent, rounded to two decimals.
    static double documentTotal(const QList<OrderProductModel> &lines,
                                std::optional<double> clientDiscount);
    // What is still due on a total of which `paid` has been paid, in cents.
    static double dueOn(double total, double paid);
    // True when something is due (a number above 0).
    static bool somethingDue(double due) { return due > 0; }

    // Exactly two decimals after a point, no symbol, no grouping: "1234.50",
    // "0.50", "0.00".
    static QString plainAmount(double value);
    // The amount text once nothing is due.
    static inline const QString nothingDue = QStringLiteral("0.0");
    // The amount text as a number; nothing when it is not a finite number.
    static std::optional<double> readAmount(const QString &text);

    // A view that opens on `due`: the whole of it in the amount field.
    static PaymentFigures opening(double due);
    // After a re-read of the payment state: what is left of `total` once `paid`.
    static PaymentFigures reread(double total, double paid);
    // The amount field now reads `text`; the due stays.
    PaymentFigures edited(const QString &text) const;

    bool operator==(const PaymentFigures &) const = default;
};
