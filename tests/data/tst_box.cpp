/*
 * Checks BoxStore and the boxes it opens by comparing what a box gives back with what really lies
 * on disk. Tests plant files and read them with plain QFile helpers, then go through openBox, put,
 * flush and get. A second store on the same folder serves as a reopen, since it has to start from
 * the saved file. Slots ending in _data supply the rows for the slot of the same name, which Qt
 * Test runs once per row. Temporary folders belong to a single run, so runs share no files.
 */
#include "server/vault/box.h"
#include "server/vault/box_store.h"
#include "server/vault/vault_error.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Qt Test runs the private slots as tests; the two helpers sit in the plain private section so
// that they are not taken for tests.
class TestBox : public QObject {
    Q_OBJECT
private:
    // A file that can't be opened gives an empty array, just as an empty file does, so presence is
    // asked of QFile::exists where it matters.
    static QByteArray readFile(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The parent folder must exist already, and old content is replaced. QVERIFY leaves only this
    // helper when opening fails: the test is marked as failed, but its caller runs on. The bytes
    // are flushed when the file object goes out of scope, so the file is complete on return.
    static void writeFile(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private Q_SLOTS:
    void everyKindOfValueSurvivesAReopen() {
        QTemporaryDir dir;
        // Several of these values have no JSON form of their own: the two kinds of date-time, the
        // invalid variant, and a string list as distinct from a general list. The empty list is
        // the hardest, as it has no element to show its type. The 250 milliseconds catch a format
        // that stops at seconds.
        const QVariantMap nested{
            {"text", QStringLiteral("Quito")},
            {"flag", true},
            {"absent", QVariant()},
            {"localTime", QDateTime(QDate(2025, 3, 31), QTime(0, 0))},
            {"utcTime", QDateTime(QDate(2025, 3, 31), QTime(13, 5, 7, 250), Qt::UTC)},
            {"texts", QStringList{"/home/orders", "Action/orders/delete"}},
            {"noTexts", QStringList{}},
        };
        {
            // The inner scope ends the first store and its box before the second store opens, so
            // the values read below have to come from the file.
            BoxStore store(dir.path());
            auto box = store.openBox(QStringLiteral("DIDOreze"));
            box->put(QStringLiteral("map"), nested);
            box->put(QStringLiteral("text"), QStringLiteral("ñandú \"quoted\" [1]"));
            box->put(QStringLiteral("empty"), QString());
            // Put and removed before the flush, so the key must not come back after the reopen.
            box->put(QStringLiteral("gone"), QStringLiteral("x"));
            box->remove(QStringLiteral("gone"));
            box->flush();
        }
        BoxStore store(dir.path());
        auto box = store.openBox(QStringLiteral("DIDOreze"));
        // The keys come sorted, not in the order of the puts, which was map, text, empty.
        QCOMPARE(box->keys(), (QStringList{"empty", "map", "text"}));
        QCOMPARE(box->get(QStringLiteral("text")),
                 QVariant(QStringLiteral("ñandú \"quoted\" [1]")));
        // QString treats null and empty as equal, so this passes for either.
        QCOMPARE(box->get(QStringLiteral("empty")).toString(), QString());
        const QVariantMap read = box->get(QStringLiteral("map")).toMap();
        QCOMPARE(read.keys(), nested.keys());
        for (auto it = nested.cbegin(); it != nested.cend(); ++it) {
            // The type is compared apart from the value, so a list of strings that came back as a
            // general list shows up as a lost type.
            QCOMPARE(read.value(it.key()).typeId(), it.value().typeId());
            QCOMPARE(read.value(it.key()), it.value());
        }
        // QDateTime's equality compares the moment in time, not how it is expressed. A UTC time
        // returned as the same moment in local time would pass the loop above, so the time specs
        // are checked here.
        QCOMPARE(read.value("utcTime").toDateTime().timeSpec(), Qt::UTC);
        QCOMPARE(read.value("localTime").toDateTime().timeSpec(), Qt::LocalTime);
        QVERIFY(!box->contains(QStringLiteral("gone")));
        QVERIFY(box->setAsidePath().isEmpty());
    }

    // The store must hand out one shared object per name. Two boxes over one file would each keep
    // their own values, and the later save would undo the earlier one.
    void openingTwiceGivesTheSameBox() {
        QTemporaryDir dir;
        BoxStore store(dir.path());
        auto first = store.openBox(QStringLiteral("DIDOreze"));
        first->put(QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(store.openBox(QStringLiteral("DIDOreze")).get(), first.get());
        // Nothing was flushed, so the value is seen through the shared object.
        QCOMPARE(store.openBox(QStringLiteral("DIDOreze"))->get(QStringLiteral("k")).toString(),
                 QStringLiteral("v"));
    }

    void changesReachTheDiskOnTheNextTurn() {
        QTemporaryDir dir;
        BoxStore store(dir.path());
        auto box = store.openBox(QStringLiteral("DIDOreze"));
        box->put(QStringLiteral("a"), QStringLiteral("1"));
        box->put(QStringLiteral("b"), QStringLiteral("2"));
        QCOMPARE(box->get(QStringLiteral("b")).toString(), QStringLiteral("2")); // at once
        // No flush is called: QTRY_VERIFY runs the event loop while it waits, which lets the
        // postponed write happen. The match includes the space after the colon, so it depends on
        // the layout of the written JSON as well as on its content.
        QTRY_VERIFY(readFile(box->filePath()).contains("\"b\": \"2\""));
        QCOMPARE(box->filePath(), QDir(dir.path()).filePath(QStringLiteral("DIDOreze.box")));
    }

    void unreadableFileIsSetAsideAndTheBoxStartsEmpty_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray(R"({"box": "DIDOreze", "version": 1, "entr)");
        QTest::newRow("empty file") << QByteArray();
        // The length is given because the data starts with a zero byte, at which a C string would
        // end with length 0. The twelve bytes are four of noise, the seven letters and the
        // literal's own closing zero.
        QTest::newRow("binary noise") << QByteArray("\x00\xff\x13\x37garbage", 12);
        QTest::newRow("a JSON list") << QByteArray("[1, 2, 3]");
        // Valid JSON with an object for its entries, but with version 7 where the other rows have
        // 1, and with no box name.
        QTest::newRow("another format") << QByteArray(R"({"version": 7, "entries": {}})");
        QTest::newRow("entries not an object")
            << QByteArray(R"({"box": "DIDOreze", "version": 1, "entries": "x"})");
    }

    void unreadableFileIsSetAsideAndTheBoxStartsEmpty() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("DIDOreze.box"));
        writeFile(path, content);

        BoxStore store(dir.path());
        auto box = store.openBox(QStringLiteral("DIDOreze"));
        // Opening doesn't fail on bad content: the box is usable and empty, and its setAsidePath
        // tells where the old bytes went.
        QVERIFY(box->keys().isEmpty());
        QVERIFY(!box->setAsidePath().isEmpty());
        QCOMPARE(readFile(box->setAsidePath()), content); // kept for inspection
        QVERIFY(!QFile::exists(path));

        // The name is free again after the setting aside, so a normal save must work and a new
        // store must read it back.
        box->put(QStringLiteral("customApiUrl"), QStringLiteral("https://pos.example.ec"));
        box->flush();
        BoxStore again(dir.path());
        QCOMPARE(again.openBox(QStringLiteral("DIDOreze"))->get(QStringLiteral("customApiUrl")),
                 QVariant(QStringLiteral("https://pos.example.ec")));
    }

