#include "server/network/network_access.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace {

QPointer<QNetworkAccessManager> &shared() {
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

// Runs first thing in the application's destructor. Left to the application's
// child deletion, the manager would go after the application has let go of its
// event system, and the manager's own thread could still post into it and crash.
void dropShared() {
    delete shared().data();
}

} // namespace

QNetworkAccessManager *NetworkAccess::manager() {
    QPointer<QNetworkAccessManager> &manager = shared();
    if (!manager) {
        Q_ASSERT_X(QCoreApplication::instance(), "NetworkAccess",
                   "server calls need the application object");
        manager = new QNetworkAccessManager;
        qAddPostRoutine(dropShared);
    }
    return manager;
}

QNetworkAccessManager *NetworkAccess::ownManager() {
    return new QNetworkAccessManager(manager());
}

void NetworkAccess::endPendingCalls() {
    QNetworkAccessManager *manager = shared();
    if (!manager)
        return;
    // A call that ends may start another one (a sign-out after a refresh that
    // got no answer): those end too, within a few rounds.
    for (int round = 0; round < 8; ++round) {
        // A wait with a time limit resumes its call through the event queue: a
        // call whose exchange has already ended (broken off by the widget that
        // owned it, or refused) resumes here, and may start another.
        QCoreApplication::sendPostedEvents();
        QList<QPointer<QNetworkReply>> running;
        // The writes' own managers are children of the shared one.
        for (QNetworkReply *reply : manager->findChildren<QNetworkReply *>()) {
            if (reply->isRunning())
                running.append(reply);
        }
        if (running.isEmpty())
            break;
        // An abort may resume its call at once, which may delete other replies.
        for (const QPointer<QNetworkReply> &reply : running) {
            if (reply && reply->isRunning())
                reply->abort();
        }
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
