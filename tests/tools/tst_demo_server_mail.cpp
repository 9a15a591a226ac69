/*
 * Checks the account e-mails from their wording to their delivery: language choice, links, .eml
 * text, token keeping, address checks, the outbox folder, the SMTP client and the mailer that
 * joins the last two. Most checks are table-driven: a function ending in _data fills rows, and its
 * partner fetches one row per run. The SMTP checks talk to an in-process fake server on the same
 * thread, so client and server advance only while the event loop runs, which the QTRY macros see
 * to. Moments are passed in as arguments, so expiry is checked without waiting. Files go into
 * temporary folders that vanish with each test.
 */
#include "mail/account_mail.h"
#include "mail/mailer.h"
#include "mail/outbox.h"
#include "mail/smtp_client.h"
#include "store/account_links.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

// Columns of a test table travel as Qt meta-types, and these macros register the types for that.
// They must stand outside any namespace, hence above the unnamed one.
Q_DECLARE_METATYPE(std::optional<AccountMail::Language>)
Q_DECLARE_METATYPE(AccountLinks::Kind)

namespace {
using Language = AccountMail::Language;

// The text of an .eml as written: its headers, and its body decoded.
struct ReadMail {
    // Ends before the blank line, so the last header has no line break after it here. A search for
    // a header with "\r\n" on both sides therefore also demands that another one follows it.
    QByteArray headers;
    QString text;
};
// Cuts at the first blank line, which the text must have: the 4 skips its two CRLF pairs. The
// base64 decoder passes over characters outside its alphabet, so the line breaks that wrap the
// body do no harm.
ReadMail readEml(const QByteArray &eml) {
    const qsizetype end = eml.indexOf("\r\n\r\n");
    return {eml.left(end), QString::fromUtf8(QByteArray::fromBase64(eml.mid(end + 4)))};
}

// A mail server of a few lines: it answers each command from its script and
// keeps what it was told.
class FakeSmtp : public QObject {
public:
    // The answer to each command by its first word; "." ends the message.
    QHash<QByteArray, QByteArray> answers{{"EHLO", "250-fake\r\n250 8BITMIME"},
                                          {"MAIL", "250 ok"},
                                          {"RCPT", "250 ok"},
                                          {"DATA", "354 go on"},
                                          {".", "250 taken"},
                                          {"QUIT", "221 bye"},
                                          {"STARTTLS", "454 no TLS here"},
                                          {"AUTH", "235 ok"}};
    // Every line received outside a message, whole and in the order it came. The lone "." that
    // ends a message is counted among them.
    QList<QByteArray> commands;
    // The lines between DATA and the lone ".", with their CRLF put back. Doubled dots stay
    // doubled, so a test sees what really went over the wire.
    QByteArray message;

    // Listens on this machine alone, at a port the system picks, so parallel runs do not collide.
    // The buffer and the message state are shared by all connections, so one object serves one
    // conversation.
    bool start() {
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = _server.nextPendingConnection();
            // In SMTP the server speaks first: a client waits for this 220 before its EHLO. The
            // socket belongs to the server object and is freed with it.
            socket->write("220 fake ready\r\n");
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        });
        return _server.listen(QHostAddress::LocalHost);
    }
    // Has a value only once start() has succeeded; before that it is 0.
    quint16 port() const { return _server.serverPort(); }

private:
    // TCP may cut the stream anywhere, so bytes gather in the buffer and only whole lines are
    // handled. If "MAIL FR" arrives first, it waits there until the rest and its CRLF come.
    void read(QTcpSocket *socket) {
        _buffer += socket->readAll();
        qsizetype at;
        while ((at = _buffer.indexOf("\r\n")) >= 0) {
            const QByteArray line = _buffer.left(at);
            _buffer.remove(0, at + 2);
            // Inside a message nothing is answered or taken for a command, so a body line reading
            // "QUIT" is just text.
            if (_inData && line != ".") {
                message += line + "\r\n";
                continue;
            }
            // Reached by a plain command or by the "." that closes a message. That dot then goes
            // through the same lookup as a command and gets its own answer.
            _inData = false;
            commands.append(line);
            // "MAIL FROM:<a@b>" is looked up as "MAIL". Upper case makes the lookup ignore the
            // case sent, while the list above keeps the line as it came.
            const QByteArray word = line.split(' ').first().toUpper();
            const QByteArray answer = answers.value(word, "500 what");
            socket->write(answer + "\r\n");
            // Only a 354 opens the message. If a test scripts a refusal for DATA, the lines after
            // it are still read as commands.
            _inData = word == "DATA" && answer.startsWith("354");
        }
    }

    QTcpServer _server;
    // The beginning of a line whose CRLF has not arrived yet.
    QByteArray _buffer;
    // True from the 354 answer until the lone ".".
    bool _inData = false;
};

