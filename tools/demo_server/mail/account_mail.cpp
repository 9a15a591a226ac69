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
        if (c.unicode() > 126 || c.unicode() < 32)
            return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
    }
    return text.toLatin1();
}

QString linkLines(const QStringList &links) {
    return QStringLiteral("  ") + links.join(QStringLiteral("\n  "));
}
} // namespace

std::optional<AccountMail::Language> AccountMail::languageNamed(const QString &code) {
    const QString tag = code.trimmed().toLower();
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
    const QString links =
        linkLines(AccountMail::links(QStringLiteral("confirmEmail"), token, email, publicAddress));
    if (language == Language::spanish)
        return {email, QStringLiteral("Confirma tu cuenta de KELO POS"),
                QStringLiteral("Hola %1:\n\nPara confirmar la dirección de tu cuenta de KELO POS, "
                               "abre este enlace (o pégalo en «Tengo un enlace» de la página de "
                               "inicio de sesión):\n\n%2\n\nSi no creaste esta cuenta, ignora "
                               "este correo.\n")
                    .arg(name, links),
                QStringLiteral("confirm")};
    return {email, QStringLiteral("Confirm your KELO POS account"),
            QStringLiteral("Hello %1,\n\nTo confirm the address of your KELO POS account, open "
                           "this link (or paste it into \"I have a link\" on the login page):\n\n"
                           "%2\n\nIf you did not make this account, ignore this e-mail.\n")
                .arg(name, links),
            QStringLiteral("confirm")};
}

MailMessage AccountMail::passwordReset(const QString &email, const QString &token,
                                       Language language, const QString &publicAddress) {
    const QString links =
        linkLines(AccountMail::links(QStringLiteral("resetPassword"), token, email, publicAddress));
    if (language == Language::spanish)
        return {
            email, QStringLiteral("Elige una nueva contraseña de KELO POS"),
            QStringLiteral("Hola:\n\nPara elegir una nueva contraseña de tu cuenta de KELO POS, "
                           "abre este enlace (o pégalo en «Tengo un enlace»):\n\n%1\n\nEl "
                           "enlace sirve una sola vez. Si no lo pediste, ignora este correo: "
                           "tu contraseña no cambia.\n")
                .arg(links),
            QStringLiteral("reset")};
    return {
        email, QStringLiteral("Choose a new KELO POS password"),
        QStringLiteral("Hello,\n\nTo choose a new password for your KELO POS account, open this "
                       "link (or paste it into \"I have a link\"):\n\n%1\n\nThe link works "
                       "once. If you did not ask for it, ignore this e-mail: your password "
                       "stays as it is.\n")
            .arg(links),
        QStringLiteral("reset")};
}

bool AccountMail::isSendable(const QString &address) {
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
    eml +=
        "Date: " +
        QLocale::c().toString(at.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
        " +0000\r\n";
    eml += "Message-ID: <" + id + "." + QByteArray::number(at.toMSecsSinceEpoch()) + "@" +
           domain.toUtf8() + ">\r\n";
    eml += "MIME-Version: 1.0\r\n";
    eml += "Content-Type: text/plain; charset=UTF-8\r\n";
    eml += "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray body = message.text.toUtf8().toBase64();
    for (qsizetype i = 0; i < body.size(); i += 76)
        eml += body.mid(i, 76) + "\r\n";
    return eml;
}
