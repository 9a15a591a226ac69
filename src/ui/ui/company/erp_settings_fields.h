#pragma once

#include <QVariantMap>
#include <QWidget>

#include <functional>

class FormTextField;
class QBoxLayout;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The ERP section of the company settings: the web service's address, price
// list and sign-in, the cash-box and auto-sync flags and, once an address is
// stored, the pulls of clients and products and "Clear Data". The web
// service's stored password is never shown; only a newly typed one is sent.
class ErpSettingsFields : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> pullClients;
        std::function<void()> pullProducts;
        std::function<void()> clearData;
    };

    ErpSettingsFields(const QVariantMap &stored, Actions actions, QWidget *parent = nullptr);

    FormTextField *field(const QString &key) const;
    QLineEdit *password() const { return _password; }
    QCheckBox *flag(const QString &key) const;
    // Null while no web-service address is stored.
    QPushButton *pullClientsButton() const { return _pullClients; }
    QPushButton *pullProductsButton() const { return _pullProducts; }
    QPushButton *clearDataButton() const { return _clearData; }

private:
    QPushButton *actionRow(const QString &key, const QString &iconPath, bool destructive,
                           std::function<void()> action);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The least width that shows the sign-in's two fields side by side with
    // their hints whole (the eye beside the password's).
    int sideBySideWidth() const;

    QBoxLayout *_signIn;
    FormTextField *_user = nullptr;

    QLineEdit *_password;
    QPushButton *_pullClients = nullptr;
    QPushButton *_pullProducts = nullptr;
    QPushButton *_clearData = nullptr;
};
