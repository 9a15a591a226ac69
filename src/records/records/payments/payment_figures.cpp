/*
 * Computes the amounts a payment view shows and converts between its amount text and numbers.
 * opening() and reread() start a fresh set of figures, while edited() derives a new set from an
 * existing one and leaves that one unchanged. Differences are rounded to two decimals after the
 * subtraction.
 */
#include "records/payments/payment_figures.h"

#include "platform/text/number_helper.h"
#include "platform/validation/form_validator.h"
#include "records/shared/calculations/document_figures.h"

#include <cmath>

namespace {
// A NaN fails the comparison and so gives 0 as well.
double positiveOrZero(double value) {
    return value > 0 ? value : 0;
}
} // namespace

double PaymentFigures::documentTotal(const QList<OrderProductModel> &lines,
                                     std::optional<double> clientDiscount) {
    return DocumentFigures::inUnits(DocumentFigures::of(lines, clientDiscount).total);
}

double PaymentFigures::dueOn(double total, double paid) {
    // Both are in cents; rounding the difference drops the binary noise of
    // the subtraction (45.20 - 20 is 25.200000000000003).
    return NumberHelper::NumberToDecimals(total - paid);
}

QString PaymentFigures::plainAmount(double value) {
    // With its 0 before the point: ".43" is too easily read as 43.
    return QString::number(NumberHelper::NumberToDecimals(value), 'f', 2);
}

std::optional<double> PaymentFigures::readAmount(const QString &text) {
    return FormValidator::parseNumber(text.trimmed());
}

PaymentFigures PaymentFigures::opening(double due) {
    PaymentFigures figures;
    figures.due = due;
    figures.amountText = plainAmount(due);
    // Read back from the text rather than copied from due, so the number matches the two decimals
    // the field shows.
    figures.received = readAmount(figures.amountText).value_or(0);
    return figures;
}

PaymentFigures PaymentFigures::reread(double total, double paid) {
    PaymentFigures figures;
    const double due = dueOn(total, paid);
    // A total paid in full or overpaid ends here: 20 less 25 is -5, so due and received keep their
    // initial 0 and the text is "0.0", not the "0.00" that plainAmount would give.
    if (!somethingDue(due)) {
        figures.amountText = nothingDue;
        return figures;
    }
    figures.due = due;
    figures.received = due;
    figures.amountText = plainAmount(due);
    return figures;
}

PaymentFigures PaymentFigures::edited(const QString &text) const {
    PaymentFigures figures = *this;
    figures.amountText = text;
    // Text that is not a number counts as 0 received, which leaves the whole due as remaining.
    figures.received = readAmount(text).value_or(0);
    // At most one of change and remaining is above 0: with 45.20 due, "50" gives a change of 4.80
    // and "20" leaves 25.20 remaining.
    figures.change = positiveOrZero(NumberHelper::NumberToDecimals(figures.received - due));
    figures.remaining = positiveOrZero(NumberHelper::NumberToDecimals(due - figures.received));
    // This comes after the subtraction on purpose of order: with nothing due, change is still
    // worked out from the typed amount before received is set to 0.
    if (!somethingDue(due)) {
        figures.due = 0;
        figures.received = 0;
    }
    return figures;
}
