// The stops of an outage: the connection sign and the password question.
#include "screen_tour.h"

#include "app/my_app.h"
#include "domain/account/sign_in_again.h"
#include "platform/connection/connection_monitor.h"
#include "platform/registry/locator.h"
#include "server/network/server_probe.h"
#include "ui/account/sign_in_again/sign_in_again_dialog.h"
#include "ui/shared/feedback/notification_bar.h"
#include "ui/shared/forms/form_text_field.h"
#include "ui/shared/layout/wrapping_label.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <QCoroTimer>

namespace {
// One try of a server that is away: the first `failing` tries fail; the next
// waits without an answer until `away` goes, when the server is back.
QCoro::Task<bool> awayTry(std::shared_ptr<int> failing, QPointer<QObject> away) {
    if ((*failing)-- > 0)
        co_return false;
    while (away)
        co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    co_return true;
}
} // namespace

bool ScreenTour::showOutage(bool unreachable) {
    auto *connection = locator.get<ConnectionMonitor>();
    auto *away = new QObject(_window);
    auto failing = std::make_shared<int>(unreachable ? ConnectionMonitor::unreachableAfter - 1 : 0);
    connection->setProbe(
        [failing, away = QPointer<QObject>(away)] { return awayTry(failing, away); });
    _afterShot = [connection, away = QPointer<QObject>(away)] {
        delete away.data(); // the waiting try is answered
        connection->setProbe(&ServerProbe::reach);
        connection->answered();
    };
    connection->noAnswer();
    const ConnectionMonitor::Status wanted = unreachable ? ConnectionMonitor::Status::unreachable
                                                         : ConnectionMonitor::Status::reconnecting;
    while (connection->status() != wanted && connection->failures() < 10) {
        const int before = connection->failures();
        connection->tryNow();
        if (!QTest::qWaitFor([&] { return connection->failures() > before; }, 5000))
            return fail(QStringLiteral("the connection sign did not change"));
    }
    // The burst's message read and closed, as the user would: the header shows.
    for (NotificationBar *bar : NotificationBar::barsOf(_window))
        QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
    return settle();
}

bool ScreenTour::askPasswordAgain(bool refused) {
    auto *again = locator.get<SignInAgain>();
    auto asking = std::make_shared<QCoro::Task<std::optional<TokenModel>>>(again->renewed());
    // Closed without signing out: only a refresh that waits for it signs out.
    _afterShot = [again, asking] { again->giveUp(); };
    SignInAgainDialog *dialog = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (dialog = _window->findChild<SignInAgainDialog *>()) != nullptr; }, 5000))
        return fail(QStringLiteral("no password question"));
    if (refused) {
        QTest::keyClicks(dialog->password()->edit(), QStringLiteral("not-the-password"));
        QTest::mouseClick(dialog->signInButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([dialog] { return dialog->refusal()->isVisible(); }, 10000))
            return fail(QStringLiteral("the wrong password was not refused"));
    }
    return settle();
}
