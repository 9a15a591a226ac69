/*
 * Writes the account e-mails and picks their language. A message is built in two steps:
 * confirmation or passwordReset puts the links into a Spanish or English text, and toEml later
 * turns that MailMessage into the bytes to send. The functions keep no state between calls. Values
 * typed by users are encoded or quoted on their way into a link or a text, but toEml writes the
 * addresses as given, so isSendable has to be asked first.
 */
#include "mail/account_mail.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

namespace {
QString encoded(const QString &value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QByteArray headerText(const QString &text) {
    // ASCII as it is, anything else as an encoded word.
    for (const QChar c : text) {
        // One such character encodes the whole text, so "contraseña" sends its subject as base64
        // while the English subjects stay readable. Control characters count as well, so a line
        // break in the text cannot begin a new header line.
        if (c.unicode() > 126 || c.unicode() < 32)
            return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
    }
    return text.toLatin1();
}

QString linkLines(const QStringList &links) {
    return QStringLiteral("  ") + links.join(QStringLiteral("\n  "));
}

// What a registrant typed, as the mail quotes it: on one line, without the
// marks that would end the quotation, so that it reads as their words and not
// as the shop's.
QString quoted(const QString &typed) {
    QString line;
    for (const QChar c : typed) {
        if (c.category() == QChar::Other_Control || c == u'\u2028' || c == u'\u2029')
            line += u' ';
        else if (c == u'"' || c == u'\u201C' || c == u'\u201D' || c == u'\u00AB' || c == u'\u00BB')
            line += u'\'';
        else
            line += c;
    }
    // Joins the runs of spaces the replacements leave and trims the ends: Ana" followed by two
    // line breaks and Hello comes out as Ana' Hello.
    return line.simplified();
}
} // namespace

std::optional<AccountMail::Language> AccountMail::languageNamed(const QString &code) {
    const QString tag = code.trimmed().toLower();
    // The separator is part of the test, so "es-EC" and "es_EC" are Spanish but "est", another
    // language's code, is not.
    if (tag == QLatin1String("es") || tag.startsWith(QLatin1String("es-")) ||
        tag.startsWith(QLatin1String("es_")))
        return Language::spanish;
    if (tag == QLatin1String("en") || tag.startsWith(QLatin1String("en-")) ||
        tag.startsWith(QLatin1String("en_")))
        return Language::english;
    return std::nullopt;
}

std::optional<AccountMail::Language> AccountMail::languageOf(const QByteArray &acceptLanguage) {
    // "es-EC,es;q=0.9,en;q=0.8": the one with the highest weight, the first on a tie.
    double best = 0;
    // Stays empty when no part names a language we write in, which leaves the default to the
    // caller.
    std::optional<Language> chosen;
    for (const QByteArray &part : acceptLanguage.split(',')) {
        const QList<QByteArray> pieces = part.trimmed().split(';');
        double weight = 1;
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const QByteArray parameter = pieces.at(i).trimmed();
            if (parameter.startsWith("q="))
                weight = parameter.mid(2).toDouble();
        }
        const auto language = languageNamed(QString::fromLatin1(pieces.value(0)));
        // Strictly greater, so the first of two equal weights stays. As best starts at 0, a
        // language with q=0, or with a weight that is not a number, is never chosen. For
        // "fr,en;q=0.8,es;q=0.9", fr is passed over, en sets 0.8 and es replaces it with 0.9.
        if (language && weight > best) {
            best = weight;
            chosen = language;
        }
    }
    return chosen;
}

QString AccountMail::codeOf(Language language) {
    return language == Language::spanish ? QStringLiteral("es") : QStringLiteral("en");
}

QStringList AccountMail::links(const QString &page, const QString &token, const QString &email,
                               const QString &publicAddress) {
    const QString query =
        QStringLiteral("?token=") + encoded(token) + QStringLiteral("&email=") + encoded(email);
    QStringList found{QStringLiteral("kelo://") + page + query};
    if (!publicAddress.isEmpty()) {
        QString base = publicAddress;
        while (base.endsWith(u'/'))
            base.chop(1);
        found.append(base + u'/' + page + query);
    }
    return found;
}

