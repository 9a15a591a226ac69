#pragma once

#include <QByteArray>
#include <QIODevice>

// The body of a write, read from its start once. When a connection closes before
// any answer, Qt's network layer rewinds the body and sends the request again by
// itself; this body refuses to rewind, so the write fails instead of reaching the
// server twice.
class SingleSendBody : public QIODevice {
    Q_OBJECT
public:
    explicit SingleSendBody(QByteArray data, QObject *parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return _data.size(); }
    // Only to where it stands, and not at all once the request went out.
    bool seek(qint64 position) override;

    // The request is on its way: an empty body has nothing to read that would
    // tell a second sending apart.
    void markSent() { _sent = true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QByteArray _data;
    bool _sent = false;
};
