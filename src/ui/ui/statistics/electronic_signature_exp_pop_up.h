#pragma once

#include <QDateTime>
#include <QWidget>

class QLabel;
class QPushButton;

namespace statistics {

// The notice that the company's electronic signature expires (or expired) on
// `expiry`, with "Accept", which closes its dialog.
class ElectronicSignatureExpPopUp : public QWidget {
    Q_OBJECT
public:
    explicit ElectronicSignatureExpPopUp(const QDateTime &expiry, QWidget *parent = nullptr);

    // Opens the notice in the centred dialog over `opener`'s window.
    static void open(const QDateTime &expiry, QWidget *opener);

    QLabel *message() const { return _message; }
    QLabel *date() const { return _date; }
    QPushButton *acceptButton() const { return _accept; }

private:
    QLabel *_message;
    QLabel *_date;
    QPushButton *_accept;
};

} // namespace statistics