    void aWriteThatFailsIsThrownAndStaysPending() {
        QTemporaryDir dir;
        // The box's folder is taken by a file, so nothing can be written there.
        const QString folder = QDir(dir.path()).filePath(QStringLiteral("Documents"));
        writeFile(folder, "not a folder");
        BoxStore store(folder);
        // Neither opening nor putting reports the unusable folder; the error comes out of flush.
        auto box = store.openBox(QStringLiteral("DIDOreze"));
        box->put(QStringLiteral("kitchenFamily"), QStringLiteral("Postres"));
        QVERIFY_THROWS_EXCEPTION(VaultError, box->flush());
        // A failed write doesn't roll the box back: the value is still served from memory.
        QCOMPARE(box->get(QStringLiteral("kitchenFamily")).toString(), QStringLiteral("Postres"));

        // With the blocking file gone, the second flush must create the folder itself. No new put
        // comes between, so the text can reach the file only if the failed change was still marked
        // as unsaved.
        QVERIFY(QFile::remove(folder));
        box->flush(); // still pending: written once the folder can be made
        QVERIFY(readFile(box->filePath()).contains("Postres"));
    }

    // A write broken off between the temporary file and its rename leaves the
    // temporary behind; opening the box removes its own, and nothing else.
    void openingRemovesTheBoxsStaleTemporaries_data() {
        QTest::addColumn<bool>("withBoxFile");
        QTest::newRow("beside the box") << true;
        QTest::newRow("before the first write") << false;
    }
    void openingRemovesTheBoxsStaleTemporaries() {
        QFETCH(bool, withBoxFile);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString path = folder.filePath(QStringLiteral("DIDOreze.box"));
        const QByteArray stored = R"({"box": "DIDOreze", "version": 1, "entries": {"k": "v"}})";
        if (withBoxFile)
            writeFile(path, stored);
        // A temporary's name is the box's file name, a dot and six letters or digits.
        const QStringList stale{"DIDOreze.box.aB3xZq", "DIDOreze.box.QWERTY"};
        // Each name misses that pattern in some way: another box's name or an extra leading
        // letter, no dot before the six letters, or a suffix of the wrong length, such as the five
        // of "notes" and the seven of "1234567".
        const QStringList others{"DIDOreze.box.unreadable-20260101-101010",
                                 "Other.box.aB3xZq",
                                 "DIDOreze.box.notes",
                                 "DIDOreze.box.1234567",
                                 "DIDOreze.boxABCDEF",
                                 "xDIDOreze.box.aB3xZq",
                                 "notes.txt"};
        // Both lists get the same broken bytes, so only the name can decide what is removed.
        for (const QString &name : stale + others)
            writeFile(folder.filePath(name), "{\"half\": ");

        BoxStore store(dir.path());
        auto box = store.openBox(QStringLiteral("DIDOreze"));

        for (const QString &name : stale)
            QVERIFY2(!folder.exists(name), qPrintable(name));
        for (const QString &name : others)
            QVERIFY2(folder.exists(name), qPrintable(name));
        // Without a box file the key is unset: a stale temporary is deleted, not adopted as the
        // box.
        QCOMPARE(box->get(QStringLiteral("k")),
                 withBoxFile ? QVariant(QStringLiteral("v")) : QVariant());
        // The broken JSON in the temporaries must not count as an unreadable box either.
        QVERIFY(box->setAsidePath().isEmpty());
    }

