/*
 * Runs the invoice list's state holder against a local fake server and checks what it tells the
 * user when a cancel or a send fails. Before each test init() begins a recorder session, loads
 * page 1 with the sample invoices and clears the record, so a test sees just what its own event
 * causes. Each test then sets a failing answer, posts one event, lets the holder settle, and
 * compares the recorded UI messages and the request body.
 */
#include "bloc_recorder.h"
#include "sample_clients.h"
#include "sample_invoices.h"
#include "server_session.h"

#include "domain/invoices/invoices_bloc.h"
#include "platform/localization/localization.h"

#include <QTest>

// The invoice list's own texts (the shared list behaviour is tested with every
// list holder): a refused invalidation names the invoice after the failure's
// own text, and the sends say only that sending failed.
class TestInvoicesBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    // Each state is described by an empty word, since these tests compare the UI messages and
    // never the states.
    BlocRecorder<InvoicesBloc> _recorder{[](const InvoicesBloc::StatePtr &) { return QString(); }};

    InvoicesBloc *bloc() { return _recorder.bloc(); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        // Qt Test calls the _data functions after this one, so i18n() already answers in English
        // when the expected texts are built.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() {
        _recorder.begin(_server);
        _server.on("GET", ServerSession::api("/invoices"),
                   FakeAnswer::json(200, SampleInvoices::page(SampleInvoices::rows(),
                                                              SampleClients::metadata(1, 1))));
        // The page must be loaded first: the failure message takes the invoice number from it, as
        // id 17 gives 001-002-000017.
        bloc()->add(SearchInvoiceEvent(PaginationMetadataModel::initial()));
        _recorder.settle();
        _recorder.clear();
    }
    void cleanup() { _recorder.end(); }

    void refusedInvalidationNamesTheInvoice_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("shown");
        QTest::newRow("related document")
            << 406 << qint64(17) << i18n("Related Document") + " 001-002-000017";
        QTest::newRow("not found")
            << 404 << qint64(19) << i18n("not_found_error") + " 001-002-000019";
        QTest::newRow("other") << 500 << qint64(17)
                               << i18n("delete_invoice_error") + " 001-002-000017";
        // An invoice that is not on the page has no number to give.
        QTest::newRow("not on the page") << 500 << qint64(99) << i18n("delete_invoice_error");
    }
    void refusedInvalidationNamesTheInvoice() {
        QFETCH(int, status);
        QFETCH(qint64, id);
        QFETCH(QString, shown);
        _server.on("POST", ServerSession::api("/invoices/cancel"), FakeAnswer::json(status, "{}"));
        bloc()->add(CancelInvoiceEvent(CancelInvoiceRequest{id}));
        _recorder.settle();
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Error:" + shown}));
        const QList<FakeRequest> sent =
            _server.requestsTo("POST", ServerSession::api("/invoices/cancel"));
        QCOMPARE(sent.size(), 1);
        // The id travels in the body: for id 17 the bytes are {"id":17}.
        QCOMPARE(sent.first().body, QStringLiteral("{\"id\":%1}").arg(id).toUtf8());
    }

    void failedSendSaysOnlyThatItFailed_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("to SRI, refused") << "/invoices/SendSRI/17" << 406;
        QTest::newRow("to SRI, not found") << "/invoices/SendSRI/17" << 404;
        QTest::newRow("to the ERP") << "/invoices/send/17" << 500;
        QTest::newRow("all to SRI") << "/invoices/SendAllFacturacionSRI" << 422;
    }
    void failedSendSaysOnlyThatItFailed() {
        QFETCH(QString, path);
        QFETCH(int, status);
        _server.on("POST", ServerSession::api(path), FakeAnswer::json(status, "\"busy\""));
        // contains() is case-sensitive, so "/invoices/SendSRI/17" does not match "send/", and the
        // send-all path matches neither test and falls to the last branch.
        if (path.contains("SendSRI"))
            bloc()->add(invoices::SendToSRIEvent(17));
        else if (path.contains("send/"))
            bloc()->add(invoices::SendToERPEvent(17));
        else
            bloc()->add(SendAllToSRIEvent());
        _recorder.settle();
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", "Error:Error sending invoice"}));
        // The id is in the path alone; the body stays empty.
        QVERIFY(_server.requestsTo("POST", ServerSession::api(path)).first().body.isEmpty());
    }
};

QTEST_MAIN(TestInvoicesBloc)
#include "tst_invoices_bloc.moc"
