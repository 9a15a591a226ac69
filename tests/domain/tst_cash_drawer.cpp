/*
 * Runs the drawer code against a fake HTTP server and a raw printer on this machine, and counts
 * the pulses that arrive. Table tests cover the settings and the bytes made from them; the payment
 * tests drive the invoice and credit note blocs, whose whenPaid callback hands the payment type to
 * CashDrawer::paid. That call carries no settings, so the tests that use it save a printer's
 * address in the drawer first. The fake server is shared by the whole class, and its recorded
 * requests are cleared after each test.
 */
#include "await_task.h"
#include "invoice_payments_server.h"
#include "new_invoice_screen.h"
#include "page_holders.h"
#include "raw_printer.h"
#include "refund_server.h"
#include "server_session.h"
#include "ui_channel_words.h"

#include "domain/credit_notes/new_credit_note_bloc.h"
#include "domain/invoices/new_invoice_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "domain/till/cash_drawer.h"
#include "platform/localization/localization.h"
#include "platform/preferences/preferences.h"
#include "server/till/drawer_pulse_port.h"
#include "server/till/till_settings_store.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString openPath = ServerSession::api("/DrawerBalance/OpenDrawer");

// Fields not set here keep the defaults of TillSettings. Several tests send the pulse of these
// settings as it is, so the default device, pin and times must be valid ones.
TillSettings printerAt(quint16 port, bool on = true) {
    TillSettings settings;
    settings.drawerEnabled = on;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    return settings;
}

// Takes ints because a braced list of char would refuse 250 or 0xff as narrowing where char is
// signed; the cast keeps the low byte.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray made;
    for (const int value : values)
        made.append(char(value));
    return made;
}
} // namespace

// The till's cash drawer: the pulse it sends, where its settings are kept, and
// when it opens: once for each payment or refund in cash that the server
// recorded, and by hand only when the server allows it.
class TestCashDrawer : public QObject {
    Q_OBJECT
private:
    FakeServer _server;

    CashDrawer &drawer() { return TestContext::of(locator).cashDrawer; }

