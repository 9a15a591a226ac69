/*
 * Checks the figures shown while a payment is taken, and the text made from a voucher photo.
 * Figures begin with opening(), which treats the whole due as received, or with reread(), which
 * works out what is left of a stored total. edited() then derives received, change and remaining
 * from the typed text. The photo tests cover overlapping reads: begin() hands out a number, and
 * finish() has an effect only with the latest one.
 */
#include "records/payments/payment_figures.h"
#include "records/payments/voucher_photo.h"

#include <QTest>

#include <cmath>

namespace {
// The line total is deliberately left unrounded, 12.3456 for example, so that rounding to cents is
// seen to happen in documentTotal().
QList<OrderProductModel> oneLine(double price, double quantity = 1) {
    OrderProductModel line;
    line.product.id = 8;
    line.product.price = price;
    line.quantity = quantity;
    line.price = price;
    line.total = price * quantity;
    return {line};
}
} // namespace

class TestPaymentFigures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plainAmount_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("thousands without grouping") << 1234.5 << "1234.50";
        QTest::newRow("a 0 before the point") << 0.5 << "0.50";
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("rounded to cents") << 12.3456 << "12.35";
        // 0.125 is exact in binary and so a true half: it goes up to 0.13, where rounding to even
        // would give 0.12.
        QTest::newRow("half away from zero") << 0.125 << "0.13";
        QTest::newRow("negative fraction") << -0.5 << "-0.50";
    }
    void plainAmount() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(PaymentFigures::plainAmount(value), text);
    }

    void readAmount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("amount");
        QTest::newRow("plain") << "45.20" << std::optional<double>(45.2);
        QTest::newRow("leading point") << ".50" << std::optional<double>(0.5);
        // Text that is no number gives no amount, which is different from an amount of 0. For
        // "1.2.3" the leading 1.2 is not used either.
        QTest::newRow("empty") << "" << std::optional<double>();
        QTest::newRow("two points") << "1.2.3" << std::optional<double>();
    }
    void readAmount() {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, amount);
        QCOMPARE(PaymentFigures::readAmount(text), amount);
    }

    // The document total is in cents once, so every figure agrees with it.
    void documentTotalIsInCents() {
        // The second argument is a discount in percent; nullopt and 0.0 both take nothing off.
        // 12.3456 goes up to 12.35 and 10.004 down to 10.00.
        QCOMPARE(PaymentFigures::documentTotal(oneLine(12.3456), std::nullopt), 12.35);
        QCOMPARE(PaymentFigures::documentTotal(oneLine(10.004), 0.0), 10.0);
        // 10 % off 20 is 18, whatever the cents of the lines
        QCOMPARE(PaymentFigures::documentTotal(oneLine(10, 2), 10.0), 18.0);
    }

    void openingShowsTheWholeDue() {
        const PaymentFigures figures =
            PaymentFigures::opening(PaymentFigures::documentTotal(oneLine(12.3456), {}));
        QCOMPARE(figures.amountText, "12.35");
        QCOMPARE(figures.due, 12.35);
        // The amount field starts out filled with the due, so accepting it untouched pays
        // everything and leaves neither change nor a rest.
        QCOMPARE(figures.received, 12.35);
        QCOMPARE(figures.change, 0.0);
        QCOMPARE(figures.remaining, 0.0);
    }

    void edits_data() {
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("received");
        QTest::addColumn<double>("change");
        QTest::addColumn<double>("remaining");
        // The difference between typed and due goes to one side only: 50 - 45.2 gives 4.8 change
        // and no rest, and 20 against 45.2 gives 25.2 remaining and no change.
        QTest::newRow("cash with change") << 45.2 << "50" << 50.0 << 4.8 << 0.0;
        QTest::newRow("part payment") << 45.2 << "20" << 20.0 << 0.0 << 25.2;
        QTest::newRow("exact") << 45.2 << "45.20" << 45.2 << 0.0 << 0.0;
        // Unreadable text counts as nothing received, so the whole due remains. The text itself is
        // kept as typed, which lets the user correct it.
        QTest::newRow("not a number") << 45.2 << "1.2.3" << 0.0 << 0.0 << 45.2;
        // QCOMPARE allows doubles a small relative difference, but against 0.0 it allows none, so
        // even a tiny residue would fail here.
        QTest::newRow("rounded total, no residue") << 12.35 << "12.35" << 12.35 << 0.0 << 0.0;
    }
    void edits() {
        QFETCH(double, due);
        QFETCH(QString, text);
        QFETCH(double, received);
        QFETCH(double, change);
        QFETCH(double, remaining);
        const PaymentFigures figures = PaymentFigures::opening(due).edited(text);
        QCOMPARE(figures.amountText, text);
        QCOMPARE(figures.due, due);
        QCOMPARE(figures.received, received);
        QCOMPARE(figures.change, change);
        QCOMPARE(figures.remaining, remaining);
    }

    void rereads_data() {
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("text");
        QTest::newRow("part paid") << 45.2 << 20.0 << 25.2 << "25.20";
        // When nothing is left the text is "0.0", not the "0.00" that plainAmount() gives for
        // zero.
        QTest::newRow("paid in full") << 45.2 << 45.2 << 0.0 << "0.0";
        // Paying 50 on 45.2 leaves 0 due, not -4.8.
        QTest::newRow("overpaid") << 45.2 << 50.0 << 0.0 << "0.0";
        QTest::newRow("nothing paid") << 12.35 << 0.0 << 12.35 << "12.35";
        // NaN has to be caught explicitly, because it compares false with everything and would
        // otherwise run through the subtraction into the due.
        QTest::newRow("not a number") << std::nan("") << 0.0 << 0.0 << "0.0";
    }
    void rereads() {
        QFETCH(double, total);
        QFETCH(double, paid);
        QFETCH(double, due);
        QFETCH(QString, text);
        const PaymentFigures figures = PaymentFigures::reread(total, paid);
        QCOMPARE(figures.due, due);
        // A reread starts over like an opening: what is still due is offered as received, so
        // nothing remains.
        QCOMPARE(figures.received, due);
        QCOMPARE(figures.remaining, 0.0);
        QCOMPARE(figures.amountText, text);
    }

    void photoText_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text");
        // The bytes 1, 2, 3 are AQID in Base64. A blank follows, then whatever comes after the
        // last point of the name; without a point that is the whole name.
        QTest::newRow("one point") << "voucher.png"
                                   << "AQID png";
        QTest::newRow("two points") << "/tmp/scan.2024.jpeg"
                                    << "AQID jpeg";
        QTest::newRow("no point") << "voucher"
                                  << "AQID voucher";
    }
    void photoText() {
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        QCOMPARE(VoucherPhoto::photoText(QByteArray("\x01\x02\x03"), fileName), text);
    }

    // A pick's text exists only once its own read is complete; the read of an
    // earlier pick that ends late changes nothing.
    void laterPickWins() {
        VoucherPhoto photo;
        const int first = photo.begin(QStringLiteral("/a/first.png"));
        const int second = photo.begin(QStringLiteral("/a/second.jpg"));
        QVERIFY(photo.reading());
        QCOMPARE(photo.text(), QString());
        // The older number is turned away and the photo goes on reading, so the second pick can
        // still complete.
        QVERIFY(!photo.finish(first, QByteArray("\x01\x02\x03")));
        QVERIFY(photo.reading());
        QCOMPARE(photo.text(), QString());
        QVERIFY(photo.finish(second, QByteArray("\x01\x02\x03")));
        QVERIFY(!photo.reading());
        QCOMPARE(photo.text(), QStringLiteral("AQID jpg"));
        // a pick that cannot be read leaves no picture
        const int third = photo.begin(QStringLiteral("/a/gone.png"));
        // finish() returns true because this is the current pick, even though it brought no bytes.
        // Text and path are both emptied, so the jpg from before does not stay on as if it
        // belonged to the new pick.
        QVERIFY(photo.finish(third, std::nullopt));
        QCOMPARE(photo.text(), QString());
        QCOMPARE(photo.path(), QString());
    }
};

QTEST_GUILESS_MAIN(TestPaymentFigures)
#include "tst_payment_figures.moc"
