#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class CustomDialogGeneral;
class FormTextField;
class QLabel;
class QPushButton;

// Asks before the cash box of a day is closed, naming the cash it should
// hold, and takes the cash counted in it: written with a decimal point or a
// comma, refused with the field's message when it is no amount. Closing hands
// the counted cash on and closes the dialog; Cancel closes it alone.
class CloseCashBoxView : public QWidget {
    Q_OBJECT
public:
    CloseCashBoxView(const QDateTime &day, double expectedCash,
                     std::function<void(double counted)> onClose, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, const QDateTime &day, double expectedCash,
                                     std::function<void(double counted)> onClose);

    // An amount of money as typed: digits with at most one decimal point or
    // comma and two decimals after it, blanks around; none for anything else.
    static std::optional<double> countedAmount(const QString &text);

    QLabel *message() const { return _message; }
    FormTextField *countedField() const { return _counted; }
    QPushButton *closeButton() const { return _close; }
    QPushButton *cancelButton() const { return _cancel; }

private:
    QLabel *_message;
    FormTextField *_counted;
    QPushButton *_close;
    QPushButton *_cancel;
};
