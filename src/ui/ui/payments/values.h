#pragma once

#include <QFrame>

class QLabel;

// The amount received by a payment under the method's name, and the change to
// hand back, in a box framed in the primary colour. Only cash gives change:
// the other methods leave its row out (`showsChange`).
class Values : public QFrame {
    Q_OBJECT
public:
    Values(double received, double change, const QString &methodName, bool showsChange = true,
           QWidget *parent = nullptr);

    void setValues(double received, double change);
    QLabel *receivedLabel() const { return _received; }
    QLabel *changeLabel() const { return _change; }

private:
    QLabel *_received;
    QLabel *_change;
};
