#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The folder where the server puts its e-mails when it has no mail server to
// send them through: one .eml file each, readable by the server's owner only,
// named after the time, the kind and the recipient (reduced to safe
// characters); a file already there is never replaced.
class Outbox {
public:
    explicit Outbox(QString folder);

    QString folder() const { return _folder; }

    // The file written, or nothing (and `error`) when it could not be.
    std::optional<QString> put(const QByteArray &eml, const QString &kind, const QString &to,
                               const QDateTime &at, QString *error) const;

    // `text` with only letters, digits, ".", "-", "_" and "@" kept (others
    // become "_"), at most 64 of them, never starting with ".".
    static QString safeName(const QString &text);

private:
    QString _folder;
};
