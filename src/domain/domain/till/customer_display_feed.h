#pragma once

#include "records/till/customer_display_model.h"

#include <QObject>

// What this till's customer display shows, as the cashier works: the editor
// on screen gives its lines and total, its payment dialog the amount paid and
// the change. The display window follows it; nothing else is ever shown there.
class CustomerDisplayFeed : public QObject {
    Q_OBJECT
public:
    explicit CustomerDisplayFeed(QObject *parent = nullptr)
        : QObject(parent) {}

    const CustomerDisplayModel &model() const { return _model; }

    // The lines and total of the editor `source`; the payment figures stay as
    // they were.
    void showDocument(const QObject *source, const CustomerDisplayModel &document);
    // The amount paid and the change (none where the method gives no change).
    void showPayment(const QString &paid, const std::optional<QString> &change);
    // The payment dialog closed.
    void endPayment();
    // The editor `source` closed: nothing is being sold, unless another
    // editor (the next page's, built before this one went) shows its own.
    void clear(const QObject *source);

Q_SIGNALS:
    void changed(const CustomerDisplayModel &model);

private:
    void show(CustomerDisplayModel model);

    CustomerDisplayModel _model;
    const QObject *_source = nullptr;
};
