#pragma once

#include <QByteArray>
#include <QJsonObject>

// A cash drawer as the server answers it, for the drawer's holder and page tests.
namespace SampleDrawer {
// A day with an opening amount of 150, sales of 480.75, one invoice and one
// payment entry; `changes` replaces keys.
QJsonObject drawer(const QJsonObject &changes = {});
QByteArray body(const QJsonObject &changes = {});
} // namespace SampleDrawer
