#pragma once

#include "fake_server.h"
#include "page_holders.h"
#include "server_session.h"

#include "platform/localization/localization.h"
#include "ui/payments/payment_method_view.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

// What the tests of the payment dialog share: the fake server in English; per
// test a signed-in session, the server's side of the payments (Payments, for
// the document `documentId`), a page of 1280 × 800 on show for the dialog and a
// fresh Holder of the document, kept in an Owner. A test class derives from it
// and calls startCase(), beginTest() and endTest() from its initTestCase(),
// init() and cleanup().
template <typename Holder, typename Payments, typename Owner = std::unique_ptr<Holder>>
class PaymentDialogFixture {
protected:
    explicit PaymentDialogFixture(qint64 documentId)
        : _documentId(documentId) {}

    bool startCase() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        return _server.start();
    }
    void beginTest() {
        _session = std::make_unique<ServerSession>(_server);
        _session->storePair(QStringLiteral("access-1"), QStringLiteral("refresh-1"));
        _payments = std::make_unique<Payments>(_server, _documentId);
        _server.clearRequests();
        _answersBefore = _server.answersSent();
        _page = std::make_unique<QWidget>();
        _page->resize(1280, 800);
        _page->show();
        _holder.reset(madeOnRegistry<Holder>());
    }
    void endTest() {
        _page.reset();
        // Answers still on their way reach no view; the session goes after them.
        if (!QTest::qWaitFor([this] {
                return _server.answersSent() - _answersBefore == _server.requests().size();
            }))
            qWarning("answers still missing");
        _holder.reset();
        _session.reset();
    }

    // Presses "Pay" and waits until the view has read the payment state again.
    static void pay(PaymentMethodView *view) {
        QSignalSpy reread(view, &PaymentMethodView::reread);
        QTest::mouseClick(view->payButton(), Qt::LeftButton);
        QVERIFY(reread.wait(5000));
    }

    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    std::unique_ptr<Payments> _payments;
    std::unique_ptr<QWidget> _page;
    Owner _holder;
    int _answersBefore = 0;

private:
    qint64 _documentId;
};
