#pragma once

#include <QCoroTask>
#include <QImage>
#include <QString>

#include <chrono>
#include <functional>

class QObject;
class QWidget;

// Loads a picture from its address with a plain GET (no token). The program's
// one network client outside the server pipeline on the widget side. Only web
// addresses (http, https) are read, so a server-given address cannot make the
// program read local files; a picture larger than `sizeLimit` is broken off
// unread. The picture is decoded on a worker thread.
class NetworkImage {
public:
    static constexpr std::chrono::milliseconds limit{30000};
    static constexpr qint64 sizeLimit = 16 * 1024 * 1024;

    // The picture, or a null image when it cannot be had in time or read. The
    // read belongs to `owner` (the widget that shows the picture): when the
    // owner goes, the exchange is broken off and the task ends with a null
    // image at the next turn of the event loop. The task resumes its caller
    // after the owner has gone, so callers still hold a guard (QPointer).
    static QCoro::Task<QImage> load(QString address, const QObject *owner);
    // Loads the picture at `address` (nothing when it is empty) for `owner`
    // and hands it to `shown` while the owner lives.
    static void show(QString address, QWidget *owner, std::function<void(QImage)> shown);
};
