#pragma once

#include <QByteArray>
#include <QJsonValue>

// JSON text whose amounts are written as reals. Qt's JSON values keep no
// difference between 5 and 5.0 (an integral real is stored as a whole number),
// while the client reads some amounts only in real form ("price": 5.0) and
// every identifier only in whole form. So the answer's keys decide: a number
// under one of the amount keys below is written with a fraction, any other
// number as Qt holds it. An operation that answers a new amount key adds it to
// the list in json_text.cpp.
class JsonText {
public:
    static QByteArray write(const QJsonValue &value);
};
