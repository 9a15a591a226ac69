/*
 * Merges the editor's document and the payment figures into one model, each update keeping the
 * other's part. Every change goes through `show`, which signals only when the model differs.
 */
#include "domain/till/customer_display_feed.h"

void CustomerDisplayFeed::showDocument(const QObject *source,
                                       const CustomerDisplayModel &document) {
    _source = source;
    CustomerDisplayModel next = document;
    next.paid = _model.paid;
    next.change = _model.change;
    show(std::move(next));
}

void CustomerDisplayFeed::showPayment(const QString &paid, const std::optional<QString> &change) {
    CustomerDisplayModel next = _model;
    next.paid = paid;
    next.change = change;
    show(std::move(next));
}

void CustomerDisplayFeed::endPayment() {
    CustomerDisplayModel next = _model;
    next.paid.reset();
    next.change.reset();
    show(std::move(next));
}

void CustomerDisplayFeed::clear(const QObject *source) {
    // If the next editor has already shown its document, the old one's late closing must not blank
    // it.
    if (source != _source)
        return;
    _source = nullptr;
    show({});
}

void CustomerDisplayFeed::show(CustomerDisplayModel model) {
    if (model == _model)
        return;
    _model = std::move(model);
    Q_EMIT changed(_model);
}
