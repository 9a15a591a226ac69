/*
 * Drives the endpoint dialog against a local fake server and checks what it shows, what it sends
 * and when it goes away. Before each test, init builds a new session, an event spy and a quit
 * flag; openDialog then puts the dialog over a shown window, while fill and save act as the user.
 * A good address is followed from the typed text through the probe to the AuthBloc event, the POST
 * and the stored value. The failing cases stop somewhere on that path, and the empty spy proves
 * that nothing was sent on.
 */
#include "domain/account/auth_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/vault/database_service.h"
#include "ui/account/login/update_endpoint.h"
#include "ui/shared/forms/form_text_field.h"

#include "fake_server.h"
#include "server_session.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
const QString updateUrlPath = QStringLiteral("/api/v1/companies/updateApiUrl");
} // namespace

class TestUpdateEndpoint : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> _window;
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;
    std::unique_ptr<QSignalSpy> _authEvents;
    // Raised by the quit action that init installs, so true means the bloc asked to quit during
    // this very test.
    bool _ended = false;

    // Replaces _window, so a second call within one test destroys the window of the first. Tests
    // in which the dialog may close keep the result in a QPointer, since the plain pointer would
    // dangle.
    UpdateEndpoint *openDialog(int width = 1000, int height = 700) {
        _window = std::make_unique<QWidget>();
        _window->resize(width, height);
        _window->show();
        if (!QTest::qWaitForWindowExposed(_window.get()))
            qWarning("window not exposed");
        auto *dialog = new UpdateEndpoint(*locator.get<AuthBloc>(), _window.get());
        dialog->setClosesOnOutsideClick();
        dialog->open();
        // Jumps the entrance animation to its end, so that sizes and click positions are those of
        // the settled dialog.
        dialog->entrance()->setCurrentTime(dialog->entrance()->duration());
        return dialog;
    }

    static void fill(UpdateEndpoint *dialog, const QString &companyCode, const QString &url) {
        // Sends real key events, so the checks on editing run as they do for a user. An empty text
        // sends no key at all: that field stays untouched, not edited to empty.
        QTest::keyClicks(dialog->companyCodeField()->edit(), companyCode);
        QTest::keyClicks(dialog->urlField()->edit(), url);
    }

    // Presses "Save" and waits for the address check to end.
    static void save(QPointer<UpdateEndpoint> dialog) {
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        // The QPointer turns null when the dialog is deleted, which ends the wait as well, so
        // callers that expect it to stay must check it afterwards. The address check has up to 12
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->isChecking(), 12000);
    }

