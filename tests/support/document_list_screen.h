#pragma once

#include "list_page_screen.h"

#include "domain/account/auth_bloc.h"
#include "platform/registry/locator.h"
#include "server/vault/box.h"
#include "server/vault/vault_storage.h"
#include "ui/shared/navigation/router.h"

#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A document list page (orders, invoices, credit notes) of type Page as a
// signed-in user sees it, the company's record holding the flags that choose
// its table and Holder the registry's list holder. A derived screen sets the
// server's first answer with answerPage() and then shows the window.
template <typename Page, typename Holder>
class DocumentListScreen : public ListPageScreen<Page, Holder> {
public:
    // The company's record as it decides the tables.
    using CompanyFlags = QVariantMap;

    // A company without ERP or electronic billing, and one that bills
    // electronically and sends to SRI by hand.
    static inline const CompanyFlags plain{{"integration", false},
                                           {"facturacionElectronicaEcuador", false}};
    static inline const CompanyFlags billing{{"integration", true},
                                             {"facturacionElectronicaEcuador", true},
                                             {"facturacionElectronicaEcuadorAutoSync", false}};
    // A company that works with an ERP at an address, `sync` (the document's
    // own sending flags) laid over it.
    static CompanyFlags erpWith(const CompanyFlags &sync) {
        CompanyFlags company{
            {"integration", true}, {"facturacionElectronicaEcuador", false}, {"wsip", "10.0.0.8"}};
        company.insert(sync);
        return company;
    }

    DocumentListScreen(FakeServer &server, const QString &searchPath, const CompanyFlags &company,
                       const QStringList &grants)
        : ListPageScreen<Page, Holder>(server, searchPath, grants) {
        this->setCompanyFlags(company, grants);
    }

    // The gate of the create button, as it reads the user in memory and the
    // document number in the vault: the stored user holds `number` under
    // `numberKey` (none when invalid) and `otherNumbers` besides.
    void setCreateGate(const QString &numberKey, const QVariant &number,
                       std::optional<bool> cashboxClosed, bool cashboxValidation,
                       const QVariantMap &otherNumbers = {}) {
        this->settle();
        QVariantMap information = this->session().vault().storage()->box().get("UserInfo").toMap();
        information.remove(numberKey);
        for (auto it = otherNumbers.cbegin(); it != otherNumbers.cend(); ++it)
            information.insert(it.key(), it.value());
        if (number.isValid())
            information.insert(numberKey, number);
        this->session().vault().storage()->box().put("UserInfo", information);
        CurrentUserModel user = locator.get<AuthBloc>()->userData().get();
        user.isCashboxClosed = cashboxClosed;
        user.user.company.cashboxValidation = cashboxValidation;
        locator.get<AuthBloc>()->userData().set(user);
    }

    // Pressing `create` leads to `createRoute`, or, with a `bar`, shows it and
    // stays on the list.
    void checkCreate(QToolButton *create, const QString &bar, const QString &createRoute) {
        QVERIFY(create);
        QTest::mouseClick(create, Qt::LeftButton);
        if (bar.isEmpty()) {
            QTRY_COMPARE(this->router()->location(), createRoute);
            return;
        }
        QTRY_VERIFY(this->bars().contains(bar));
        QCOMPARE(this->router()->location(), Page::route);
    }
};
