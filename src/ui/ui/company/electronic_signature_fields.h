#pragma once

#include "contract/company/electronic_signature_request.h"

#include <QDateTime>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <optional>

class FormTextField;
class QCheckBox;
class QLineEdit;
class QPushButton;
class UIBloc;

// The electronic-billing section of the company settings: the auto-sync and
// cash-box flags, the certificate (.p12, in any case) with its password, and
// its expiry date. The certificate is sent only when one was chosen in this
// visit, with the password only when a new one was typed. Cancelling the date
// picker keeps the date shown; the picker's range always holds it.
class ElectronicSignatureFields : public QWidget {
    Q_OBJECT
public:
    // A certificate is at most this large.
    static constexpr qint64 fileLimit = 64 * 1024;
    // Offers the .p12 files and calls `chosen` with the path picked (never
    // when the user cancels).
    using FilePicker = std::function<void(QWidget *parent, std::function<void(QString)> chosen)>;

    ElectronicSignatureFields(const QVariantMap &stored, UIBloc &ui, QWidget *parent = nullptr);

    void setPicker(FilePicker picker) { _picker = std::move(picker); }

    QCheckBox *autoSync() const { return _autoSync; }
    QCheckBox *cashbox() const { return _cashbox; }
    FormTextField *fileName() const { return _fileName; }
    QPushButton *fileButton() const { return _fileButton; }
    QLineEdit *password() const { return _password; }
    QLineEdit *expiryField() const { return _expiryField; }
    std::optional<QDateTime> expiry() const { return _expiry; }

    // Checks the certificate's name; false with its message shown.
    bool validate();
    // What to upload after the company: only when a certificate was chosen.
    std::optional<ElectronicSignatureRequest> request() const;

    void picked(const QString &path);
    void pickExpiry();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showExpiry();
    void showFileState();

    UIBloc &_ui;
    FilePicker _picker;
    QCheckBox *_autoSync;
    QCheckBox *_cashbox;
    FormTextField *_fileName;
    QPushButton *_fileButton;
    QLineEdit *_password;
    QLineEdit *_expiryField;
    std::optional<QDateTime> _expiry;
    QString _upload; // "<base64> p12" of the certificate chosen in this visit
};
