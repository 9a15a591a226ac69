/*
 * Checks what the payment widgets show for given amounts and payments, mostly without a server.
 * The history tests build a PaymentHistory from hand-made records, then read the labels inside the
 * table's cell widgets, polling first where those may not exist yet. Column 0 holds the captions,
 * column 1 the values, and column 2 the pictures when a payment has one. The language is global
 * state shared by the tests, so it is put back to English after each of them. One test uses a fake
 * server that withholds its answer, to see a picture read end with its thumbnail.
 */
#include "contract/parameters/parameter_model.h"
#include "domain/payments/payment_kind.h"
#include "platform/localization/localization.h"
#include "records/invoices/payment_model.h"
#include "server/network/network_access.h"
#include "ui/payments/due_label.h"
#include "ui/payments/payment_history.h"
#include "ui/payments/payment_thumbnail.h"
#include "ui/payments/values.h"
#include "ui/shared/layout/wrapping_label.h"
#include "ui/shared/tables/custom_data_table.h"
#include "ui/shared/themes/app_theme.h"

#include "fake_server.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Starts from the zero record so that fields not given here have a known value. Anything but
// "Cash" gets the document number 5521, which the history tests look for in the number line.
PaymentModel payment(qint64 id, qint64 invoice, const QString &type, double paid,
                     const QString &photo = {}) {
    PaymentModel made = PaymentModel::zero();
    made.id = id;
    made.invoiceHeaderId = invoice;
    made.paymentType = type;
    made.valuePaid = paid;
    made.photo = photo;
    made.documentNumber = type == "Cash" ? QString() : QStringLiteral("5521");
    return made;
}

// The texts of a history row's cell, top to bottom.
QStringList cellLines(CustomDataTable *table, int row, int column) {
    // A cell without a widget gives an empty list, so a comparison fails or is retried instead of
    // crashing. The labels come in the order of the child objects, which is top to bottom as long
    // as the cell creates them that way.
    QStringList lines;
    if (QWidget *cell = table->indexWidget(table->model()->index(row, column))) {
        for (const QLabel *label : cell->findChildren<QLabel *>())
            lines << label->text();
    }
    return lines;
}
} // namespace

// QTest stores data columns by meta type, and a list of ParameterModel is one of the columns
// below.
Q_DECLARE_METATYPE(ParameterModel)

