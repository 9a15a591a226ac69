#include "domain/drafts/draft_file.h"
#include "domain/drafts/draft_keeper.h"
#include "platform/json/json_record.h"
#include "platform/time/clock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

namespace {
EditorDraft typed(int lines) {
    EditorDraft draft;
    draft.client.id = 7;
    draft.client.name = QStringLiteral("Ana Ruiz");
    draft.sellers = {{.id = 4, .name = QStringLiteral("Pedro"), .sellerKey = QStringLiteral("PV")}};
    for (int i = 0; i < lines; ++i) {
        OrderProductModel line;
        line.product.id = 100 + i;
        line.product.name = QStringLiteral("Pan %1").arg(i);
        line.quantity = i + 1;
        line.price = 0.25;
        draft.lines.append(line);
    }
    return draft;
}

// The draft the file at `path` gives, encoded whole, as a restarted program
// reads it (without waiting for the writer).
QByteArray onDisk(const QString &path) {
    const std::optional<EditorDraft> draft = DraftFile::read(path).draft;
    return draft ? Json::encode(*draft) : QByteArray();
}

// `draft` as onDisk() gives it once written whole (a value written in one form
// may read in another: a client's missing seller reads as an empty one).
QByteArray asRead(const EditorDraft &draft) {
    const std::optional<EditorDraft> read = Json::decode<EditorDraft>(Json::encode(draft));
    return read ? Json::encode(*read) : QByteArray();
}

// `text` as a draft's file of this format holds it: right header, right digest.
QByteArray withHeader(const QByteArray &text) {
    return "kelo-draft 2 " + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex() +
           '\n' + text;
}

// A file of the earlier format: the whole text, then records of changes.
QByteArray earlierFormat(const QByteArray &records) {
    EditorDraft draft = typed(2);
    return Json::encode(draft) + '\n' + records;
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The drafts of the editors on the workstation: whole, private, one per user
// and server, the key a save goes out with, and a file that does not read
// never taken for a draft.
class TstDraftKeeper : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        _now = QDateTime(QDate(2026, 12, 17), QTime(10, 42), Qt::UTC);
        Clock::setSource([this] { return _now; });
    }
    void cleanup() { Clock::setSource({}); }

