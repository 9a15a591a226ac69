#pragma once

#include "domain/company/company_bloc.h"
#include "domain/company/company_mode.h"
#include "records/company/user_new_warehouses.h"
#include "ui/company/erp_settings_fields.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <optional>

class CompanyPicture;
class ElectronicSignatureFields;
class FormTextField;
class QBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class UIBloc;

// The company's settings, read once from the stored company record when the
// form opens: the picture, the company's code (read-only, handed in by
// showCompanyCode: the stored record does not keep it), the company's data, the
// users' warehouses (from
// `bloc`), the section of the operating mode the stored record chooses
// (electronic billing or ERP; none in plain mode), the data-file imports
// (`importRows`, handed in, placed under "migrations") and "Save".
//
// "Save" checks the e-mail, the phone (digits, not empty) and, with
// electronic billing, the certificate's name, then sends the company and, when
// a certificate was chosen, the certificate after it. The web page saved is
// the one in the field. Passwords are sent only when newly typed. Fields of a
// section not shown are sent as stored. "Save" waits while a write runs.
class CompanySettingsForm : public QWidget {
    Q_OBJECT
public:
    // The pulls from the ERP, which other features' holders run.
    struct Pulls {
        std::function<void()> clients;
        std::function<void()> products;
    };

    CompanySettingsForm(const QVariantMap &stored, CompanyBloc &bloc, UIBloc &ui, Pulls pulls,
                        QWidget *importRows, QWidget *parent = nullptr);

    CompanyMode mode() const { return _mode; }
    CompanyPicture *picture() const { return _picture; }
    // The code the tills type to register and to find the server.
    QLineEdit *companyCode() const { return _code; }
    void showCompanyCode(const QString &code);
    // The company data's field labelled `key` ("Company Name", "Email"...).
    FormTextField *field(const QString &key) const { return _fields.value(key); }
    ElectronicSignatureFields *signature() const { return _signature; }
    ErpSettingsFields *erp() const { return _erp; }
    QWidget *warehouses() const { return _warehouses; }
    QPushButton *saveButton() const { return _save; }
    // The warehouse grants the next save sends.
    const QList<UserNewWarehouses> &grants() const { return _grants; }

    UpdateCompanyRequest request() const;
    void save();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    FormTextField *addField(const QString &key, const QString &storedKey, int length);
    void addPair(QVBoxLayout *column, FormTextField *left, FormTextField *right);
    void offerWebPage(FormTextField *field);
    void showState(const CompanyBloc::StatePtr &state);
    void setGrant(const UserNewWarehouses &grant);

    QVariantMap _stored;
    CompanyBloc &_bloc;
    CompanyMode _mode;
    CompanyPicture *_picture;
    QLineEdit *_code;
    QHash<QString, FormTextField *> _fields;
    QList<QBoxLayout *> _pairs;
    QWidget *_warehousesBox;
    QPointer<QWidget> _warehouses;
    std::optional<CompanyStateModel> _shownModel; // none while loading
    QList<UserNewWarehouses> _grants;
    ElectronicSignatureFields *_signature = nullptr;
    ErpSettingsFields *_erp = nullptr;
    QPushButton *_save;
};
