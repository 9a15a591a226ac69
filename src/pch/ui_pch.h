// The precompiled header of kelo_ui and the executable: the core's headers and
// the widgets that most views use.
#pragma once

#include "core_pch.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>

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

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>


#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>
