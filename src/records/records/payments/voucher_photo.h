#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The picture of a check or transfer voucher as a payment sends it. A pick is
// read after the picker returns; until that read is complete there is no text
// to send, so a payment made meanwhile can never carry an earlier picture.
class VoucherPhoto {
public:
    // The picture's bytes in standard base64, a blank, and the part of the file
    // name after its last "." (the whole name when it has none).
    static QString photoText(const QByteArray &bytes, const QString &fileName);

    // A new pick of the file at `path`; its number, to hand to finish().
    int begin(const QString &path);
    // The read of pick `pick` ended with `bytes` (nothing when the file could
    // not be read). False, and nothing changes, when a later pick was begun.
    bool finish(int pick, const std::optional<QByteArray> &bytes);

    // True between a pick and the end of its read.
    bool reading() const { return _reading; }
    // The file shown; empty when none is chosen.
    const QString &path() const { return _path; }
    // What a payment sends now: empty while reading or without a picture.
    const QString &text() const { return _text; }

private:
    int _pick = 0;
    bool _reading = false;
    QString _path;
    QString _text;
};