private Q_SLOTS:
    void initTestCase() {
        Localization::instance().init(nullptr, QStringLiteral("en"));
        QVERIFY(_server.start());
        // Any answer counts as a living address, even a 404; the rows named "answering 404" depend
        // on this route.
        _server.on("GET", "/", FakeAnswer::text(404, "no page here"));
        _server.on("GET", "/slow", FakeAnswer{200, "", "text/plain", 400});
        _server.on("POST", updateUrlPath, FakeAnswer::json(200, ""));
    }
    void init() {
        // Starts on an address other than the fake server's, so the stored address compared later
        // cannot match by chance.
        _session = std::make_unique<ServerSession>(QStringLiteral("http://old.example"));
        _authEvents = std::make_unique<QSignalSpy>(locator.get<AuthBloc>(), &BlocBase::eventAdded);
        _ended = false;
        // This quit action only raises a flag, so a change that succeeds can be observed while the
        // test program keeps running.
        locator.get<AuthBloc>()->setQuit([this] { _ended = true; });
        _server.clearRequests();
    }
    void cleanup() {
        // The window goes first and the dialog with it. Handlers already started may still be
        // running, so the spy and the session are kept until the bloc reports none.
        _window.reset();
        QTRY_COMPARE_WITH_TIMEOUT(locator.get<AuthBloc>()->runningHandlers(), 0, 4000);
        _authEvents.reset();
        _session.reset();
    }

    void showsTitleFieldsAndButton() {
        UpdateEndpoint *dialog = openDialog();
        // Not modal: a click on the window beneath closes it instead.
        QVERIFY(!dialog->isModal());
        const QStringList texts = [&] {
            QStringList list;
            // The search is recursive, so labels nested inside the form fields are found too.
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                list.append(label->text());
            return list;
        }();
        QVERIFY(texts.contains(QStringLiteral("Update Web Service Endpoint")));
        QVERIFY(texts.contains(QStringLiteral("Company code")));
        QVERIFY(texts.contains(QStringLiteral("URL")));
        QCOMPARE(dialog->companyCodeField()->edit()->placeholderText(),
                 QStringLiteral("Company code"));
        QCOMPARE(dialog->urlField()->edit()->placeholderText(), QStringLiteral("URL"));
        QCOMPARE(dialog->saveButton()->text(), QStringLiteral("Save"));
        // Both side margins together must take less than 60 pixels, which means the button spans
        // the dialog.
        QVERIFY(dialog->saveButton()->width() > dialog->width() - 60);
        // Both fields are empty here, yet no message shows: an empty field is reported only after
        // an edit or a save.
        QVERIFY(!dialog->companyCodeField()->message());
        QVERIFY(!dialog->urlField()->message());
    }

    // An empty string in a message column means that the field must show no message. Each row has
    // one fault, so the other field also proves that it stays quiet.
    void fieldChecksStopSave_data() {
        QTest::addColumn<QString>("companyCode");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("companyMessage");
        QTest::addColumn<QString>("urlMessage");
        QTest::newRow("empty company code") << ""
                                            << "localhost"
                                            << "Please enter a company code"
                                            << "";
        QTest::newRow("empty address") << "ACME"
                                       << ""
                                       << ""
                                       << "URL cannot be empty";
        QTest::newRow("malformed address") << "ACME"
                                           << "not an address"
                                           << ""
                                           << "Invalid URL format";
        // The address is well formed even without a scheme, so this row gets past the format check
        // and fails because no one listens on the port: "Invalid URL", not "Invalid URL format".
        QTest::newRow("nothing answers")
            << "ACME" << QStringLiteral("127.0.0.1:%1").arg(ServerSession::closedPort()) << ""
            << "Invalid URL";
    }
    void fieldChecksStopSave() {
        QFETCH(QString, companyCode);
        QFETCH(QString, url);
        QFETCH(QString, companyMessage);
        QFETCH(QString, urlMessage);
        QPointer<UpdateEndpoint> dialog = openDialog();
        fill(dialog, companyCode, url);
        save(dialog);
        // save also returns when the dialog is gone, so this has to come before the pointer is
        // used.
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // The message is an optional; value_or turns "no message" into the empty string used by
        // the rows.
        QCOMPARE(dialog->companyCodeField()->message().value_or(QString()), companyMessage);
        QCOMPARE(dialog->urlField()->message().value_or(QString()), urlMessage);
        QVERIFY(!dialog->urlField()->isBusy());
        QVERIFY(_authEvents->isEmpty());
    }

    void companyCodeIsCheckedFromTheFirstEdit() {
        UpdateEndpoint *dialog = openDialog();
        QLineEdit *edit = dialog->companyCodeField()->edit();
        QTest::keyClicks(edit, "A");
        QVERIFY(!dialog->companyCodeField()->message());
        // Removing the only letter leaves the field empty, and the message must appear without any
        // press of "Save".
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(dialog->companyCodeField()->message(),
                 std::optional<QString>(QStringLiteral("Please enter a company code")));
    }

    void editingTheAddressClearsAFailedCheck() {
        QPointer<UpdateEndpoint> dialog = openDialog();
        fill(dialog, "ACME", "not an address");
        save(dialog);
        QCOMPARE(dialog->urlField()->message(),
                 std::optional<QString>(QStringLiteral("Invalid URL format")));
        // The text becomes "not an addres", which is just as malformed. The message goes because
        // of the edit, not because the address is now right.
        QTest::keyClick(dialog->urlField()->edit(), Qt::Key_Backspace);
        QVERIFY(!dialog->urlField()->message());
        QVERIFY(!dialog->urlField()->edit()->property("hasError").toBool());
    }

    // The probe, the change request and the stored address are one address: a
    // typed address without a scheme gets "http://" for all three.
    void anAddressThatAnswersIsTheOneChangedTo_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("with scheme, answering 404") << _server.url();
        QTest::newRow("without scheme, answering 404")
            << _server.url().mid(int(qstrlen("http://")));
    }
    void anAddressThatAnswersIsTheOneChangedTo() {
        QFETCH(QString, typed);
        QPointer<UpdateEndpoint> dialog = openDialog();
        fill(dialog, "ACME", typed);
        // Clicks directly, since save would wait until the check is over and the busy state could
        // no longer be seen.
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QVERIFY(dialog->isChecking());
        QVERIFY(dialog->urlField()->isBusy());
        QTRY_VERIFY(!dialog);

        QCOMPARE(_authEvents->size(), 1);
        // The first argument of the first emission is the name of the event's type, compared with
        // what typeid gives in the same program.
        QCOMPARE(_authEvents->first().first().toByteArray(),
                 QByteArray(typeid(UpdateEndpointEvent).name()));
        QTRY_COMPARE(_server.requestsTo("POST", updateUrlPath).size(), 1);
        QCOMPARE(QJsonDocument::fromJson(_server.requestsTo("POST", updateUrlPath).first().body)
                     .object(),
                 QJsonObject({{"companyCode", "ACME"}, {"apiUrl", _server.url()}}));
        QTRY_COMPARE(DatabaseService().getCustomApiUrl(), std::optional<QString>(_server.url()));
        QTRY_VERIFY_WITH_TIMEOUT(_ended, 4000);
    }

    void closingDuringTheCheckSendsNothing() {
        // A starting count, so that answers sent in earlier tests do not matter below.
        const int answered = _server.answersSent();
        QPointer<UpdateEndpoint> dialog = openDialog();
        fill(dialog, "ACME", _server.url("/slow"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QVERIFY(dialog->isChecking());
        // The point lies near the window's corner, outside the centred dialog. The click goes to
        // the native window, so Qt itself decides what it hits.
        QTest::mouseClick(_window->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!dialog);
        QTRY_COMPARE(_server.requestsTo("GET", "/slow").size(), 1);
        // Without waiting for the late answer, the empty spy would prove nothing: the answer could
        // still arrive and start the change.
        QTRY_COMPARE(_server.answersSent(), answered + 1);
        QTest::qWait(50); // the answer has reached the check
        QVERIFY(_authEvents->isEmpty());
    }

    void closeButtonClosesIt() {
        QPointer<UpdateEndpoint> dialog = openDialog();
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
    }

    void aClickOutsideClosesIt() {
        QPointer<UpdateEndpoint> dialog = openDialog();
        QVERIFY(dialog->closesOnOutsideClick());
        QTest::mouseClick(_window->windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!dialog);
    }

    void growsWithTheMessagesOfItsFields() {
        QPointer<UpdateEndpoint> dialog = openDialog();
        const int before = dialog->height();
        // Nothing was typed, so saving brings up messages that need extra room.
        save(dialog);
        QTRY_VERIFY(dialog->height() > before);
        auto *scroll = dialog->findChild<QScrollArea *>();
        QVERIFY(scroll);
        // The dialog must grow enough for its content; growing a little and scrolling the rest
        // would not do.
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    }

    void heightStaysWithin80PercentOfTheWindow() {
        UpdateEndpoint *dialog = openDialog(1000, 300);
        // 80 percent of the 300 pixel window is 240. An exact match shows that the limit, not the
        // content, sets the height.
        QCOMPARE(dialog->height(), 240);
        QCOMPARE(dialog->geometry().center().y(), _window->geometry().center().y());
    }
};

QTEST_MAIN(TestUpdateEndpoint)
#include "tst_update_endpoint.moc"
