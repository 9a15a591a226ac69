// The precompiled header of kelo_core: only headers that most of its translation
// units include belong here.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <QCoroTask>
#include <QNetworkReply>


#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>
