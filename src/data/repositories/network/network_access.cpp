#include "data/repositories/network/network_access.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

QNetworkAccessManager *NetworkAccess::manager() {
    static QPointer<QNetworkAccessManager> shared;
    if (!shared) {
        Q_ASSERT_X(QCoreApplication::instance(), "NetworkAccess",
                   "server calls need the application object");
        shared = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return shared;
}