// The panels of the payment views and the history of the paid invoice.
class TestPaymentPanels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }
    // The thumbnails' picture reads still under way end with the test, as
    // they do when the program ends.
    void cleanupTestCase() { NetworkAccess::endPendingCalls(); }
    // Runs after a failed test too, so a Spanish row of historyReadsWhole cannot leave its
    // language to the next test.
    void cleanup() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    void dueLabelFrames_data() {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("due");
        QTest::newRow("nothing due") << 0.0 << false;
        // The smallest amount that counts as due: 0.01 already turns the frame to the error
        // colour, while 0.0 keeps the primary one.
        QTest::newRow("a cent") << 0.01 << true;
    }
    void dueLabelFrames() {
        QFETCH(double, amount);
        QFETCH(bool, due);
        DueLabel label(amount);
        QCOMPARE(label.frameColor(), due ? AppTheme::active().error : AppTheme::primary);
        QCOMPARE(label.amountLabel()->text(), due ? QStringLiteral("$ 0.01") : "$ 0.00");
        // In the "nothing due" row this takes the label from the primary frame to the error one,
        // which shows that setAmount updates the colour along with the text.
        label.setAmount(1234.5);
        QCOMPARE(label.amountLabel()->text(), QStringLiteral("$ 1,234.50"));
        QCOMPARE(label.frameColor(), AppTheme::active().error);
    }

    void valuesShowReceivedAndChange() {
        Values values(50, 4.8, i18n("Cash"));
        values.show();
        QCOMPARE(values.receivedLabel()->text(), QStringLiteral("$ 50.00"));
        QCOMPARE(values.changeLabel()->text(), QStringLiteral("$ 4.80"));
        QVERIFY(values.changeLabel()->isVisible());
        values.setValues(20, 0);
        QCOMPARE(values.changeLabel()->text(), QStringLiteral("$ 0.00"));

        // No change is given by card or transfer: no row says "Change".
        Values card(20, 0, i18n("credit_card"), false);
        card.show();
        QVERIFY(!card.changeLabel()->isVisible());
        QStringList shown;
        for (const QLabel *label : card.findChildren<QLabel *>()) {
            if (label->isVisible())
                shown << label->text();
        }
        // Sorted so that the check does not depend on the order of the child labels; the expected
        // list is written in sorted order, "$" coming before letters.
        shown.sort();
        QCOMPARE(shown, (QStringList{"$ 20.00", i18n("credit_card")}));
    }

    // Three payments in the server's order, only the check with a picture;
    // the payment of another invoice is not shown. The methods are
    // translated, and a card shows its authorization number.
    void historyRows() {
        PaymentModel card = payment(3, 31, "CreditCard", 15.2);
        // With the document number emptied, 778812 can come from the authorization number alone.
        // The last payment is the opposite case: no authorization number, so its 5521 is shown.
        card.documentNumber.clear();
        card.authorizationNumber = QStringLiteral("778812");
        PaymentHistory history(31, {payment(1, 31, "Cash", 10), payment(7, 30, "Cash", 3),
                                    payment(2, 31, "Check", 20, "http://127.0.0.1:1/check.png"),
                                    card, payment(4, 31, "CreditCard", 5)});
        history.resize(900, 600);
        history.show();
        // Five payments go in and the one of invoice 30 is dropped, so the rows are cash, check
        // and the two cards, in the order given.
        QCOMPARE(history.payments().size(), 4);
        CustomDataTable *table = history.table();
        QVERIFY(table);
        QCOMPARE(table->model()->rowCount(), 4);
        // Polled because the cells' widgets may be set after show(); the rows after it are then
        // read once. A cash payment keeps the number caption although it has no number.
        QTRY_COMPARE(
            cellLines(table, 0, 0),
            (QStringList{i18n("history_method"), i18n("history_number"), i18n("history_paid")}));
        QCOMPARE(cellLines(table, 1, 1), (QStringList{i18n("Check"), "5521", "$ 20.00"}));
        QCOMPARE(cellLines(table, 2, 0),
                 (QStringList{i18n("history_method"), i18n("history_authorization"),
                              i18n("history_paid")}));
        QCOMPARE(cellLines(table, 2, 1), (QStringList{i18n("CreditCard"), "778812", "$ 15.20"}));
        // A card payment without an authorization number shows its document's.
        QCOMPARE(cellLines(table, 3, 1), (QStringList{i18n("CreditCard"), "5521", "$ 5.00"}));
        QList<bool> thumbnails;
        for (int row = 0; row < 3; ++row) {
            QWidget *cell = table->indexWidget(table->model()->index(row, 2));
            // The thumbnail may be the cell's widget itself or sit inside it. Of these three rows,
            // only the check in row 1 was given a picture.
            thumbnails << (cell && (qobject_cast<PaymentThumbnail *>(cell) ||
                                    cell->findChild<PaymentThumbnail *>()));
        }
        QCOMPARE(thumbnails, (QList<bool>{false, true, false}));
        QVERIFY(!history.emptyLabel());
    }

    // The history's captions and values read whole at the payment dialog's
    // widths, in both languages; without pictures there is no pictures' column.
    void historyReadsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        QTest::newRow("english, dialog at 1280") << "en" << 520;
        QTest::newRow("spanish, dialog at 1280") << "es" << 520;
        QTest::newRow("spanish, dialog at 400") << "es" << 320;
    }
    void historyReadsWhole() {
        QFETCH(QString, language);
        QFETCH(int, width);
        // Set before the history is built, so that its texts are made in the language under test.
        Localization::instance().init(nullptr, language);
        PaymentModel card = payment(3, 31, "CreditCard", 15.2);
        card.authorizationNumber = QStringLiteral("778812");
        PaymentHistory history(
            PaymentKind::refund(), 31,
            {payment(1, 31, "Cash", 1234.56), card, payment(2, 31, "WireTransfer", 20)});
        history.resize(width, 600);
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        CustomDataTable *table = history.table();
        QCOMPARE(table->model()->columnCount(), 2);
        // The last cell of the table. The lambda below uses each cell's widget without a null
        // check, so the widgets have to be there before it runs.
        QTRY_VERIFY(table->indexWidget(table->model()->index(2, 1)));
        // The texts cut, or "" when none is.
        const auto cut = [table] {
            QStringList texts;
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 2; ++column) {
                    QWidget *cell = table->indexWidget(table->model()->index(row, column));
                    for (const QLabel *label : cell->findChildren<QLabel *>()) {
                        const auto *wrapping = qobject_cast<const WrappingLabel *>(label);
                        // A wrapping label can be narrower than its size hint and still show its
                        // whole text on more lines, so it is asked directly. A plain label is cut
                        // as soon as it is narrower than its hint.
                        if (wrapping ? wrapping->isCut()
                                     : label->width() < label->sizeHint().width())
                            texts << QStringLiteral("%1 (%2 of %3)")
                                         .arg(label->text())
                                         .arg(label->width())
                                         .arg(label->sizeHint().width());
                    }
                }
            }
            // The column widths are added in every case, to explain a failure. A list of one entry
            // therefore means that no text was cut, and the result is empty.
            texts << QString::number(table->columnWidth(0)) + "/" +
                         QString::number(table->columnWidth(1)) + " in " +
                         QString::number(table->viewport()->width());
            return texts.size() == 1 ? QString() : texts.join(", ");
        };
        QTRY_COMPARE(cut(), QString());
        // The last caption is the one for the amount; the refund kind makes it "Refunded" where an
        // invoice's history has its own wording. Checking it in both languages also proves that
        // the switch took effect.
        QCOMPARE(cellLines(table, 1, 0).last(),
                 language == "es" ? QStringLiteral("Devuelto") : QStringLiteral("Refunded"));
        QCOMPARE(cellLines(table, 1, 1).first(), language == "es"
                                                     ? QStringLiteral("Tarjeta de crédito")
                                                     : QStringLiteral("Credit card"));
    }

    // A card payment names its card when the company's cards name it; the
    // type alone otherwise (another card, or no cards read).
    void aCardPaymentNamesItsCard_data() {
        QTest::addColumn<QList<ParameterModel>>("cards");
        QTest::addColumn<qint64>("chosen");
        QTest::addColumn<QString>("shown");
        const QList<ParameterModel> cards{{.id = 4, .name = "Mastercard"},
                                          {.id = 5, .name = "Visa"}};
        QTest::newRow("its card") << cards << qint64(5) << "Credit card (Visa)";
        QTest::newRow("a card no longer listed") << cards << qint64(9) << "Credit card";
        QTest::newRow("no cards read") << QList<ParameterModel>{} << qint64(5) << "Credit card";
    }
    void aCardPaymentNamesItsCard() {
        QFETCH(QList<ParameterModel>, cards);
        QFETCH(qint64, chosen);
        QFETCH(QString, shown);
        PaymentModel card = payment(1, 31, "CreditCard", 20.13);
        // The card is looked up by this id among the cards passed to the history: 5 finds "Visa"
        // and gives "Credit card (Visa)", while 9 finds nothing and leaves "Credit card".
        card.paymentTypeId = chosen;
        PaymentHistory history(PaymentKind::invoice(), 31, {card, payment(2, 31, "Cash", 1)},
                               nullptr, cards);
        history.resize(800, 600);
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        CustomDataTable *table = history.table();
        QTRY_VERIFY(table->indexWidget(table->model()->index(1, 1)));
        QCOMPARE(cellLines(table, 0, 1).first(), shown);
        // The cash payment shows its plain type whichever cards are passed.
        QCOMPARE(cellLines(table, 1, 1).first(), QStringLiteral("Cash"));
    }

    // On a phone-wide window the history fits without scrolling sideways: the
    // texts give way, the amounts show whole, clear of the pictures' column.
    void narrowHistoryKeepsItsAmounts() {
        PaymentHistory history(31, {payment(1, 31, "Transferencia bancaria internacional", 1234.56),
                                    payment(2, 31, "Check", 20, "http://127.0.0.1:1/check.png")});
        history.resize(400, 600);
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        CustomDataTable *table = history.table();
        QTRY_VERIFY(table->indexWidget(table->model()->index(1, 1)));
        QTRY_VERIFY(!table->horizontalScrollBar()->isVisible());
        // A maximum of 0 means there is nothing to scroll to; a hidden bar alone would not prove
        // that, since content can overflow with the bar turned off.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        for (int row = 0; row < 2; ++row) {
            QWidget *details = table->indexWidget(table->model()->index(row, 1));
            QWidget *pictures = table->indexWidget(table->model()->index(row, 2));
            const QList<QLabel *> labels = details->findChildren<QLabel *>();
            QCOMPARE(labels.size(), 3);
            // The labels run type, number, amount, so the last is the one that must not be
            // shortened.
            QLabel *amount = labels.last();
            QVERIFY(amount->width() >= amount->sizeHint().width());
            // Mapped to the viewport because that is the parent of the cell widgets, and so the
            // origin of pictures->x(). QRect::right() is left + width - 1: an amount at 100 with a
            // width of 60 ends at 159 and passes with pictures at 160, touching but not
            // overlapping.
            const QRect shown(amount->mapTo(table->viewport(), QPoint(0, 0)), amount->size());
            QVERIFY2(shown.right() < pictures->x() && shown.left() >= 0,
                     qPrintable(QStringLiteral("%1..%2, pictures at %3")
                                    .arg(shown.left())
                                    .arg(shown.right())
                                    .arg(pictures->x())));
        }
        auto *type = qobject_cast<WrappingLabel *>(
            table->indexWidget(table->model()->index(0, 1))->findChildren<QLabel *>().first());
        QVERIFY(type);
        // The long type is what gives way at this width; its full text stays reachable as the
        // tooltip.
        QTRY_VERIFY(type->isCut());
        QCOMPARE(type->toolTip(), QStringLiteral("Transferencia bancaria internacional"));
    }

    // "Print" asks for this invoice, whatever the order of the server's list.
    void printAsksForThisInvoice() {
        // The payment of invoice 30 comes first on purpose: a request that took its id from the
        // first payment in the list would carry 30 instead of 31.
        PaymentHistory history(31, {payment(7, 30, "Cash", 3), payment(1, 31, "Cash", 10)});
        QSignalSpy printed(&history, &PaymentHistory::print);
        QTest::mouseClick(history.printButton(), Qt::LeftButton);
        QCOMPARE(printed.size(), 1);
        // The spy keeps each emission as a list of variants; this is the first argument of the one
        // emission.
        const auto request = printed.first().first().value<GenerateTemplateRequest>();
        QCOMPARE(request.invoiceId, std::optional<qint64>(31));
        QCOMPARE(request.type, QStringLiteral("IN"));
        QCOMPARE(request.comment, i18n("Template comment"));
        // An exact count, so adding or removing a text in the print request means changing this
        // number as well.
        QCOMPARE(request.translations.size(), 36);
        QVERIFY(!request.orderId && !request.clientId && !request.templateId);
    }

    // A thumbnail's picture read ends with it: the read is broken off and done
    // with (its reply freed), and its end does not touch the thumbnail.
    void aThumbnailsReadEndsWithIt() {
        FakeServer server;
        QVERIFY(server.start());
        // The answer is withheld, so the read is certain to be still running when the thumbnail is
        // destroyed.
        server.on("GET", QStringLiteral("/slow.png"), FakeAnswer::never());
        const QUrl address(server.url("/slow.png"));
        const auto reads = [&address] {
            int count = 0;
            // Replies are children of the manager that made them, so they can be counted there.
            // The filter by address leaves out picture reads that earlier tests may have left
            // pending on the same shared manager.
            for (const QNetworkReply *reply :
                 NetworkAccess::manager()->findChildren<QNetworkReply *>())
                count += reply->url() == address ? 1 : 0;
            return count;
        };
        auto thumbnail = std::make_unique<PaymentThumbnail>(address.toString());
        // Waits until the request has reached the server; destroying the thumbnail earlier would
        // not test a read under way.
        QTRY_COMPARE(server.requestsTo("GET", QStringLiteral("/slow.png")).size(), 1);
        QCOMPARE(reads(), 1);
        thumbnail.reset();
        // Polled, as the reply may be freed on a later turn of the event loop rather than inside
        // the thumbnail's destructor.
        QTRY_COMPARE(reads(), 0);
    }

    // The single payment belongs to invoice 30, so nothing is left for 31. The history then has no
    // table at all: table() is null and emptyLabel() is set, the reverse of a history with rows,
    // so callers must check before using either. Going back stays possible.
    void emptyHistory() {
        PaymentHistory history(31, {payment(7, 30, "Cash", 3)});
        QVERIFY(!history.table());
        QVERIFY(history.emptyLabel());
        QCOMPARE(history.emptyLabel()->text(), i18n("No results found."));
        QVERIFY(history.backButton()->isEnabled());
    }
};

QTEST_MAIN(TestPaymentPanels)
#include "tst_payment_panels.moc"
