#pragma once

#include <QFrame>

class QLabel;

// What would still be due after the payment being entered: a caption ("Due
// Amount" until set) and the amount, in a box framed in the error colour while something is due and
// in the primary colour once nothing is.
class DueLabel : public QFrame {
    Q_OBJECT
public:
    explicit DueLabel(double amount = 0, QWidget *parent = nullptr);

    void setAmount(double amount);
    void setCaption(const QString &caption);
    double amount() const { return _amount; }
    // The colour of the frame now.
    QColor frameColor() const;
    QLabel *amountLabel() const { return _value; }
    QLabel *captionLabel() const { return _caption; }

private:
    double _amount = 0;
    QLabel *_caption;
    QLabel *_value;
};