    // The box holds personal data: whatever the umask, a save leaves the file and the
    // folders the program made readable by their owner only; a folder that was there
    // before (the user's documents) keeps its own permissions.
    void aSavedBoxIsReadableByItsOwnerOnly_data() {
        QTest::addColumn<QString>("boxFolder");       // below the temporary folder
        QTest::addColumn<QStringList>("madeFolders"); // the ones the save must create
        QTest::addColumn<QByteArray>("olderFile");    // a box already there, world-readable
        QTest::newRow("new nested folders")
            << QStringLiteral("Documents/pos") << QStringList{"Documents", "Documents/pos"}
            << QByteArray();
        // An empty boxFolder makes the temporary folder itself the box's folder, so the save has
        // no folder to create.
        QTest::newRow("folder already there") << QString() << QStringList() << QByteArray();
        QTest::newRow("older world-readable box")
            << QString() << QStringList()
            << QByteArray(R"({"box": "DIDOreze", "version": 1, "entries": {"k": "v"}})");
    }
    void aSavedBoxIsReadableByItsOwnerOnly() {
#ifndef Q_OS_UNIX
        QSKIP("file modes are a Unix matter");
#else
        QFETCH(QString, boxFolder);
        QFETCH(QStringList, madeFolders);
        QFETCH(QByteArray, olderFile);
        // Gives the nine permission bits, or -1 when stat fails, so a missing file can't match an
        // expected mode.
        const auto modeOf = [](const QString &path) {
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0
                       ? int(status.st_mode & 0777)
                       : -1;
        };
        // A mask of 022 would by default leave new files at 0644 and new folders at 0755. The 0600
        // and 0700 expected below must therefore be set by the save itself. The mask belongs to
        // the whole process, so the guard puts it back even when a check returns early.
        const mode_t previousMask = ::umask(022);
        const auto restoreMask = qScopeGuard([previousMask] { ::umask(previousMask); });
        QTemporaryDir dir;
        const QDir root(dir.path());
        // A QTemporaryDir starts out private to its owner. It is opened up to 0755 so that a save
        // which tightened an existing folder would be noticed.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString folder = root.filePath(boxFolder);
        const QString path = QDir(folder).filePath(QStringLiteral("DIDOreze.box"));
        if (!olderFile.isEmpty()) {
            writeFile(path, olderFile);
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        }

        BoxStore store(folder);
        auto box = store.openBox(QStringLiteral("DIDOreze"));
        // The put gives the flush something to write, so an older file at 0644 has to end up at
        // 0600.
        box->put(QStringLiteral("userEmail"), QStringLiteral("caja@tienda.ec"));
        box->flush();

        QCOMPARE(box->filePath(), path);
        QCOMPARE(modeOf(path), 0600);
        for (const QString &made : madeFolders)
            QCOMPARE(modeOf(root.filePath(made)), 0700);
        QCOMPARE(modeOf(dir.path()), 0755);
        QVERIFY(readFile(path).contains("caja@tienda.ec"));
        // Nothing else, such as a temporary, is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("DIDOreze.box")});
#endif
    }

