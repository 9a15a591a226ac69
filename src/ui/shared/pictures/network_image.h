#pragma once

#include <QCoroTask>
#include <QImage>
#include <QString>

#include <chrono>

// Loads a picture from its address with a plain GET (no token). The program's
// one network client outside the server pipeline on the widget side. The
// picture is decoded on a worker thread; callers that may be gone by then hold
// a guard (QPointer) and drop the answer.
class NetworkImage {
public:
    static constexpr std::chrono::milliseconds limit{30000};

    // The picture, or a null image when it cannot be had in time or read.
    static QCoro::Task<QImage> load(QString address);
};