    // Sends `printer` one more pulse and waits until it is in: a stray pulse
    // sent before it would be counted by then.
    void settle(RawPrinter &printer) {
        const int before = printer.pulses();
        // The marker is an ordinary pulse, so the printer counts it too: callers compare with
        // their expected number plus one.
        const QByteArray marker = printerAt(printer.port()).pulse();
        // A failed check in a helper returns from the helper alone; the calling test runs on,
        // already marked as failed.
        QCOMPARE(awaitTask(DrawerPulsePort::send(printerAt(printer.port()), marker)),
                 std::optional<QString>());
        QTRY_VERIFY(printer.pulses() > before);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        // The tests compare messages with their English text, so the language is fixed before the
        // first of them runs.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    // Qt Test calls this after each row of a data-driven test as well, so a row that counts
    // requests sees just its own.
    void cleanup() { _server.clearRequests(); }

    void pulseBytes_data() {
        QTest::addColumn<int>("pin");
        QTest::addColumn<int>("onMs");
        QTest::addColumn<int>("offMs");
        QTest::addColumn<QByteArray>("expected");
        // The third byte chooses the pin, 0 for pin 2 and 1 for pin 5. The last two are the times
        // in steps of 2 ms: 100 / 2 = 50 and 500 / 2 = 250.
        QTest::newRow("pin 2, 100 and 500 ms")
            << 2 << 100 << 500 << bytes({0x1b, 0x70, 0x00, 50, 250});
        QTest::newRow("pin 5") << 5 << 100 << 500 << bytes({0x1b, 0x70, 0x01, 50, 250});
        QTest::newRow("shortest") << 2 << 2 << 2 << bytes({0x1b, 0x70, 0x00, 1, 1});
        // 510 / 2 = 255 fills the byte, which is why problems_data() has 512 ms refused.
        QTest::newRow("longest") << 2 << 510 << 510 << bytes({0x1b, 0x70, 0x00, 0xff, 0xff});
        // 25 ms is 12.5 steps and goes up to 13, 3 ms is 1.5 steps and goes up to 2, so the pulse
        // does not become shorter than asked.
        QTest::newRow("between two steps, the longer")
            << 2 << 25 << 3 << bytes({0x1b, 0x70, 0x00, 13, 2});
    }
    void pulseBytes() {
        QFETCH(int, pin);
        QFETCH(int, onMs);
        QFETCH(int, offMs);
        QFETCH(QByteArray, expected);
        // Nothing connects to this port; it just has to be a valid number, so that problem() has
        // nothing to report.
        TillSettings settings = printerAt(9100);
        settings.pin = pin;
        settings.onMs = onMs;
        settings.offMs = offMs;
        QCOMPARE(settings.problem(), std::optional<QString>());
        QCOMPARE(settings.pulse().toHex(' '), expected.toHex(' '));
    }

    void problems_data() {
        QTest::addColumn<TillSettings>("settings");
        QTest::addColumn<QString>("problem");
        TillSettings noHost = printerAt(9100);
        // Spaces alone count as no address.
        noHost.host = QStringLiteral("  ");
        QTest::newRow("no address") << noHost << "Enter the printer's address for the cash drawer.";
        QTest::newRow("port 0") << printerAt(0)
                                << "The printer's port must be a number from 1 to 65535.";
        // The host and port are still valid here: once the device is serial, it is the missing
        // serial port that must be reported.
        TillSettings serial = printerAt(9100);
        serial.device = DrawerDevice::Serial;
        QTest::newRow("serial without a port")
            << serial << "Enter the serial port of the cash drawer.";
        TillSettings pin = printerAt(9100);
        pin.pin = 3;
        QTest::newRow("pin 3") << pin << "The drawer pin must be 2 or 5.";
        TillSettings time = printerAt(9100);
        // One step over the limit: 512 / 2 = 256 no longer fits in a byte.
        time.offMs = 512;
        QTest::newRow("too long") << time << "The pulse times must be from 2 to 510 ms.";
        // The row above holds its own copy of the settings, so changing the variable again does
        // not alter it.
        time.offMs = 0;
        QTest::newRow("no time") << time << "The pulse times must be from 2 to 510 ms.";
    }
    void problems() {
        QFETCH(TillSettings, settings);
        QFETCH(QString, problem);
        QCOMPARE(settings.problem(), std::optional<QString>(problem));
        // Nothing is sent where the settings cannot reach a device.
        QCOMPARE(awaitTask(DrawerPulsePort::send(settings, settings.pulse())),
                 std::optional<QString>(problem));
    }

    // The settings are the computer's: kept beside the language, read back
    // whole, everything off before the first save; without a store, in memory.
    void settingsAreKept() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("settings.ini"));
        Preferences preferences(std::make_unique<QSettings>(file, QSettings::IniFormat));
        // Written first to show that saving the till's settings leaves the other values in the
        // same file alone; the language is read again at the end.
        preferences.setLanguage(QStringLiteral("es"));
        TillSettingsStore store(&preferences);
        QCOMPARE(store.read(), TillSettings{});
        TillSettings serial;
        serial.drawerEnabled = true;
        serial.device = DrawerDevice::Serial;
        serial.serialPort = QStringLiteral("COM3");
        serial.baudRate = 19200;
        serial.pin = 5;
        serial.onMs = 30;
        serial.offMs = 250;
        serial.customerDisplay = true;
        store.write(serial);
        // A second Preferences on the same file stands for the next start of the program.
        // QSettings objects on one file share their data within a process, so the write above is
        // visible without an explicit sync.
        Preferences again(std::make_unique<QSettings>(file, QSettings::IniFormat));
        QCOMPARE(TillSettingsStore(&again).read(), serial);
        QCOMPARE(again.language(), QStringLiteral("es"));
        // A number that cannot be read is left at its default.
        again.setValues({{QStringLiteral("till/port"), QStringLiteral("ninety")}});
        // The rest of the settings stay readable: a bad number costs its own field, which falls
        // back to 9100, and not the whole read.
        QCOMPARE(TillSettingsStore(&again).read().port, 9100);

