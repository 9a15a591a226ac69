#pragma once

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QLabel>
#include <QPushButton>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>

