/*
 * Puts a button under ServerNeeded::guard and checks when it can be pressed and what its tooltip
 * says while the connection goes and comes back. The first test plays a short script of steps on
 * the monitor and on the button, then compares the end state; the second sends real clicks. The
 * monitor is driven by hand through noAnswer and answered, with a probe that reports no server.
 */
#include "platform/connection/connection_monitor.h"
#include "platform/localization/localization.h"
#include "ui/shared/connection/server_needed.h"

#include <QPushButton>
#include <QTest>

// A button that needs the server, its owner and the connection taking turns:
// "x" the server stops answering, "a" it answers, "+" / "-" the owner turns
// the button on / off (and says so when asked, as an editor's canSave does).
class TstServerNeeded : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }

    void turns_data() {
        QTest::addColumn<bool>("ownerFirst");
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("saysWhy");
        QTest::newRow("connected: the owner's word") << true << "-" << false << false;
        QTest::newRow("away: off, saying why") << true << "x" << false << true;
        // The owner's wish and the connection must both allow the button: the "+" is remembered
        // but has no effect before an "a".
        QTest::newRow("the owner cannot turn it on while away") << true << "x+" << false << true;
        QTest::newRow("back: on again") << true << "xa" << true << false;
        QTest::newRow("turned off by its owner while away stays off")
            << true << "x-a" << false << false;
        // The button starts off and the wish changes during the break, so "a" has to bring the
        // latest wish and not the state from before the "x".
        QTest::newRow("turned on by its owner while away comes on")
            << false << "x+a" << true << false;
        QTest::newRow("off before, off after") << false << "xa" << false << false;
    }
    void turns() {
        QFETCH(bool, ownerFirst);
        QFETCH(QString, script);
        ConnectionMonitor monitor;
        // The probe says no, so a return of the connection comes from the script's "a" and not
        // from the monitor's own checks.
        monitor.setProbe([]() -> QCoro::Task<bool> { co_return false; });
        QPushButton button(QStringLiteral("Save"));
        button.setToolTip(QStringLiteral("Saves the order"));
        button.setEnabled(ownerFirst);
        bool ownerWants = ownerFirst;
        ServerNeeded::guard(&button, &monitor, [&ownerWants] { return ownerWants; });
        for (const QChar step : script) {
            switch (step.unicode()) {
            case 'x':
                monitor.noAnswer();
                break;
            case 'a':
                monitor.answered();
                break;
            case '+':
            case '-':
                // The wish changes before the button does, so the guard gets the new answer if it
                // asks during setEnabled.
                ownerWants = step == '+';
                button.setEnabled(ownerWants);
                break;
            default:
                QFAIL("unknown step");
            }
        }
        QTEST(button.isEnabled(), "enabled");
        QFETCH(bool, saysWhy);
        // Once the button is no longer held off by the connection, its own tooltip has to be back,
        // whether it is enabled or not.
        QCOMPARE(button.toolTip(),
                 saysWhy ? i18n("server_needed") : QStringLiteral("Saves the order"));
    }

    // A click on the button while the server is away does nothing.
    void clickWhileAwayDoesNothing() {
        ConnectionMonitor monitor;
        monitor.setProbe([]() -> QCoro::Task<bool> { co_return false; });
        QPushButton button(QStringLiteral("Save"));
        int pressed = 0;
        connect(&button, &QPushButton::clicked, this, [&pressed] { ++pressed; });
        // No owner callback here: the guard works from the button and the monitor alone.
        ServerNeeded::guard(&button, &monitor);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        monitor.noAnswer();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(pressed, 0);
        monitor.answered();
        // The same click now counts, which shows that the first one was held back by the guard and
        // did not simply miss the button.
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(pressed, 1);
    }
};

QTEST_MAIN(TstServerNeeded)
#include "tst_server_needed.moc"
