#pragma once

#include <QString>

// Where the text of one kind of failure comes from. Default: the operation's
// own error key. A text literal gives that fixed key or text.
class FailureText {
public:
    FailureText() = default;
    FailureText(const char *text)
        : _kind(Kind::Fixed)
        , _text(QString::fromUtf8(text)) {}

    // The response body as text (the server's words).
    static FailureText serverText() { return FailureText(Kind::ServerText); }
    // The failure's own text: the server's words when there is a response, else
    // why the exchange or the decoding failed.
    static FailureText failureText() { return FailureText(Kind::FailureText); }

    QString resolve(const QString &ownKey, const QString &serverText,
                    const QString &failureText) const {
        switch (_kind) {
        case Kind::OwnKey:
            return ownKey;
        case Kind::Fixed:
            return _text;
        case Kind::ServerText:
            return serverText;
        case Kind::FailureText:
            return failureText;
        }
        return ownKey;
    }

private:
    enum class Kind { OwnKey, Fixed, ServerText, FailureText };
    explicit FailureText(Kind kind)
        : _kind(kind) {}

    Kind _kind = Kind::OwnKey;
    QString _text;
};

// A status that an operation maps itself, e.g. {406, "The product already exists"}.
struct StatusText {
    int status = 0;
    FailureText text = {};
};