    void aBoxWithoutFolderStaysInMemory() {
        // Braces are needed: with round brackets the line would declare a function instead of a
        // store.
        BoxStore store{QString()};
        auto box = store.openBox(QStringLiteral("DIDOreze"));
        QVERIFY(box->filePath().isEmpty());
        box->put(QStringLiteral("k"), QStringLiteral("v"));
        // With no folder, flush has nowhere to write and must return without throwing.
        box->flush();
        QCOMPARE(box->get(QStringLiteral("k")).toString(), QStringLiteral("v"));
    }

    // An earlier version kept the box in the user's documents folder; the new one
    // takes it into its data folder whole, and never loses either copy.
    void theBoxMovesFromTheOldFolder_data() {
        QTest::addColumn<QByteArray>("inOld");
        QTest::addColumn<QByteArray>("inNew"); // empty: none there yet
        QTest::addColumn<bool>("oldStays");
        QTest::addColumn<QString>("used"); // the value of "k" the opened box reads
        const QByteArray a = R"({"box": "DIDOreze", "version": 1, "entries": {"k": "a"}})";
        const QByteArray b = R"({"box": "DIDOreze", "version": 1, "entries": {"k": "b"}})";
        QTest::newRow("only the old one") << a << QByteArray() << false << "a";
        QTest::newRow("both the same: an earlier move did not remove the old")
            << a << a << false << "a";
        QTest::newRow("both differ: the new one is used, the old is left") << a << b << true << "b";
        // The move doesn't parse the content: the broken bytes must arrive unchanged. Only the
        // later opening finds them unreadable, and the box then has no "k".
        QTest::newRow("an unreadable old one moves as it is")
            << QByteArray("{\"half\": ") << QByteArray() << false << QString();
    }
    void theBoxMovesFromTheOldFolder() {
        QFETCH(QByteArray, inOld);
        QFETCH(QByteArray, inNew);
        QFETCH(bool, oldStays);
        QFETCH(QString, used);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("Documents")));
        const QString oldPath = root.filePath(QStringLiteral("Documents/DIDOreze.box"));
        // Unless the row has a new copy, neither this folder nor its parents exist, so moveIn has
        // to create the whole path.
        const QString dataFolder = root.filePath(QStringLiteral("data/Kelo/KELO POS"));
        const QString newPath = QDir(dataFolder).filePath(QStringLiteral("DIDOreze.box"));
        writeFile(oldPath, inOld);
        if (!inNew.isEmpty()) {
            QVERIFY(root.mkpath(dataFolder));
            writeFile(newPath, inNew);
        }

        BoxStore store(dataFolder);
        QVERIFY(
            store.moveIn(QStringLiteral("DIDOreze"), root.filePath(QStringLiteral("Documents"))));

        QCOMPARE(QFile::exists(oldPath), oldStays);
        if (oldStays)
            QCOMPARE(readFile(oldPath), inOld);
        // The bytes are compared before the box is opened, as opening an unreadable file would
        // move it away from this path.
        QCOMPARE(readFile(newPath), inNew.isEmpty() ? inOld : inNew);
