#pragma once

#include <QByteArray>
#include <QIODevice>

// The body of a write, read from its start once. When a connection closes before
// any answer, Qt's network layer rewinds the body and sends the request again by
// itself; this body refuses to rewind, so the write fails instead of reaching the
// server twice. (The first sending reads it without a rewind.)
class SingleSendBody : public QIODevice {
    Q_OBJECT
public:
    explicit SingleSendBody(QByteArray data, QObject *parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return _data.size(); }
    // Never: even an empty body, which stays at its start, must not go out again.
    bool seek(qint64) override { return false; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QByteArray _data;
};
