/*
 * Puts each question to three judges that must agree: QString's contains, the function that
 * SqliteTextSearch adds to a connection, and SQLite's own instr. One in-memory connection serves
 * all the tests. initTestCase opens it, adds the function and creates a one-column table, in that
 * order, since no query can name the function before it is added. Where SQLite's library is not
 * linked in, the skip there skips the tests as well.
 */
#include "store/sqlite_text_search.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

// The search's SQL function on SQLite: whether a text holds a piece, as the
// search's texts are kept (folded, fields apart by a separator), read from a
// column and from a bound value alike, and the same as SQLite's own instr.
class TestSqliteTextSearch : public QObject {
    Q_OBJECT
private:
    // An in-memory database lasts only as long as its connection, so this one stays open between
    // tests to keep the table and the added function.
    QSqlDatabase _connection;

    // Gives the first column of the first row. A failure comes back as a text, never as a null
    // value, so the null checks below cannot take a failed query for a NULL answer.
    QVariant holds(const QString &sql, const QVariantList &values) {
        QSqlQuery query(_connection);
        if (!query.prepare(sql)) {
            qWarning() << query.lastError().text();
            return QStringLiteral("not prepared");
        }
        // Values fill the question marks from left to right: the text first, then the piece.
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec() || !query.next()) {
            qWarning() << query.lastError().text();
            return QStringLiteral("not run");
        }
        return query.value(0);
    }

private Q_SLOTS:
    void initTestCase() {
        // The random name keeps this connection apart from the default one and from any other in
        // the process.
        _connection =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QUuid::createUuid().toString());
        _connection.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(_connection.open());
        if (!SqliteTextSearch::linked())
            QSKIP("The server is built without SQLite's library: searches use SQL's own matching");
        QVERIFY(SqliteTextSearch::addTo(_connection));
        QSqlQuery(_connection).exec(QStringLiteral("CREATE TABLE texts (t TEXT)"));
    }

    void aTextHoldsAPiece_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<bool>("held");
        const QString separator(QChar(0x1f));
        const QString client =
            QStringList{"andrea bolivar 81906", "1700081906", "cliente81906@example.com", "quito"}
                .join(separator);
        QTest::newRow("at the start") << client << "andrea" << true;
        QTest::newRow("at the end") << client << "quito" << true;
        QTest::newRow("the last character") << client << "o" << true;
        QTest::newRow("in a middle field") << client << "@example" << true;
        QTest::newRow("the whole text") << "completed"
                                        << "completed" << true;
        QTest::newRow("longer than the text") << "complete"
                                              << "completed" << false;
        // Here the piece spells out the separator, so it is found where "81906" ends the first
        // field and "17" begins the second. The next row leaves the separator out and finds
        // nothing.
        QTest::newRow("not across fields") << client << "81906" + separator + "17" << true;
        QTest::newRow("not across fields, joined") << client << "819061700" << false;
        // The starts at 0, 1 and 2 each match "aa" and then meet another "a"; only the start at 3
        // reaches the "b". A search that gives up or skips too far after a partial match fails
        // here.
        QTest::newRow("first character often, then not") << "aaaaab"
                                                         << "aab" << true;
        // "var" matches up to the text's last character and the piece still has an "s" to go: the
        // comparison must stop at the end of the text.
        QTest::newRow("nearly at the end") << "bolivar"
                                           << "vars" << false;
        QTest::newRow("case as it is") << "bolivar"
                                       << "Bolivar" << false;
        QTest::newRow("an accent as it is") << "bolívar"
                                            << "boliv" << false;
        QTest::newRow("accented characters") << "peñaherrera ñusta"
                                             << "ñu" << true;
        QTest::newRow("one multibyte character") << "canar"
                                                 << "ñ" << false;
        QTest::newRow("a character beyond 16 bits") << "tienda 😀 sur"
                                                    << "😀 s" << true;
        // Brackets, star and question mark are wildcards to GLOB, as percent and underscore are to
        // LIKE; here they stand for themselves.
        QTest::newRow("a pattern's characters") << "cliente 7 [promo*]?"
                                                << "[promo*]?" << true;
        QTest::newRow("a pattern's characters, not as a pattern") << "cliente 7 promo"
                                                                  << "*" << false;
        QTest::newRow("a percent and an underscore") << "50% de_scuento"
                                                     << "% de_" << true;
        QTest::newRow("an empty text") << ""
                                       << "a" << false;
    }
    void aTextHoldsAPiece() {
        QFETCH(QString, text);
        QFETCH(QString, piece);
        QFETCH(bool, held);
        // Checks the row's own expectation first, so that a wrong row is not blamed on the SQL.
        QCOMPARE(held, text.contains(piece));
        const QString function = QLatin1String(SqliteTextSearch::name);
        QCOMPARE(holds(QStringLiteral("SELECT %1(?, ?)").arg(function), {text, piece}).toInt(),
                 int(held));
        // instr gives a position counted from 1, or 0 when nothing is found: "aab" in "aaaaab"
        // gives 4, which the comparison turns into 1.
        QCOMPARE(holds(QStringLiteral("SELECT instr(?, ?) > 0"), {text, piece}).toInt(), int(held));
        // Leaves the table with just this row's text, as holds() reads only the first row.
        QSqlQuery(_connection).exec(QStringLiteral("DELETE FROM texts"));
        QSqlQuery insert(_connection);
        QVERIFY(insert.prepare(QStringLiteral("INSERT INTO texts (t) VALUES (?)")));
        insert.addBindValue(text);
        QVERIFY(insert.exec());
        QCOMPARE(holds(QStringLiteral("SELECT %1(t, ?) FROM texts").arg(function), {piece}).toInt(),
                 int(held));
    }

    // Null holds nothing and is held by nothing; a number is read as its text.
    void nullsAndNumbers() {
        // A function's name cannot be bound as a value, so it is put into the SQL text.
        const QString function = QLatin1String(SqliteTextSearch::name);
        QVERIFY(holds(QStringLiteral("SELECT %1(NULL, 'a')").arg(function), {}).isNull());
        QVERIFY(holds(QStringLiteral("SELECT %1('a', NULL)").arg(function), {}).isNull());
        // Without quotes the first argument is an integer. Its digits hold "0081" from the fourth
        // one on, while "0082" fails at its last digit.
        QCOMPARE(holds(QStringLiteral("SELECT %1(1700081906, ?)").arg(function), {"0081"}).toInt(),
                 1);
        QCOMPARE(holds(QStringLiteral("SELECT %1(1700081906, ?)").arg(function), {"0082"}).toInt(),
                 0);
    }

    // A connection that is not SQLite's is left as it was.
    void onlyOnSqlite() { QVERIFY(!SqliteTextSearch::addTo(QSqlDatabase())); }
};

QTEST_GUILESS_MAIN(TestSqliteTextSearch)
#include "tst_sqlite_text_search.moc"
