#include "domain/drafts/draft_file.h"
#include "domain/drafts/draft_keeper.h"
#include "platform/time/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
    const std::optional<EditorDraft> draft = DraftFile::read(path);
    return draft ? Json::encode(*draft) : QByteArray();
}

// `draft` as onDisk() gives it once written whole (a value written in one form
// may read in another: a client's missing seller reads as an empty one).
QByteArray asRead(const EditorDraft &draft) {
    const std::optional<EditorDraft> read = Json::decode<EditorDraft>(Json::encode(draft));
    return read ? Json::encode(*read) : QByteArray();
}
} // namespace

// The drafts of the editors on the workstation: whole, private, one per user
// and server, and the key a save goes out with.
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
        QFile file(keeper.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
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

    // A change writes again only the lines it touched; the file must read as
    // the whole draft encoded afresh, whatever the change did to the lines.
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
        // A name that looks like the draft's own member, on two lines as a
        // change's record sets its parts.
        next.client.name = QStringLiteral("Ana \"lines\":[]\n@1 0\nRuiz");
        _now = _now.addSecs(5);
        for (int round = 0; round < 2; ++round) { // and once more, from its own lines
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

    void unreadableFileIsNoDraft() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        QVERIFY(keeper.keep(typed(1)));
        keeper.flush();
        QFile file(keeper.path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\"changedAt\": ");
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
        QVERIFY(!keeper.stored());
        QVERIFY(keeper.keep(typed(2)));
        QCOMPARE(keeper.stored()->lines.size(), 2);
    }

    // Changes come faster than a large draft is written: whatever was written
    // or dropped on the way, the file ends as the last change, and a keeper
    // made after (the next page) reads that without waiting by hand.
    // The editor tells which line its change replaced: the file is the same
    // as when every line is compared, also over several told changes; a note
    // of other lists than those kept is not believed.
    void aToldChangeIsWrittenWhole_data() {
        QTest::addColumn<bool>("noteOfTheKeptLines");
        QTest::addColumn<double>("quantity"); // of the line the change replaced
        QTest::newRow("a told change") << true << 40.0;
        QTest::newRow("a told change that changed nothing") << true << 1.0;
        QTest::newRow("a note of other lists") << false << 40.0;
    }
    void aToldChangeIsWrittenWhole() {
        QFETCH(bool, noteOfTheKeptLines);
        QFETCH(double, quantity);
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        EditorDraft expected = typed(5);
        QVERIFY(keeper.keep(expected));
        expected.changedAt = _now;
        for (const qsizetype at : {qsizetype(3), qsizetype(0), qsizetype(4)}) {
            _now = _now.addSecs(5);
            EditorDraft next = expected;
            next.changedAt = {};
            next.lines[at].quantity = quantity + at;
            const LineList kept =
                noteOfTheKeptLines ? expected.lines : LineList(expected.lines.toList());
            QVERIFY(keeper.keep(next, LineReplaced{kept, next.lines, at}));
            if (next.lines.at(at) != expected.lines.at(at)) {
                expected = next;
                expected.changedAt = _now;
            }
            keeper.flush();
            QCOMPARE(onDisk(keeper.path()), asRead(expected));
        }
    }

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

    // A change of one line of a long order adds about that line to the file,
    // not the order again; the file is written whole again before it grows
    // past half as large again, and reads as the last change all along.
    void aChangeAddsWhatItTouched() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        EditorDraft draft = typed(300);
        QVERIFY(keeper.keep(draft));
        keeper.flush();
        const qint64 whole = QFileInfo(keeper.path()).size();
        const qint64 line = Json::encode(draft.lines.at(0)).size();
        qint64 largest = whole;
        bool replaced = false;
        for (int change = 0; change < 160; ++change) {
            draft.lines[(change * 37) % 300].quantity += 1;
            _now = _now.addMSecs(10);
            QVERIFY(keeper.keep(draft));
            keeper.flush();
            const qint64 size = QFileInfo(keeper.path()).size();
            if (change == 0)
                QVERIFY2(size - whole < 4 * line, qPrintable(QString::number(size - whole)));
            replaced = replaced || size < largest;
            largest = std::max(largest, size);
            if (change % 20 == 19 || size < largest) {
                EditorDraft expected = draft;
                expected.changedAt = _now;
                QCOMPARE(onDisk(keeper.path()), asRead(expected));
            }
        }
        QVERIFY(replaced);
        QVERIFY(largest <= whole + whole / 2 + 4 * line);
    }

    // A draft file as the program wrote it before changes were added to it
    // (its whole text alone) reads as it did, and takes the changes after it.
    void aWholeTextAloneIsRead() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        EditorDraft written = typed(5);
        written.changedAt = _now.addSecs(-60);
        written.saveKey = QStringLiteral("k-1");
        QVERIFY(QDir().mkpath(QFileInfo(keeper.path()).absolutePath()));
        QFile file(keeper.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Json::encode(written));
        file.close();
        const std::optional<EditorDraft> back = keeper.stored();
        QVERIFY(back);
        QCOMPARE(Json::encode(*back), asRead(written));
        EditorDraft next = written;
        next.lines[2].quantity = 30;
        QVERIFY(keeper.keep(next));
        // Another document now: the key of the save sent for the last one goes.
        next.changedAt = _now;
        next.saveKey.clear();
        keeper.flush();
        QCOMPARE(onDisk(keeper.path()), asRead(next));
    }

    // A crash or a power cut while a change is added leaves it cut short, or
    // with bytes that were never written: the draft reads as it was before
    // that change, never less, wherever the cut falls.
    void aChangeCutShortIsLeftOut_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("cut short") << QStringLiteral("cut");
        QTest::newRow("a byte changed") << QStringLiteral("byte");
        QTest::newRow("zeros in place of its end") << QStringLiteral("zeros");
    }
    void aChangeCutShortIsLeftOut() {
        QFETCH(QString, damage);
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        EditorDraft draft = typed(4);
        QVERIFY(keeper.keep(draft));
        draft.lines[3].quantity = 40;
        _now = _now.addSecs(1);
        QVERIFY(keeper.keep(draft));
        EditorDraft before = draft;
        before.changedAt = _now;
        keeper.flush();
        const qint64 start = QFileInfo(keeper.path()).size();
        // The last change gives two lines, one of them new, and drops another.
        draft.lines[1].quantity = 70;
        draft.lines.removeAt(2);
        draft.lines.append(typed(40).lines.last());
        _now = _now.addSecs(1);
        QVERIFY(keeper.keep(draft));
        EditorDraft last = draft;
        last.changedAt = _now;
        keeper.flush();
        QFile file(keeper.path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        QVERIFY(text.size() > start);
        QCOMPARE(onDisk(keeper.path()), asRead(last));
        const QString damaged = folder.filePath(QStringLiteral("damaged.json"));
        for (qint64 at = start; at < text.size(); ++at) {
            QByteArray bytes = text;
            if (damage == QLatin1String("cut"))
                bytes.truncate(at);
            else if (damage == QLatin1String("byte"))
                bytes[at] = bytes.at(at) == 'x' ? 'y' : 'x';
            else
                bytes.replace(at, bytes.size() - at, QByteArray(bytes.size() - at, '\0'));
            QFile out(damaged);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
            out.close();
            // Cut before its last line break alone, the change is there whole.
            const bool whole = damage == QLatin1String("cut") && at == text.size() - 1;
            QCOMPARE(onDisk(damaged), asRead(whole ? last : before));
        }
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
        const std::optional<EditorDraft> onDisk = DraftFile::read(keeper.path());
        QVERIFY(onDisk);
        QCOMPARE(onDisk->saveKey, key);
        QCOMPARE(onDisk->lines.size(), 400);
    }

    // A write that fails is said at the next change, and the file is read
    // again then, so the next write starts from what it holds.
    void aFailedWriteIsSaidAndReadAgain() {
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