#ifdef Q_OS_UNIX
        // Checked only where moveIn placed the file; a copy that was already there has the mode
        // writeFile gave it. The mask leaves out the bits Qt reports for the current user, which
        // would otherwise spoil the comparison.
        if (inNew.isEmpty())
            QCOMPARE(QFile::permissions(newPath) &
                         (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                          QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                     QFile::ReadOwner | QFile::WriteOwner);
#endif
        auto box = store.openBox(QStringLiteral("DIDOreze"));
        QCOMPARE(box->get(QStringLiteral("k")).toString(), used);
    }

    // A move that fails is reported by a false result, not by an exception, and the source must
    // still hold its exact bytes.
    void aMoveThatCannotBeMadeLeavesTheOldBox() {
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("Documents")));
        const QString oldPath = root.filePath(QStringLiteral("Documents/DIDOreze.box"));
        const QByteArray stored = R"({"box": "DIDOreze", "version": 1, "entries": {"k": "v"}})";
        writeFile(oldPath, stored);
        // The data folder's place is taken by a file: nothing can be written there.
        const QString dataFolder = root.filePath(QStringLiteral("data"));
        writeFile(dataFolder, "not a folder");

        BoxStore store(dataFolder);
        QVERIFY(
            !store.moveIn(QStringLiteral("DIDOreze"), root.filePath(QStringLiteral("Documents"))));
        QCOMPARE(readFile(oldPath), stored);
    }

    // True from moveIn means that nothing went wrong, not that a file was moved.
    void nothingToMoveIsNoFailure_data() {
        QTest::addColumn<QString>("oldFolder");
        QTest::newRow("no old box") << QStringLiteral("Documents");
        QTest::newRow("no old folder") << QString();
        QTest::newRow("the same folder") << QStringLiteral("data");
    }
    void nothingToMoveIsNoFailure() {
        QFETCH(QString, oldFolder);
        QTemporaryDir dir;
        const QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("Documents")));
        QVERIFY(root.mkpath(QStringLiteral("data")));
        // Here source and target are one file. Treating it as two equal copies and removing the
        // old one would delete the only box, so the last check wants it still in place.
        if (oldFolder == QStringLiteral("data"))
            writeFile(root.filePath(QStringLiteral("data/DIDOreze.box")), "{}");
        BoxStore store(root.filePath(QStringLiteral("data")));
        QVERIFY(store.moveIn(QStringLiteral("DIDOreze"),
                             oldFolder.isEmpty() ? QString() : root.filePath(oldFolder)));
        QCOMPARE(QFile::exists(root.filePath(QStringLiteral("data/DIDOreze.box"))),
                 oldFolder == QStringLiteral("data"));
    }
};

// The tests need an event loop but no windows, so a QCoreApplication is enough and no display is
// required.
QTEST_GUILESS_MAIN(TestBox)
#include "tst_box.moc"
