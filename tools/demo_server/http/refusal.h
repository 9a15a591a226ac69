#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// A request the server refuses: the status and a plain text that says why. The
// handlers throw it from wherever they find the fault; the server answers it.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const QString &message)
        : std::runtime_error(message.toStdString())
        , status(status)
        , message(message) {}

    // Malformed JSON, a missing or mistyped field, a value out of range.
    static Refusal badInput(const QString &message) { return {422, message}; }
    // An identifier that names nothing.
    static Refusal notFound(const QString &message) { return {404, message}; }

    // The same refusal, keeping what the request wrote before it: the count
    // of a wrong password, a sign-in ended for a replayed token.
    Refusal keepingWrites() const {
        Refusal kept = *this;
        kept.keepsWrites = true;
        return kept;
    }

    // The same refusal answered with a JSON record rather than its text (what
    // is wrong with an uploaded template, and where).
    Refusal withJson(QByteArray record) const {
        Refusal answered = *this;
        answered.json = std::move(record);
        return answered;
    }

    int status;
    QString message;
    bool keepsWrites = false;
    QByteArray json; // empty: the answer is the text
};
