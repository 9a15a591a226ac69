/*
 * Checks two decisions made from loosely typed stored records: whether a new invoice may be
 * opened, and how the invoice list operates for a company. Each table row builds a small record,
 * passes it to InvoiceCreationGate::refusal or InvoiceListMode::of and compares the answer. Much
 * of the attention goes to absent keys, which do not always mean the same as false.
 */
#include "domain/invoices/invoice_creation_gate.h"
#include "domain/invoices/invoice_list_mode.h"
#include "records/account/current_user_model.h"

#include <QTest>

#include <optional>

// Lets the tables carry these types in their columns. The optional is needed because the cashbox
// has three states: open, closed and unknown.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(InvoiceListMode::Table)

// The rules of the invoice list that read the stored company and user: the
// operating mode (table, sends) and the "Create Invoice" gate.
class TestInvoiceListRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void creationGate_data() {
        QTest::addColumn<std::optional<bool>>("cashboxClosed");
        QTest::addColumn<bool>("cashboxValidation");
        QTest::addColumn<QVariant>("invoiceNumber"); // invalid: not stored
        QTest::addColumn<QString>("refusal");        // empty: the editor opens
        const QVariant number("001-002-000000007");
        QTest::newRow("open, numbered") << std::optional(false) << false << number << "";
        // An empty number that is stored and a number that is absent are refused with the same
        // text.
        QTest::newRow("open, empty number")
            << std::optional(false) << false << QVariant("") << "InvoiceNumber_not_found";
        QTest::newRow("open, no number stored")
            << std::optional(false) << false << QVariant() << "InvoiceNumber_not_found";
        QTest::newRow("closed, validated by the company")
            << std::optional(true) << true << number << "";
        // Validation by the company lifts the cashbox check for both the closed and the unknown
        // state; the invoice number is still required, as the next row shows.
        QTest::newRow("unknown, validated by the company")
            << std::optional<bool>() << true << number << "";
        QTest::newRow("closed, validated, no number")
            << std::optional(true) << true << QVariant() << "InvoiceNumber_not_found";
        // Without that validation an unknown state is refused too, with a different text from a
        // closed cashbox.
        QTest::newRow("unknown") << std::optional<bool>() << false << number
                                 << "Open cashbox first";
        QTest::newRow("closed") << std::optional(true) << false << number << "Cashbox Closed";
    }
    void creationGate() {
        QFETCH(std::optional<bool>, cashboxClosed);
        QFETCH(bool, cashboxValidation);
        QFETCH(QVariant, invoiceNumber);
        QFETCH(QString, refusal);
        CurrentUserModel user;
        user.isCashboxClosed = cashboxClosed;
        user.user.company.cashboxValidation = cashboxValidation;
        QVariantMap information{{"name", "Ana"}};
        // An invalid variant means that the key is left out altogether, while an empty text is
        // valid and gets inserted. The name keeps the map from being empty in both cases.
        if (invoiceNumber.isValid())
            information.insert("invoiceNumber", invoiceNumber);
        // No refusal is turned into an empty text, which is how the table writes that the editor
        // opens.
        QCOMPARE(InvoiceCreationGate::refusal(user, information).value_or(QString()), refusal);
    }

    void operatingMode_data() {
        QTest::addColumn<QVariantMap>("company");
        QTest::addColumn<InvoiceListMode::Table>("table");
        QTest::addColumn<bool>("sendsToErp");
        QTest::addColumn<bool>("sendsAllToSri");
        using T = InvoiceListMode::Table;
        // The two base records differ from the later cases by one key each. The cases copy the map
        // before changing it, so the bases stay as they are.
        const QVariantMap billing{{"integration", true},
                                  {"facturacionElectronicaEcuador", true},
                                  {"facturacionElectronicaEcuadorAutoSync", false}};
        const QVariantMap erp{{"integration", true},
                              {"facturacionElectronicaEcuador", false},
                              {"invoiceAutoSync", false},
                              {"wsip", "10.0.0.5"}};
        QTest::newRow("electronic billing") << billing << T::electronicBilling << false << true;
        QVariantMap autoSync = billing;
        autoSync["facturacionElectronicaEcuadorAutoSync"] = true;
        QTest::newRow("electronic billing, sent by the server")
            << autoSync << T::electronicBilling << false << false;
        QVariantMap noAutoSyncFlag = billing;
        noAutoSyncFlag.remove("facturacionElectronicaEcuadorAutoSync");
        // Sending everything to the SRI takes a stored false. With the flag absent the answer is
        // the same as for true: nothing is sent from here.
        QTest::newRow("electronic billing, no sync flag")
            << noAutoSyncFlag << T::electronicBilling << false << false;
        QTest::newRow("ERP") << erp << T::erp << true << false;
        QVariantMap erpAutoSync = erp;
        erpAutoSync["invoiceAutoSync"] = true;
        QTest::newRow("ERP, sent by the server") << erpAutoSync << T::erp << false << false;
        QVariantMap noWsip = erp;
        noWsip.remove("wsip");
        // The address decides the table but not the sending: without wsip the list turns plain
        // while sendsToErp stays true.
        QTest::newRow("ERP without an address") << noWsip << T::plain << true << false;
        QVariantMap noBilling = erp;
        noBilling.remove("facturacionElectronicaEcuador");
        // An absent billing flag is not read as false. The record has an address and
        // invoiceAutoSync is false, yet it neither gets the ERP table nor sends.
        QTest::newRow("integration, no billing flag") << noBilling << T::plain << false << false;
        QVariantMap textFlags = billing;
        // The text "true" converts to a true bool in QVariant, so this case fails if the flag is
        // read by conversion instead of by its type.
        textFlags["integration"] = "true";
        QTest::newRow("a text is not a flag") << textFlags << T::plain << false << false;
        QTest::newRow("no integration")
            << QVariantMap{{"integration", false}} << T::plain << false << false;
        QTest::newRow("empty record") << QVariantMap() << T::plain << false << false;
    }
    void operatingMode() {
        QFETCH(QVariantMap, company);
        QFETCH(InvoiceListMode::Table, table);
        QFETCH(bool, sendsToErp);
        QFETCH(bool, sendsAllToSri);
        const InvoiceListMode mode = InvoiceListMode::of(company);
        QCOMPARE(mode.table(), table);
        QCOMPARE(mode.sendsToErp(), sendsToErp);
        QCOMPARE(mode.sendsAllToSri(), sendsAllToSri);
    }
};

QTEST_GUILESS_MAIN(TestInvoiceListRules)
#include "tst_invoice_list_rules.moc"
