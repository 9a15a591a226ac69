/*
 * Starts a demo server on a seed with known invoices and payments, then reads payment data back
 * through the program's repositories. The seed is written once, before the server starts, and the
 * tests share that one logged-in session. They only read, so none depends on another having run
 * first. The expected sums, ids and order all follow from the three payments in the seed.
 */
#include "await_task.h"
#include "demo_session.h"

#include "contract/parameters/parameter_model.h"
#include "records/invoices/payment_model.h"
#include "server/invoices/invoices_repository.h"
#include "server/network/repository_error.h"
#include "server/parameters/parameters_repository.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The number is padded for single-digit ids: id 1 gives 001-002-000000001, while a longer id would
// lengthen the last group.
QJsonObject invoice(qint64 id, double total) {
    return {{"id", id},
            {"clientId", 5},
            {"total", total},
            {"state", "Created"},
            {"invoiceNumber", "001-002-00000000" + QString::number(id)}};
}

// The amount goes into both total and valuePaid, and only a "Check" gets a document number.
QJsonObject payment(qint64 id, qint64 invoiceId, const QString &type, double paid,
                    const QString &photo = {}) {
    return {{"id", id},
            {"companyId", 1},
            {"orderHeaderId", QJsonValue::Null},
            {"orderNumber", ""},
            {"total", paid},
            {"reference", ""},
            {"paymentType", type},
            {"photo", photo},
            {"valuePaid", paid},
            {"due", 0.0},
            {"invoiceNumber", ""},
            {"documentNumber", type == "Check" ? "5521" : ""},
            {"invoiceHeaderId", invoiceId},
            {"paymentTypeId", QJsonValue::Null},
            {"authorizationNumber", QJsonValue::Null}};
}

// The sample shop with two invoices: the first paid in two parts, around a
// check that paid the second whole.
QString seedWithPayments(const QTemporaryDir &folder) {
    QFile sample(QStringLiteral(KELO_DEMO_SEED));
    // An empty path reports a file that can't be opened; initTestCase checks for it before
    // starting the server.
    if (!sample.open(QIODevice::ReadOnly))
        return {};
    QJsonObject seed = QJsonDocument::fromJson(sample.readAll()).object();
    // Only these two lists are replaced; the rest of the sample shop stays as it was read.
    seed["invoices"] = QJsonArray{invoice(1, 45.2), invoice(2, 30)};
    seed["payments"] =
        QJsonArray{payment(1, 1, "Cash", 20), payment(2, 2, "Check", 30, "http://x/check.png"),
                   payment(3, 1, "CreditCard", 25.2)};
    const QString path = folder.filePath(QStringLiteral("seed.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The file is flushed and closed when it goes out of scope on return, so the server finds the
    // whole seed.
    file.write(QJsonDocument(seed).toJson());
    return path;
}
} // namespace

// The payment routes of the demo server as the payment dialog meets them.
class TestPaymentsDemo : public QObject {
    Q_OBJECT
private:
    // Declared before the session so that it is destroyed after it, since the folder is deleted
    // with this object.
    QTemporaryDir _folder;
    DemoSession _demo;

private Q_SLOTS:
    void initTestCase() {
        const QString seed = seedWithPayments(_folder);
        QVERIFY(!seed.isEmpty());
        QVERIFY(_demo.start({QStringLiteral("--seed"), seed}));
        QVERIFY(_demo.logIn(QStringLiteral("admin"), QStringLiteral("Admin-2026")));
    }
    void cleanupTestCase() { _demo.end(); }

    void paymentStateSumsThePayments_data() {
        QTest::addColumn<qint64>("invoiceId");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("due");
        // Payments 1 and 3 give 20 + 25.2 = 45.2, which no single payment holds.
        QTest::newRow("two parts") << qint64(1) << 45.2 << 0.0;
        QTest::newRow("one check") << qint64(2) << 30.0 << 0.0;
    }
    void paymentStateSumsThePayments() {
        QFETCH(qint64, invoiceId);
        QFETCH(double, paid);
        QFETCH(double, due);
        const PaymentModel state = awaitTask(InvoicesRepository().checkPayment(invoiceId));
        QCOMPARE(state.invoiceHeaderId, invoiceId);
        QCOMPARE(state.valuePaid, std::optional<double>(paid));
        QCOMPARE(state.due, std::optional<double>(due));
    }

    void anUnknownInvoiceIsNotFound() {
        // Stays empty if nothing is thrown, so the comparison below fails then too.
        QString failure;
        try {
            awaitTask(InvoicesRepository().checkPayment(99));
        } catch (const RepositoryError &error) {
            failure = error.text();
        }
        QCOMPARE(failure, QStringLiteral("not_found_error"));
    }

    // Payment 3 is the latest and belongs to invoice 1, so payments 1 and 3 are expected and
    // payment 2, for invoice 2, is left out.
    void thePaymentsListHoldsTheInvoicePaidLast() {
        const QList<PaymentModel> payments = awaitTask(InvoicesRepository().getPayments());
        QCOMPARE(payments.size(), 2);
        QCOMPARE(payments.at(0).id, 1);
        QCOMPARE(payments.at(1).id, 3);
        QCOMPARE(payments.at(1).paymentType, std::optional<QString>("CreditCard"));
    }

    void theCardsAreConfigured() {
        const QList<ParameterModel> cards = awaitTask(ParametersRepository().getCreditcards());
        // Without this an empty list would pass the loop unchecked.
        QVERIFY(cards.size() >= 2);
        for (const ParameterModel &card : cards)
            QCOMPARE(card.type, QStringLiteral("credit_card"));
    }
};

QTEST_GUILESS_MAIN(TestPaymentsDemo)
#include "tst_payments_demo.moc"