    void keptWholeAndPrivate() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana\nhttp://caja:5000"),
                           QStringLiteral("order"));
        QVERIFY(!keeper.stored());
        QVERIFY(keeper.keep(typed(3)));
        const std::optional<EditorDraft> back = keeper.stored();
        QVERIFY(back);
        QVERIFY(back->sameContent(typed(3)));
        QCOMPARE(back->changedAt, _now);
        const QFile::Permissions permissions = QFileInfo(keeper.path()).permissions();
        QVERIFY(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(!(permissions & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                 QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)));
        // Replaced whole: no temporary left beside it, and the owner's name in
        // no file name.
        const QStringList files = QDir(folder.filePath("drafts")).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY(!files.first().contains(QStringLiteral("ana")));
        // Nothing of the sign-in goes in.
        keeper.flush();
        const QByteArray text = readFile(keeper.path());
        for (const char *secret : {"token", "Token", "password", "Password"})
            QVERIFY2(!text.contains(secret), secret);
    }

    void changesReplaceAndEmptyClears() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        QVERIFY(keeper.keep(typed(1)));
        _now = _now.addSecs(60);
        QVERIFY(keeper.keep(typed(2)));
        QCOMPARE(keeper.stored()->lines.size(), 2);
        QCOMPARE(keeper.stored()->changedAt, _now);
        QVERIFY(keeper.keep(EditorDraft{}));
        QVERIFY(!keeper.stored());
        QVERIFY(!QFile::exists(keeper.path()));
    }

    // Whatever a change did to the lines, the file reads as the whole draft
    // encoded afresh.
    void eachChangeWrittenWhole_data() {
        QTest::addColumn<QList<int>>("quantities"); // of the lines after the change
        QTest::addColumn<QList<int>>("products");
        QTest::newRow("one line changed") << QList<int>{1, 9, 3} << QList<int>{100, 101, 102};
        QTest::newRow("a line added") << QList<int>{1, 2, 3, 1} << QList<int>{100, 101, 102, 103};
        QTest::newRow("the first line removed") << QList<int>{2, 3} << QList<int>{101, 102};
        QTest::newRow("a middle line removed") << QList<int>{1, 3} << QList<int>{100, 102};
        QTest::newRow("lines in another order") << QList<int>{3, 2, 1} << QList<int>{102, 101, 100};
        QTest::newRow("every line removed, a seller left") << QList<int>{} << QList<int>{};
    }
    void eachChangeWrittenWhole() {
        QFETCH(QList<int>, quantities);
        QFETCH(QList<int>, products);
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        const EditorDraft first = typed(3);
        QVERIFY(keeper.keep(first));
        EditorDraft next = first;
        next.lines.clear();
        for (qsizetype i = 0; i < products.size(); ++i) {
            OrderProductModel line = typed(4).lines.at(products.at(i) - 100);
            line.quantity = quantities.at(i);
            next.lines.append(line);
        }
        // A name with line breaks and what looks like the file's own header.
        next.client.name = QStringLiteral("Ana \"lines\":[]\nkelo-draft 2 0\nRuiz");
        _now = _now.addSecs(5);
        for (int round = 0; round < 2; ++round) {
            QVERIFY(keeper.keep(next));
            EditorDraft expected = next;
            expected.changedAt = _now;
            keeper.flush();
            QCOMPARE(onDisk(keeper.path()), asRead(expected));
            next.lines.append(typed(6).lines.last());
            _now = _now.addSecs(5);
        }
        // A later keeper reads it back as the same content.
        const std::optional<EditorDraft> back =
            DraftKeeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order")).stored();
        QVERIFY(back);
        next.lines.removeLast();
        QVERIFY(back->sameContent(next));
    }

    void eachUserAndServerHasTheirOwn_data() {
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("editor");
        QTest::newRow("another user") << "pedro\nhttp://caja:5000"
                                      << "order";
        QTest::newRow("another server") << "ana\nhttp://otra:5000"
                                        << "order";
        QTest::newRow("another editor") << "ana\nhttp://caja:5000"
                                        << "invoice";
    }
    void eachUserAndServerHasTheirOwn() {
        QFETCH(QString, other);
        QFETCH(QString, editor);
        QTemporaryDir folder;
        DraftKeeper mine(folder.path(), QStringLiteral("ana\nhttp://caja:5000"),
                         QStringLiteral("order"));
        QVERIFY(mine.keep(typed(2)));
        DraftKeeper theirs(folder.path(), other, editor);
        QVERIFY(!theirs.stored());
        theirs.clear();
        QVERIFY(mine.stored());
    }

    // A retry of the same content goes out with the same key; another content
    // is another document, with a key of its own; typing keeps the key of the
    // content it does not change.
    void saveKeys() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        QVERIFY(keeper.keep(typed(3)));
        const QString first = keeper.sending(typed(3));
        QVERIFY(!first.isEmpty());
        QCOMPARE(keeper.stored()->saveKey, first);
        QCOMPARE(DraftKeeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"))
                     .sending(typed(3)),
                 first); // after a restart too
        QVERIFY(keeper.keep(typed(3)));
        QCOMPARE(keeper.sending(typed(3)), first);
        QVERIFY(keeper.keep(typed(4)));
        QVERIFY(keeper.stored()->saveKey.isEmpty());
        const QString second = keeper.sending(typed(4));
        QVERIFY(second != first);
    }

    // A billed document's draft: what it is made from and the payment being
    // typed are kept and read back. The payment is not the document: another
    // amount keeps the key a save went out with (a retry is the same
    // invoice), while another line or source makes a new one.
    void billedDocumentsKeepSourcesAndPayment() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("invoice"));
        EditorDraft invoice = typed(2);
        invoice.sources = {.id = 9,
                           .numbers = {QStringLiteral("001-002-000000009")},
                           .ids = {9, 12},
                           .date = std::nullopt,
                           .state = QStringLiteral("Created"),
                           .comment = QStringLiteral("Mesa 4")};
        invoice.payment = DraftPayment{QStringLiteral("Cash"), QStringLiteral("5")};
        QVERIFY(keeper.keep(invoice));
        const std::optional<EditorDraft> back = keeper.stored();
        QVERIFY(back);
        QCOMPARE(back->sources, invoice.sources);
        QCOMPARE(back->payment, invoice.payment);
        const QString key = keeper.sending(invoice);

        invoice.payment = DraftPayment{QStringLiteral("CreditCard"), QStringLiteral("12.50")};
        _now = _now.addSecs(60);
        QVERIFY(keeper.keep(invoice));
        QCOMPARE(keeper.stored()->payment, invoice.payment);
        QCOMPARE(keeper.stored()->changedAt, _now);
        QCOMPARE(keeper.stored()->saveKey, key);
        QCOMPARE(keeper.sending(invoice), key);

        invoice.sources.ids = {9};
        QVERIFY(keeper.keep(invoice));
        QVERIFY(keeper.stored()->saveKey.isEmpty());
        QVERIFY(keeper.sending(invoice) != key);

        // Sources alone are something to keep: an invoice made from an order
        // whose lines were all taken out.
        EditorDraft sourcesOnly;
        sourcesOnly.sources.id = 9;
        QVERIFY(sourcesOnly.hasContent());
    }

    // Whatever a draft's file holds, reading it ends, without a crash, within
    // the time its allowed size takes, and never gives another draft: a file
    // that is not a draft of this format, whole and matching its digest, is
    // refused, moved aside unchanged (never deleted), and counts as none; the
    // next change is kept as a new file.
    void aHostileFileIsSetAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray whole = DraftFile::encode(typed(3));
        QTest::newRow("empty") << QByteArray() << "not a draft";
        QTest::newRow("the earlier format, its whole text alone")
            << earlierFormat({}) << "earlier version";
        // Its reader overflowed the bound check on this record's count and aborted.
        QTest::newRow("the earlier format, a record of 9223372036854775805 lines")
            << earlierFormat("@1 9223372036854775805\n{}\n#0\n") << "earlier version";
        // Its reader took seconds over the records.
        QByteArray records;
        while (records.size() < (qint64(8) << 20))
            records += "@3 1\n{\"changedAt\":\"2026-12-17T10:42:00Z\"}\n0 {}\n#0123\n";
        QTest::newRow("8 MB of the earlier format's records")
            << earlierFormat(records) << "larger than";
        QTest::newRow("8 MB of this format")
            << withHeader(QByteArray(qint64(8) << 20, ' ')) << "larger than";
        QTest::newRow("cut short") << whole.first(whole.size() / 2) << "digest";
        QTest::newRow("cut after its header") << whole.first(whole.indexOf('\n') + 1) << "digest";
        QTest::newRow("cut inside its header") << whole.first(20) << "digest";
        QTest::newRow("zeros in place of its end")
            << whole.first(whole.size() - 30) + QByteArray(30, '\0') << "digest";
        QByteArray upper = whole;
        for (qsizetype i = 13; i < 13 + 64; ++i)
            upper[i] = QChar::toUpper(char32_t(upper.at(i)));
        QTest::newRow("its digest in capitals") << upper << "digest";
        QTest::newRow("no digest") << QByteArray("kelo-draft 2 \n{}") << "digest";
        QTest::newRow("a later format")
            << QByteArray("kelo-draft 3 ") + whole.sliced(13) << "not a draft";
        QTest::newRow("wrong types under a right digest")
            << withHeader(R"({"changedAt":5,"client":"Ana","sellers":{},"lines":"none"})")
            << "read as a draft";
        // A line's fields of the wrong kind, each under a right digest.
        const QByteArray line = Json::encode(typed(1).lines.first());
        const auto withLine = [](const QByteArray &changed) {
            return withHeader(R"({"changedAt":"2026-12-17T10:42:00Z","client":)" +
                              Json::encode(ClientModel::blank()) + R"(,"sellers":[],"lines":[)" +
                              changed + "]}");
        };
        QTest::newRow("a line's quantity as a text")
            << withLine(QByteArray(line).replace("\"quantity\":1", "\"quantity\":\"1\""))
            << "read as a draft";
        QTest::newRow("a line's quantity past what a number holds")
            << withLine(QByteArray(line).replace("\"quantity\":1", "\"quantity\":1e400"))
            << "read as a draft";
        QTest::newRow("a line without its product")
            << withLine(R"({"quantity":1,"price":1,"discount":0,"total":1,"discountPercent":0})")
            << "read as a draft";
        QTest::newRow("a line's name not in UTF-8")
            << withLine(QByteArray(line).replace("Pan 0", "Pan \xff\xfe")) << "read as a draft";
        // Each part whole and right, but the digest is another draft's.
        const QByteArray other = DraftFile::encode(typed(4));
        QTest::newRow("another draft's digest")
            << whole.first(whole.indexOf('\n') + 1) + other.sliced(other.indexOf('\n') + 1)
            << "digest";
        QTest::newRow("a list under a right digest") << withHeader("[1,2,3]") << "read as a draft";
        QTest::newRow("not JSON under a right digest")
            << withHeader("{\"changedAt\": ") << "read as a draft";
        QTest::newRow("nested past every limit under a right digest")
            << withHeader(QByteArray(500000, '[') + QByteArray(500000, ']')) << "read as a draft";
        QTest::newRow("a picture")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "not a draft";
    }
    void aHostileFileIsSetAside() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        writeFile(keeper.path(), bytes);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
        const DraftReading reading = DraftFile::read(keeper.path());
        QVERIFY(!reading.draft);
        QVERIFY2(reading.refused.contains(reason), qPrintable(reading.refused));
        QVERIFY(!QFile::exists(keeper.path()));
        QVERIFY(reading.setAsideAs.startsWith(keeper.path() + QStringLiteral(".unreadable-")));
        QCOMPARE(readFile(reading.setAsideAs), bytes);
        // Nothing left to offer; the next change starts a new file.
        QVERIFY(!keeper.stored());
        QVERIFY(keeper.keep(typed(1)));
        QCOMPARE(keeper.stored()->lines.size(), 1);
        QCOMPARE(readFile(reading.setAsideAs), bytes);
    }

    // No single bit turned anywhere in a draft's file gives a draft: not
    // another one, and not this one.
    void everyFlippedBitIsRefused() {
        EditorDraft draft = typed(2);
        draft.changedAt = _now;
        const QByteArray whole = DraftFile::encode(draft);
        QString why;
        QVERIFY(DraftFile::decode(whole, why));
        for (qsizetype at = 0; at < whole.size(); ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray flipped = whole;
                flipped[at] = char(flipped.at(at) ^ (1 << bit));
                const QByteArray where =
                    "byte " + QByteArray::number(at) + ", bit " + QByteArray::number(bit);
                QVERIFY2(!DraftFile::decode(flipped, why), where.constData());
            }
        }
    }

    // A set-aside file never replaces another: each refusal finds a name of its own.
    void setAsideTwiceKeepsBoth() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        QStringList aside;
        for (const QByteArray &bytes : {QByteArray("one"), QByteArray("two")}) {
            writeFile(keeper.path(), bytes);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
            aside << DraftFile::read(keeper.path()).setAsideAs;
        }
        QCOMPARE(aside.size(), 2);
        QVERIFY(aside.at(0) != aside.at(1));
        QCOMPARE(readFile(aside.at(0)), QByteArray("one"));
        QCOMPARE(readFile(aside.at(1)), QByteArray("two"));
    }

    // A folder where the file should be is no draft either; it is moved aside
    // too, and the draft written in its place.
    void aFolderInItsPlaceIsSetAside() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        QVERIFY(QDir().mkpath(keeper.path() + QStringLiteral("/inside")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
        const DraftReading reading = DraftFile::read(keeper.path());
        QVERIFY(!reading.draft);
        QVERIFY(QFileInfo(reading.setAsideAs + QStringLiteral("/inside")).isDir());
        QVERIFY(keeper.keep(typed(2)));
        QCOMPARE(keeper.stored()->lines.size(), 2);
    }

    // A draft larger than a till's could be is not written, and what the file
    // held goes: it would offer an older draft.
    void aDraftTooLargeIsNotKept() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        QVERIFY(keeper.keep(typed(2)));
        EditorDraft huge = typed(1);
        huge.client.name = QString(DraftFile::largest, QLatin1Char('x'));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be kept"));
        QVERIFY(keeper.keep(huge));
        keeper.flush();
        QVERIFY(!QFile::exists(keeper.path()));
        QVERIFY(!keeper.keep(typed(3))); // the failure is said at the next change
        QCOMPARE(keeper.stored()->lines.size(), 3);
    }

    // The reading an editor's offer makes runs on the writer's thread, after
    // the writes asked before it, and gives what the file holds then.
    void aReadComesAfterTheWritesBeforeIt() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        for (int lines = 1; lines <= 40; ++lines)
            QVERIFY(keeper.keep(typed(lines)));
        std::optional<DraftReading> read;
        QSemaphore done;
        keeper.readStored([&](DraftReading reading) {
            read = std::move(reading);
            done.release();
        });
        QVERIFY(done.tryAcquire(1, 60000));
        QVERIFY(read && read->draft && read->refused.isEmpty());
        QCOMPARE(read->draft->lines.size(), 40);
    }

    // Changes come faster than a large draft is written: whatever was written
    // or dropped on the way, the file ends as the last change, and a keeper
    // made after (the next page) reads that without waiting by hand.
    void aBurstOfChangesEndsAsTheLast_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("clearedAtTheEnd");
        QTest::newRow("a few lines") << 3 << false;
        QTest::newRow("a large order") << 800 << false;
        QTest::newRow("cleared after the burst") << 800 << true;
    }
    void aBurstOfChangesEndsAsTheLast() {
        QFETCH(int, lines);
        QFETCH(bool, clearedAtTheEnd);
        QTemporaryDir folder;
        EditorDraft draft = typed(lines);
        {
            DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
            for (int change = 0; change < 60; ++change) {
                draft.lines[change % lines].quantity += 1;
                if (change % 7 == 0)
                    draft.lines.append(typed(lines + 1).lines.last());
                if (change % 11 == 5)
                    draft.lines.removeAt((change * 13) % draft.lines.size());
                _now = _now.addMSecs(10);
                QVERIFY(keeper.keep(draft));
            }
            if (clearedAtTheEnd)
                keeper.clear();
        }
        const std::optional<EditorDraft> back =
            DraftKeeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order")).stored();
        if (clearedAtTheEnd) {
            QVERIFY(!back);
            QCOMPARE(QDir(folder.filePath("drafts")).entryList(QDir::Files), QStringList());
            return;
        }
        QVERIFY(back);
        QVERIFY(back->sameContent(draft));
        QCOMPARE(back->changedAt, _now);
        EditorDraft expected = draft;
        expected.changedAt = _now;
        QCOMPARE(
            onDisk(
                DraftKeeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order")).path()),
            asRead(expected));
        // Replaced whole each time: no temporary left beside it.
        QCOMPARE(QDir(folder.filePath("drafts")).entryList(QDir::Files).size(), 1);
    }

    // The key a save goes out with is on disk before the request: a save
    // retried after a crash must send it again.
    void theSaveKeyIsOnDiskBeforeItIsSent() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        for (int lines = 1; lines <= 400; lines += 40)
            QVERIFY(keeper.keep(typed(lines)));
        const QString key = keeper.sending(typed(400));
        // Read as a restarted program would, without waiting.
        const std::optional<EditorDraft> onDisk = DraftFile::read(keeper.path()).draft;
        QVERIFY(onDisk);
        QCOMPARE(onDisk->saveKey, key);
        QCOMPARE(onDisk->lines.size(), 400);
    }

    // A write that fails is said at the next change, which is written whole.
    void aFailedWriteIsSaidAndWrittenAgain() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        QVERIFY(keeper.keep(typed(1)));
        keeper.flush();
        // Nothing can replace a folder standing where the file was.
        QVERIFY(QFile::remove(keeper.path()));
        QVERIFY(QDir().mkpath(keeper.path() + QStringLiteral("/x")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be kept"));
        QVERIFY(keeper.keep(typed(2)));
        keeper.flush();
        QVERIFY(QDir(keeper.path()).removeRecursively());
        QVERIFY(!keeper.keep(typed(3)));
        QCOMPARE(keeper.stored()->lines.size(), 3);
        QVERIFY(keeper.keep(typed(4)));
        QCOMPARE(keeper.stored()->lines.size(), 4);
    }

    void inMemoryWithoutAFolder() {
        DraftKeeper keeper(QString(), QStringLiteral("ana"), QStringLiteral("order"));
        QVERIFY(keeper.path().isEmpty());
        QVERIFY(keeper.keep(typed(2)));
        QCOMPARE(keeper.stored()->lines.size(), 2);
        keeper.clear();
        QVERIFY(!keeper.stored());
    }

private:
    QDateTime _now;
};

QTEST_GUILESS_MAIN(TstDraftKeeper)
#include "tst_draft_keeper.moc"
