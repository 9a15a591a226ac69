#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The account e-mails of the server: the link that confirms a new account's
// address and the one that chooses a new password. Short, plain text, in the
// request's language (Spanish or English), never with a password.
struct MailMessage {
    QString to;
    QString subject;
    QString text;
    // "confirm" or "reset": part of the outbox's file name.
    QString kind;
};

class AccountMail {
public:
    enum class Language { english, spanish };

    // The language of a code ("es", "es-EC", "en"); none for one we do not write in.
    static std::optional<Language> languageNamed(const QString &code);
    // The preferred language of an "Accept-Language" header among those we
    // write in; none when it names neither.
    static std::optional<Language> languageOf(const QByteArray &acceptLanguage);
    static QString codeOf(Language language);

    // The links of a page ("confirmEmail", "resetPassword") with its two
    // values: the kelo scheme's, and, when `publicAddress` (the server's
    // address as the tills reach it, "https://shop.example") is known, the
    // same page on it.
    static QStringList links(const QString &page, const QString &token, const QString &email,
                             const QString &publicAddress);

    static MailMessage confirmation(const QString &email, const QString &name, const QString &token,
                                    Language language, const QString &publicAddress);
    static MailMessage passwordReset(const QString &email, const QString &token, Language language,
                                     const QString &publicAddress);

    // Whether `address` can stand in a message's header: a plain address,
    // without line breaks or the characters that would start another one.
    static bool isSendable(const QString &address);
    // The whole message as sent: UTF-8 headers (the subject encoded), the text
    // in base64 lines, CRLF line ends. `from` is the sender's address.
    static QByteArray toEml(const MailMessage &message, const QString &from, const QDateTime &at);
};
