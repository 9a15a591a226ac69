#include "data/repositories/network/network_access.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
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
