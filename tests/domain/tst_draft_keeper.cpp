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

    void unreadableFileIsNoDraft() {
        QTemporaryDir folder;
        DraftKeeper keeper(folder.path(), QStringLiteral("ana"), QStringLiteral("order"));
        QVERIFY(keeper.keep(typed(1)));
        QFile file(keeper.path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\"changedAt\": ");
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
        QVERIFY(!keeper.stored());
        QVERIFY(keeper.keep(typed(2)));
        QCOMPARE(keeper.stored()->lines.size(), 2);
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
