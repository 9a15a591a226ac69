#pragma once

#include <QPushButton>
#include <QString>

// The 150 × 100 picture of a payment's voucher in the history, fetched from
// the server's address (web addresses only); pressing it shows the picture.
class PaymentThumbnail : public QPushButton {
    Q_OBJECT
public:
    static constexpr QSize size{150, 100};

    explicit PaymentThumbnail(const QString &address, QWidget *parent = nullptr);

    const QString &address() const { return _address; }
    // True once the picture arrived and is shown.
    bool hasPicture() const { return _hasPicture; }

Q_SIGNALS:
    void pictureArrived();

private:
    void show(const QImage &picture);

    QString _address;
    bool _hasPicture = false;
};