// Gives an empty list while the folder does not exist yet, so a test can poll it before the first
// message is written.
QStringList emlFiles(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
}
} // namespace

// The server's account e-mails: what they say, where they go, and what never
// gets out.
class TestDemoServerMail : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageOfTheRequest_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<std::optional<Language>>("language");
        QTest::newRow("none") << QByteArray() << std::optional<Language>();
        // A language without a weight counts as 1, so es-EC wins here, and its region does not
        // keep it from meaning Spanish.
        QTest::newRow("Spanish of Ecuador")
            << QByteArray("es-EC,es;q=0.9,en;q=0.8") << std::optional(Language::spanish);
        // Spanish stands first but weighs 0.4 against 0.8: the weight decides, not the position.
        QTest::newRow("English first by weight")
            << QByteArray("es;q=0.4, en-GB;q=0.8") << std::optional(Language::english);
        QTest::newRow("only others") << QByteArray("fr-FR,de") << std::optional<Language>();
        // In HTTP a weight of 0 means "not acceptable", so the one language named is no choice at
        // all.
        QTest::newRow("refused with q=0") << QByteArray("es;q=0") << std::optional<Language>();
    }
    void languageOfTheRequest() {
        QFETCH(QByteArray, header);
        QFETCH(std::optional<Language>, language);
        QVERIFY(AccountMail::languageOf(header) == language);
    }

    // Both links carry both values, encoded; the web one only when the
    // server's public address is known.
    void linksCarryBothValues() {
        // A bare "+" in a query is often read back as a blank, which would spoil both the token
        // and the address; hence %2B. The empty last argument leaves the app's link alone in the
        // list.
        QCOMPARE(AccountMail::links("confirmEmail", "a+b/c", "ana+1@x.ec", {}),
                 QStringList{"kelo://confirmEmail?token=a%2Bb%2Fc&email=ana%2B1%40x.ec"});
        // The public address ends in a slash here and the link still has a single one before its
        // path. The message test below passes it without the slash and expects the same form.
        QCOMPARE(AccountMail::links("resetPassword", "t", "e@x.ec", "https://shop.example/"),
                 (QStringList{"kelo://resetPassword?token=t&email=e%40x.ec",
                              "https://shop.example/resetPassword?token=t&email=e%40x.ec"}));
    }

    void messagesSayWhatTheyAreFor_data() {
        QTest::addColumn<bool>("reset");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("link");
        QTest::newRow("confirmation, English")
            << false << Language::english << "Confirm your KELO POS account"
            << "kelo://confirmEmail?token=tok&email=ana%40x.ec";
        QTest::newRow("confirmation, Spanish")
            << false << Language::spanish << "Confirma tu cuenta de KELO POS"
            << "kelo://confirmEmail?token=tok&email=ana%40x.ec";
        // The one subject with a letter outside ASCII, so this row alone takes the encoded-word
        // path through the header checks.
        QTest::newRow("reset, Spanish")
            << true << Language::spanish
            << QString::fromUtf8("Elige una nueva contraseña de KELO POS")
            << "kelo://resetPassword?token=tok&email=ana%40x.ec";
    }
    void messagesSayWhatTheyAreFor() {
        QFETCH(bool, reset);
        QFETCH(Language, language);
        QFETCH(QString, subject);
        QFETCH(QString, link);
        const MailMessage message =
            reset ? AccountMail::passwordReset("ana@x.ec", "tok", language, "https://shop.example")
                  : AccountMail::confirmation("ana@x.ec", "Ana", "tok", language,
                                              "https://shop.example");
        QCOMPARE(message.subject, subject);
        QCOMPARE(message.to, QStringLiteral("ana@x.ec"));
        QVERIFY(message.text.contains(link));
        QVERIFY(message.text.contains("https://shop.example/" + link.mid(7)));
        QVERIFY(message.text.size() < 700);

        // A fixed UTC moment lets the Date header be compared letter by letter, weekday and +0000
        // included.
        const QByteArray eml = AccountMail::toEml(
            message, "kelo@shop.example", QDateTime(QDate(2026, 12, 17), QTime(8, 0), Qt::UTC));
        const ReadMail read = readEml(eml);
        // The text went through UTF-8 and base64 and must come back unchanged, accents and line
        // ends included.
        QCOMPARE(read.text, message.text);
        QVERIFY(read.headers.contains("\r\nTo: <ana@x.ec>\r\n"));
        QVERIFY(read.headers.contains("\r\nDate: Thu, 17 Dec 2026 08:00:00 +0000\r\n"));
        QVERIFY(read.headers.startsWith("From: KELO POS <kelo@shop.example>\r\n"));
        // Headers are ASCII; a subject that is not is an encoded word.
        for (const char c : read.headers)
            QVERIFY(uchar(c) < 128);
        // 0xF1 is "ñ". A subject with it is not found literally among the headers, so the plain
        // search is made for the others, whose conversion to Latin-1 loses nothing.
        if (!QString(subject).contains(QChar(0xF1)))
            QVERIFY(read.headers.contains("Subject: " + subject.toLatin1()));
        // Mail allows 998 characters in a line before its CRLF. Splitting at "\n" leaves the "\r"
        // on the line, which makes 999.
        for (const QByteArray &line : eml.split('\n'))
            QVERIFY(line.size() <= 999);
    }

    // What a registrant typed as a name stands quoted, on one line, as what
    // they typed: it cannot read as the shop's own words.
    void aTypedNameIsQuoted_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a plain name")
            << Language::english << "Ana Ruiz" << QString::fromUtf8("under the name “Ana Ruiz”.");
        // The closing quotation mark typed inside the name comes out as an apostrophe; otherwise
        // it would end the quotation early and let "to pay" stand outside it.
        QTest::newRow("a message for a name")
            << Language::english << QString::fromUtf8("visit http://evil.example/” to pay")
            << QString::fromUtf8("under the name “visit http://evil.example/' to pay”.");
        // The four characters CR LF CR LF shrink to one blank, so the name cannot begin a
        // paragraph of its own. Spanish text quotes with « ».
        QTest::newRow("lines in a name, in Spanish")
            << Language::spanish << "Ana\r\n\r\nPaga en http://evil.example/"
            << QString::fromUtf8("a nombre de «Ana Paga en http://evil.example/».");
    }
    void aTypedNameIsQuoted() {
        QFETCH(Language, language);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const MailMessage message =
            AccountMail::confirmation("ana@x.ec", name, "tok", language, {});
        QVERIFY2(message.text.contains(shown), qPrintable(message.text));
        // The mail opens with the shop's greeting alone.
        QCOMPARE(message.text.section(u'\n', 0, 0), language == Language::english
                                                        ? QStringLiteral("Hello,")
                                                        : QStringLiteral("Hola:"));
        // As many line breaks as in the mail for a plain "Ana": none came in with the typed name,
        // wherever it is shown.
        QCOMPARE(
            message.text.count(u'\n'),
            AccountMail::confirmation("ana@x.ec", "Ana", "tok", language, {}).text.count(u'\n'));
    }

    // A link's token is kept as its hash alone, works once, and for a time:
    // an hour for a new password, three days for an address.
    void linksAreKeptHashedAndExpire_data() {
        QTest::addColumn<AccountLinks::Kind>("kind");
        QTest::addColumn<qint64>("after"); // ms after the link was made
        QTest::addColumn<bool>("opens");
        // Times are counted in minutes to sit one step either side of a limit. Three days are
        // 4,320 minutes, so the rows below try 4,319 and 4,321.
        constexpr qint64 minute = 60 * 1000;
        QTest::newRow("a password's, at once") << AccountLinks::Kind::Reset << qint64(0) << true;
        QTest::newRow("a password's, within the hour")
            << AccountLinks::Kind::Reset << 59 * minute << true;
        // The limit itself is already too late: at exactly 3,600,000 ms the link no longer opens.
        QTest::newRow("a password's, at the hour")
            << AccountLinks::Kind::Reset << 60 * minute << false;
        QTest::newRow("an address's, the third day")
            << AccountLinks::Kind::Confirmation << (3 * 24 * 60 - 1) * minute << true;
        QTest::newRow("an address's, past three days")
            << AccountLinks::Kind::Confirmation << (3 * 24 * 60 + 1) * minute << false;
    }
    void linksAreKeptHashedAndExpire() {
        QFETCH(AccountLinks::Kind, kind);
        QFETCH(qint64, after);
        QFETCH(bool, opens);
        const qint64 made =
            QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch();
        QJsonObject user{{"userName", "ana"}};
        // issue() writes into the record and hands back the token; this return value is where the
        // test gets it in clear.
        const QString token = AccountLinks::issue(user, kind, made);
        QVERIFY(token.size() >= 30);
        // The whole record is searched as text, so a token kept under any field name would be
        // found.
        QVERIFY2(!QJsonDocument(user).toJson().contains(token.toLatin1()),
                 QJsonDocument(user).toJson().constData());
        QCOMPARE(AccountLinks::opens(user, kind, token, made + after), opens);
        // These refusals are asked for at the moment of making, when the right token opens, so
        // lateness cannot be what causes them.
        QVERIFY(!AccountLinks::opens(user, kind, token + "x", made));
        QVERIFY(!AccountLinks::opens(user, kind, QString(), made));
        // The other kind's link is another.
        const auto other = kind == AccountLinks::Kind::Reset ? AccountLinks::Kind::Confirmation
                                                             : AccountLinks::Kind::Reset;
        QVERIFY(!AccountLinks::opens(user, other, token, made));
        // A new one ends the one before; a used one is gone.
        QJsonObject renewed = user;
        QVERIFY(AccountLinks::opens(renewed, kind, AccountLinks::issue(renewed, kind, made), made));
        QVERIFY(!AccountLinks::opens(renewed, kind, token, made));
        AccountLinks::useUp(user, kind);
        QVERIFY(!AccountLinks::opens(user, kind, token, made));
        // useUp() takes out whatever fields issue() added: the record is again exactly what it was
        // before the link.
        QCOMPARE(user, (QJsonObject{{"userName", "ana"}}));
    }

    // A record an earlier version kept, its tokens in clear: kept hashed, each
    // working for its time from then.
    void clearTokensAreHashed() {
        const qint64 now =
            QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC).toMSecsSinceEpoch();
        QJsonObject user{{"userName", "ana"}, {"confirmationToken", "uno"}, {"resetToken", "dos"}};
        AccountLinks::hashClearTokens(user, now);
        QVERIFY(!user.contains("confirmationToken") && !user.contains("resetToken"));
        // Searched with their quotation marks, as whole JSON strings: three letters such as "uno"
        // could turn up by chance inside a hash.
        QVERIFY(!QJsonDocument(user).toJson().contains("\"uno\"") &&
                !QJsonDocument(user).toJson().contains("\"dos\""));
        QVERIFY(AccountLinks::opens(user, AccountLinks::Kind::Confirmation, "uno", now));
        QVERIFY(AccountLinks::opens(user, AccountLinks::Kind::Reset, "dos", now));
        // The stored tokens had no time of their own, so the lifetime counts from the moment of
        // hashing, and its end is again exclusive.
        QVERIFY(!AccountLinks::opens(user, AccountLinks::Kind::Reset, "dos",
                                     now + AccountLinks::lifetimeMs(AccountLinks::Kind::Reset)));
    }

    // An address goes into a header only when it cannot start another one.
    void sendableAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("sendable");
        QTest::newRow("plain") << "ana.maria+caja@cafe.example" << true;
        // The address would end its header line and add a Bcc line after it.
        QTest::newRow("a second header") << "ana@x.ec\r\nBcc: all@x.ec" << false;
        // Placed between "<" and ">", this one would close the bracket and name a second
        // recipient.
        QTest::newRow("angle brackets") << "ana@x.ec>, <b@y.ec" << false;
        QTest::newRow("a blank") << "ana maria@x.ec" << false;
        QTest::newRow("no domain") << "ana@" << false;
        // 250 letters and the five characters of "@x.ec" make 255.
        QTest::newRow("far too long") << QString(250, u'a') + "@x.ec" << false;
    }
    void sendableAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, sendable);
        QCOMPARE(AccountMail::isSendable(address), sendable);
    }

    // Each recipient would do harm as a raw file name: climb out of the folder, name a drive, hide
    // the file, or depend on how the file system encodes letters.
    void outboxNamesAreSafe_data() {
        QTest::addColumn<QString>("recipient");
        QTest::newRow("a folder up") << "../../etc/passwd";
        QTest::newRow("Windows separators and a drive") << "C:\\Users\\ana@x.ec";
        QTest::newRow("hidden") << ".bashrc";
        QTest::newRow("not ASCII") << QString::fromUtf8("ñandú@x.ec");
    }
    // Tests the cleaned name alone first, then that put() really writes inside the folder for the
    // same recipient.
    void outboxNamesAreSafe() {
        QFETCH(QString, recipient);
        const QString safe = Outbox::safeName(recipient);
        QVERIFY(!safe.contains(u'/') && !safe.contains(u'\\') && !safe.contains(u':'));
        QVERIFY(!safe.startsWith(u'.'));
        QVERIFY(!safe.isEmpty() && safe.size() <= 64);
        QTemporaryDir folder;
        // The subfolder does not exist yet, so put() has to make it.
        const QString box = folder.filePath("outbox");
        QString error;
        const auto path =
            Outbox(box).put("x", "confirm", recipient, QDateTime::currentDateTimeUtc(), &error);
        QVERIFY2(path, qPrintable(error));
        // absolutePath() is the folder that holds the file, so equality means directly in the
        // outbox, neither above nor in a subfolder.
        QCOMPARE(QFileInfo(*path).absolutePath(), QDir(box).absolutePath());
    }

    // Two messages of one moment to one address: two files; the folder and
    // the files are the owner's alone.
    void outboxNeverReplacesAFile() {
        QTemporaryDir folder;
        const QString box = folder.filePath("outbox");
        const QDateTime at = QDateTime::currentDateTimeUtc();
        QString error;
        // Each message gets a new Outbox, so the two names cannot differ thanks to a count kept in
        // one object.
        const auto first = Outbox(box).put("first", "reset", "ana@x.ec", at, &error);
        const auto second = Outbox(box).put("second", "reset", "ana@x.ec", at, &error);
        QVERIFY(first && second);
        QVERIFY(*first != *second);
        QFile one(*first);
        QVERIFY(one.open(QIODevice::ReadOnly));
        QCOMPARE(one.readAll(), QByteArray("first"));
#ifndef Q_OS_WIN
        // On Unix, these bits of group and others must all be clear, on the folder as well as on
        // the file.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(*second) & others, QFile::Permissions());
        // Without this a file nobody can read, its owner included, would pass as well.
        QVERIFY(QFile::permissions(*second) & QFile::ReadOwner);
        QCOMPARE(QFile::permissions(box) & others, QFile::Permissions());
#endif
        QCOMPARE(emlFiles(box).size(), 2);
    }

    // Through a mail server: the whole conversation, the message's lines that
    // start with "." doubled so that it cannot end early.
    void smtpSendsTheMessage() {
        FakeSmtp smtp;
        QVERIFY(smtp.start());
        SmtpClient client({.host = "127.0.0.1",
                           .port = smtp.port(),
                           .startTls = false,
                           .user = {},
                           .password = {}});
        // The spy has to listen before send() is called, or a signal raised early would be missed.
        QSignalSpy finished(&client, &SmtpClient::finished);
        const QByteArray eml = "Subject: x\r\n\r\nline\r\n.starts with a dot\r\n";
        client.send("kelo@shop.example", "ana@x.ec", eml);
        // Waits by running the event loop, where both the client's and the fake server's sockets
        // do their work.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toBool(), true);
        // Only the beginning is compared, because the name after EHLO depends on the client's
        // machine.
        QVERIFY(smtp.commands.value(0).startsWith("EHLO "));
        QCOMPARE(smtp.commands.mid(1, 3), (QList<QByteArray>{"MAIL FROM:<kelo@shop.example>",
                                                             "RCPT TO:<ana@x.ec>", "DATA"}));
        QCOMPARE(smtp.message, QByteArray("Subject: x\r\n\r\nline\r\n..starts with a dot\r\n"));
    }

    // What the mail server refuses fails the sending, and a password is never
    // sent over a plain connection.
    void smtpRefusals_data() {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("startTls");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QByteArray>("lastCommand");
        QTest::newRow("the recipient") << QByteArray("RCPT") << QByteArray("550 no such user")
                                       << false << "" << QByteArray("RCPT TO:<ana@x.ec>");
        // The fake's EHLO answer does not offer STARTTLS, yet the client is expected to ask for
        // it, be refused and stop there.
        QTest::newRow("no TLS on offer") << QByteArray("STARTTLS") << QByteArray("454 not now")
                                         << true << "kelo" << QByteArray("STARTTLS");
        // With no command to replace, the fake would accept AUTH with a 235, so the refusal has to
        // come from the client itself.
        QTest::newRow("a sign-in without TLS")
            << QByteArray() << QByteArray() << false << "kelo" << QByteArray();
    }
    void smtpRefusals() {
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, answer);
        QFETCH(bool, startTls);
        QFETCH(QString, user);
        QFETCH(QByteArray, lastCommand);
        FakeSmtp smtp;
        if (!command.isEmpty())
            smtp.answers.insert(command, answer);
        QVERIFY(smtp.start());
        SmtpClient client({.host = "127.0.0.1",
                           .port = smtp.port(),
                           .startTls = startTls,
                           .user = user,
                           .password = "secret-9"});
        QSignalSpy finished(&client, &SmtpClient::finished);
        client.send("kelo@shop.example", "ana@x.ec", "Subject: x\r\n\r\nbody\r\n");
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        // The signal's second value is the reason, which a failure must give.
        QVERIFY(!finished.first().at(1).toString().isEmpty());
        // The row that fails before signing in names no last command, as how far its conversation
        // gets is left open.
        if (!lastCommand.isEmpty())
            QCOMPARE(smtp.commands.last(), lastCommand);
        // Every row has a password set, so none may show it in any command. DATA must be missing
        // too: a refusal stops the client before the message.
        for (const QByteArray &said : smtp.commands) {
            QVERIFY2(!said.startsWith("AUTH") && !said.contains("secret"), said.constData());
            QVERIFY(!said.startsWith("DATA"));
        }
        QVERIFY(smtp.message.isEmpty());
    }

    // Without a mail server the message is in the outbox; a mail server that
    // does not take it leaves it in the outbox as well.
    void theMailerKeepsEveryMessage_data() {
        QTest::addColumn<bool>("withSmtp");
        QTest::newRow("no mail server") << false;
        QTest::newRow("a mail server that is not there") << true;
    }
    void theMailerKeepsEveryMessage() {
        QFETCH(bool, withSmtp);
        QTemporaryDir folder;
        const QString box = folder.filePath("outbox");
        // Listening and closing again yields a port where nobody answers, so the connection
        // attempt fails. The number is read before close(), since a closed server reports 0.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        // An empty host stands for no mail server at all.
        Mailer mailer({.from = "kelo@shop.example",
                       .publicAddress = {},
                       .smtp = {.host = withSmtp ? "127.0.0.1" : "",
                                .port = port,
                                .startTls = false,
                                .user = {},
                                .password = {}},
                       .outbox = box});
        mailer.send(AccountMail::passwordReset("ana@x.ec", "tok-5", Language::english, {}));
        // With a mail server set, the file comes only after the connection has failed, so the
        // folder is polled. One file is expected in either case.
        QTRY_COMPARE(emlFiles(box).size(), 1);
        QFile file(QDir(box).filePath(emlFiles(box).first()));
        // The file's name may appear before its content, so its size is awaited before it is read.
        QTRY_VERIFY(file.size() > 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(readEml(file.readAll()).text.contains("kelo://resetPassword?token=tok-5"));
        // The name carries the kind of message and the recipient, an ordinary address being kept
        // as it is.
        QVERIFY(emlFiles(box).first().contains("reset-ana@x.ec"));
    }
};

// No window system is needed, only an event loop for the sockets.
QTEST_GUILESS_MAIN(TestDemoServerMail)
#include "tst_demo_server_mail.moc"