        // With no Preferences behind it, the store itself has to hold what was written.
        TillSettingsStore memory(nullptr);
        memory.write(serial);
        QCOMPARE(memory.read(), serial);
    }

    // The pulse reaches a printer's raw port whole; a printer that is not
    // there is said, with the reason.
    void sendsToTheRawPort() {
        RawPrinter printer;
        const TillSettings settings = printerAt(printer.port());
        QCOMPARE(awaitTask(DrawerPulsePort::send(settings, settings.pulse())),
                 std::optional<QString>());
        // A finished send does not mean that the printer has read the bytes yet, so the job is
        // waited for. The comparison is with the whole list: one job, in one piece.
        QTRY_COMPARE(printer.jobs(), QList<QByteArray>{settings.pulse()});
        // The settings still name the port that is closed here, so the next send finds nobody
        // listening.
        printer.close();
        const std::optional<QString> failed =
            awaitTask(DrawerPulsePort::send(settings, settings.pulse()));
        QVERIFY(failed);
        // The reason after the colon comes from the failed connection and can differ between
        // systems, so the fixed beginning is all that is compared.
        QVERIFY2(failed->startsWith(QStringLiteral("The cash drawer did not open: ")),
                 qPrintable(*failed));
        QCOMPARE(printer.jobs().size(), 1);
    }

    // A payment opens the drawer once the server recorded it, only when it
    // hands cash over, once however often "Pay" is pressed, and not when the
    // drawer is off or the payment failed.
    void paymentsOpenTheDrawer_data() {
        // The last column is the expected count both of opened signals and of pulses at the
        // printer.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drawerOn");
        QTest::addColumn<int>("pulses");
        QTest::newRow("cash") << "Cash" << 1 << 200 << true << 1;
        QTest::newRow("cash, Pay pressed twice") << "Cash" << 2 << 200 << true << 1;
        QTest::newRow("card") << "CreditCard" << 1 << 200 << true << 0;
        QTest::newRow("transfer") << "WireTransfer" << 1 << 200 << true << 0;
        QTest::newRow("check") << "Check" << 1 << 200 << true << 0;
        QTest::newRow("cash refused by the server") << "Cash" << 1 << 500 << true << 0;
        QTest::newRow("cash, drawer off") << "Cash" << 1 << 200 << false << 0;
    }
    void paymentsOpenTheDrawer() {
        QFETCH(QString, type);
        QFETCH(int, presses);
        QFETCH(int, status);
        QFETCH(bool, drawerOn);
        QFETCH(int, pulses);
        ServerSession session(_server);
        session.storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        InvoicePaymentsServer payments(_server, 44);
        // Rows with status 200 keep the answer that InvoicePaymentsServer gives; the refused row
        // sets its own for the same path.
        if (status != 200)
            _server.on("POST", InvoicePaymentsServer::createPath(), FakeAnswer::json(status, "{}"));
        RawPrinter printer;
        drawer().save(printerAt(printer.port(), drawerOn));
        // The spy has to be in place before the payment, since it records just the signals sent
        // after it was made.
        QSignalSpy opened(&drawer(), &CashDrawer::opened);
        BlocOwner<NewInvoiceBloc> bloc;
        bloc.reset(madeOnRegistry<NewInvoiceBloc>());
        // Connects the bloc to the drawer for this test. Without the callback a recorded payment
        // would not reach the drawer at all.
        bloc->whenPaid([this](const QString &paid) { drawer().paid(paid); });
        bloc->add(new_invoice::AddInvoiceProductEvent(NewInvoiceScreen::bread(), 1, 0));
        // Events are handled later, not inside add(), and the payment request is built from the
        // model; it must wait until the bread is in it.
        QTRY_COMPARE(bloc->model().products.size(), 1);
        CreateInvoiceRequest request = NewInvoiceScreen::cashPayment(bloc->model());
        request.paymentType = type;
        // Both presses are queued before the first is answered, which is the case of an impatient
        // cashier; the next check wants one request all the same.
        for (int i = 0; i < presses; ++i)
            bloc->add(billed::CreateDocumentEvent<InvoiceKind>(request));
        QTRY_COMPARE(_server.requestsTo("POST", InvoicePaymentsServer::createPath()).size(), 1);
        QTRY_VERIFY(!bloc->isCreating());
        // Where no pulse is expected this passes at once and proves little, which is why settle()
        // follows: a card payment must end at 0 + 1 pulses, a cash payment at 1 + 1.
        QTRY_COMPARE(opened.size(), pulses);
        QTRY_COMPARE(printer.pulses(), pulses);
        settle(printer);
        QCOMPARE(printer.pulses(), pulses + 1);
    }

    // A refund in cash hands cash out of the drawer: it opens too.
    void cashRefundOpensTheDrawer() {
        ServerSession session(_server);
        session.storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        RefundServer refunds(_server, 70);
        RawPrinter printer;
        drawer().save(printerAt(printer.port()));
        QSignalSpy opened(&drawer(), &CashDrawer::opened);
        BlocOwner<NewCreditNoteBloc> bloc;
        bloc.reset(madeOnRegistry<NewCreditNoteBloc>());
        bloc->whenPaid([this](const QString &paid) { drawer().paid(paid); });
        // The request is made directly, without filling in a screen; what matters to the drawer is
        // the payment type.
        const CreateCreditNoteRequest request{
            .clientId = 1, .total = 12.5, .paymentType = QStringLiteral("Cash"), .valuePaid = 12.5};
        bloc->add(billed::CreateDocumentEvent<CreditNoteKind>(request));
        QTRY_COMPARE(opened.size(), 1);
        QTRY_COMPARE(printer.pulses(), 1);
        QCOMPARE(refunds.created().size(), 1);
    }

    // A pulse that does not reach the drawer after a payment is said in the
    // error bar: the cashier then opens it by hand.
    void unreachableDrawerIsSaid() {
        ServerSession session(_server);
        RawPrinter printer;
        // The printer is opened just to obtain a port number and closed again, so that the drawer
        // is sent to a port where nothing listens.
        const quint16 port = printer.port();
        printer.close();
        drawer().save(printerAt(port));
        QStringList words;
        // Context object of the listener. It is declared after the list the lambda writes to, and
        // so is destroyed before it.
        QObject listening;
        TestContext::of(locator).ui.listen(&listening, [&words](const UIBloc::StatePtr &state) {
            // States without a message give an empty word and are skipped; the list then holds
            // just what the user would be told.
            if (const QString word = uiChannelWord(state); !word.isEmpty())
                words << word;
        });
        // Called directly, as the blocs' callback would: the failure under test comes after the
        // payment, so no invoice is needed.
        drawer().paid(QStringLiteral("Cash"));
        QTRY_COMPARE(words.size(), 1);
        QVERIFY2(words.first().startsWith("Error:The cash drawer did not open: "),
                 qPrintable(words.first()));
    }

    // By hand, the server is asked first: it logs the opening or refuses it
    // (403, no right); nothing is sent to the drawer then, nor when it is off.
    void openingByHandAsksTheServer_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("drawerOn");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("pulses");
        QTest::newRow("allowed") << 200 << true << "" << 1 << 1;
        QTest::newRow("no right")
            << 403 << true << "Your role does not allow opening the cash drawer without a sale."
            << 1 << 0;
        QTest::newRow("server failing")
            << 500 << true << "The server could not record the opening of the cash drawer." << 1
            << 0;
        // Zero requests asked: the drawer's own switch is checked before the server, which
        // therefore logs no opening that could not happen.
        QTest::newRow("drawer off")
            << 200 << false << "The cash drawer is turned off in this till's settings." << 0 << 0;
    }
    void openingByHandAsksTheServer() {
        QFETCH(int, status);
        QFETCH(bool, drawerOn);
        QFETCH(QString, failure);
        QFETCH(int, asked);
        QFETCH(int, pulses);
        ServerSession session(_server);
        session.storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        _server.on("POST", openPath, FakeAnswer::json(status, ""));
        RawPrinter printer;
        // The settings are passed in the call here, not saved in the drawer first. An empty
        // optional means success, and value_or turns it into the empty text of the "allowed" row.
        const std::optional<QString> failed =
            awaitTask(drawer().openWithoutSale(printerAt(printer.port(), drawerOn)));
        QCOMPARE(failed.value_or(QString()), failure);
        QCOMPARE(_server.requestsTo("POST", openPath).size(), asked);
        // With none expected there is nothing to wait for; settle() then shows whether one was
        // sent after all.
        if (pulses)
            QTRY_COMPARE(printer.pulses(), pulses);
        settle(printer);
        QCOMPARE(printer.pulses(), pulses + 1);
    }
};

QTEST_MAIN(TestCashDrawer)
#include "tst_cash_drawer.moc"