MailMessage AccountMail::confirmation(const QString &email, const QString &name,
                                      const QString &token, Language language,
                                      const QString &publicAddress) {
    // The class name is needed: this local variable hides the function links from its own
    // initializer.
    const QString links =
        linkLines(AccountMail::links(QStringLiteral("confirmEmail"), token, email, publicAddress));
    // Both values go into one arg() call, which fills the places in a single pass. With two
    // chained calls, a name typed as "%2" would be replaced by the links.
    if (language == Language::spanish)
        return {email, QStringLiteral("Confirma tu cuenta de KELO POS"),
                QStringLiteral("Hola:\n\nCon esta dirección se registró una cuenta de KELO POS a "
                               "nombre de «%1». Para confirmarla, abre este enlace (o pégalo en "
                               "«Tengo un enlace» de la página de inicio de sesión):\n\n%2\n\n"
                               "El enlace sirve durante tres días. Si no creaste esta cuenta, "
                               "ignora este correo.\n")
                    .arg(quoted(name), links),
                QStringLiteral("confirm")};
    return {email, QStringLiteral("Confirm your KELO POS account"),
            QStringLiteral("Hello,\n\nA KELO POS account was registered with this address under "
                           "the name \u201C%1\u201D. To confirm it, open this link (or paste it "
                           "into \"I have a link\" on the login page):\n\n%2\n\nThe link works "
                           "for three days. If you did not make this account, ignore this "
                           "e-mail.\n")
                .arg(quoted(name), links),
            QStringLiteral("confirm")};
}

MailMessage AccountMail::passwordReset(const QString &email, const QString &token,
                                       Language language, const QString &publicAddress) {
    // Unlike the confirmation, this text quotes no name: the address and the token appear in it
    // only percent-encoded, inside the links.
    const QString links =
        linkLines(AccountMail::links(QStringLiteral("resetPassword"), token, email, publicAddress));
    if (language == Language::spanish)
        return {
            email, QStringLiteral("Elige una nueva contraseña de KELO POS"),
            QStringLiteral("Hola:\n\nPara elegir una nueva contraseña de tu cuenta de KELO POS, "
                           "abre este enlace (o pégalo en «Tengo un enlace»):\n\n%1\n\nEl "
                           "enlace sirve una sola vez, durante una hora. Si no lo pediste, "
                           "ignora este correo: tu contraseña no cambia.\n")
                .arg(links),
            QStringLiteral("reset")};
    return {
        email, QStringLiteral("Choose a new KELO POS password"),
        QStringLiteral("Hello,\n\nTo choose a new password for your KELO POS account, open this "
                       "link (or paste it into \"I have a link\"):\n\n%1\n\nThe link works "
                       "once, for an hour. If you did not ask for it, ignore this e-mail: "
                       "your password stays as it is.\n")
            .arg(links),
        QStringLiteral("reset")};
}

bool AccountMail::isSendable(const QString &address) {
    // Tests the shape only: "a@b" passes, as no dot is asked for, and letters beyond ASCII pass
    // too. The expression is static, so it is built once.
    static const QRegularExpression plain(
        QStringLiteral("^[^\\s<>(),;:\"\\[\\]\\\\]+@[^\\s<>(),;:\"\\[\\]\\\\@]+$"));
    return address.size() <= 254 && plain.match(address).hasMatch();
}

QByteArray AccountMail::toEml(const MailMessage &message, const QString &from,
                              const QDateTime &at) {
    const QString domain = from.section(u'@', 1);
    const QByteArray id = QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    QByteArray eml;
    eml += "From: KELO POS <" + from.toUtf8() + ">\r\n";
    eml += "To: <" + message.to.toUtf8() + ">\r\n";
    eml += "Subject: " + headerText(message.subject) + "\r\n";
    // The C locale keeps the day and month names in English, as mail headers require, whatever the
    // machine's language. The time is turned to UTC to agree with the fixed +0000: 15:04 at five
    // hours behind UTC is written as 20:04.
    eml +=
        "Date: " +
        QLocale::c().toString(at.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
        " +0000\r\n";
    eml += "Message-ID: <" + id + "." + QByteArray::number(at.toMSecsSinceEpoch()) + "@" +
           domain.toUtf8() + ">\r\n";
    eml += "MIME-Version: 1.0\r\n";
    eml += "Content-Type: text/plain; charset=UTF-8\r\n";
    // The second line end makes the empty line that separates the headers from the body.
    eml += "Content-Transfer-Encoding: base64\r\n\r\n";
    // MIME allows at most 76 characters in a base64 line. A text of 100 bytes gives 136
    // characters, so one line of 76 and one of 60.
    const QByteArray body = message.text.toUtf8().toBase64();
    for (qsizetype i = 0; i < body.size(); i += 76)
        eml += body.mid(i, 76) + "\r\n";
    return eml;
}
