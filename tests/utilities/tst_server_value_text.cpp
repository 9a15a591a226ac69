/*
 * Runs one table of server values through ServerValueText and compares the results with the
 * Spanish texts. The shared Localization instance is switched to Spanish before the first row and
 * back to English after the last. Each row carries a flag that picks the function to ask, so the
 * same text can be tried both as a payment type and as a state.
 */
#include "platform/localization/localization.h"
#include "records/shared/server_value_text.h"

#include <QTest>

// The server values users read, in Spanish: the known ones translated, any
// other shown as the server wrote it, even one that is a translation key.
class TestServerValueText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("es")); }
    void cleanupTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    void shownInSpanish_data() {
        // True asks paymentType(), false asks state(). The names and types of the three columns
        // must match the QFETCH lines of shownInSpanish().
        QTest::addColumn<bool>("payment");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cash") << true << "Cash"
                              << "Efectivo";
        QTest::newRow("transfer") << true << "WireTransfer"
                                  << "Transferencia bancaria";
        QTest::newRow("check") << true << "Check"
                               << "Cheque";
        QTest::newRow("card") << true << "CreditCard"
                              << "Tarjeta de crédito";
        QTest::newRow("unknown type") << true << "Bitcoin"
                                      << "Bitcoin";
        // A plain lookup of the value as a key would translate this one; it must come back
        // unchanged.
        QTest::newRow("a key, not a type") << true << "Pay"
                                           << "Pay";
        QTest::newRow("no type") << true << ""
                                 << "";
        QTest::newRow("created") << false << "Created"
                                 << "Creado";
        QTest::newRow("active") << false << "Active"
                                << "Activo";
        QTest::newRow("completed") << false << "Completed"
                                   << "Completado";
        QTest::newRow("invalidated") << false << "Invalidated"
                                     << "Anulado";
        // Two different states share one Spanish text, so the shown text cannot be turned back
        // into the state.
        QTest::newRow("cancelled") << false << "Cancelled"
                                   << "Anulado";
        QTest::newRow("unknown state") << false << "OnHold"
                                       << "OnHold";
        // The same value gives "Efectivo" as a payment type, but state() does not know it and
        // returns it as it is.
        QTest::newRow("a type, not a state") << false << "Cash"
                                             << "Cash";
    }
    void shownInSpanish() {
        QFETCH(bool, payment);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(payment ? ServerValueText::paymentType(value) : ServerValueText::state(value),
                 shown);
    }
};

QTEST_MAIN(TestServerValueText)
#include "tst_server_value_text.moc"
