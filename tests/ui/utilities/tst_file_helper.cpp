/*
 * Runs FileHelper's pick-and-read path and checks two results at once: the value handed back and
 * the exact sequence of states the user would see. Most tests pass the helper a picker that
 * answers immediately, write real files into one shared temporary directory, and record each state
 * of a local UIBloc as a short word in a list. The last two tests use the real dialog picker
 * instead: they start the task, find the open dialog, end it, and only then wait for the answer.
 */
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "ui/shared/files/file_helper.h"

#include <QApplication>
#include <QCoroTask>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

namespace {
// What the user saw of the UI channel, one entry per state.
QString describe(const UIBloc::StatePtr &state) {
    if (const auto *error = dynamic_cast<const ui::Error *>(state.get()))
        return QStringLiteral("Error(%1)").arg(error->message);
    if (dynamic_cast<const ui::Loading *>(state.get()))
        return QStringLiteral("Loading");
    if (dynamic_cast<const ui::HideLoading *>(state.get()))
        return QStringLiteral("HideLoading");
    // A state of no other listed kind; in the expected lists it follows straight after an error.
    return QStringLiteral("plain");
}

// The path is held by the closure, not by the coroutine's own frame, so the closure must live
// until the body has read it. The body never suspends before co_return, so that happens during the
// call itself.
FileHelper::FilePicker answering(std::optional<QString> path) {
    return [path](const QStringList &) -> QCoro::Task<std::optional<QString>> { co_return path; };
}
} // namespace

class TestFileHelper : public QObject {
    Q_OBJECT
private:
    QTemporaryDir _dir;

    QString writeFile(const QString &name, const QByteArray &bytes) {
        // Opening for writing truncates, so rows that reuse a name, as the size rows do, start
        // from a clean file. A failed open gives an empty path instead of the full one.
        QFile file(_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The bytes may still be buffered here; the destructor closes the file on return, so a
        // reader that opens the path afterwards sees them in full.
        file.write(bytes);
        return file.fileName();
    }

    // Runs a whole pick and read with `picked` as the dialog's answer.
    std::pair<std::optional<QString>, QStringList> pickAndRead(std::optional<QString> picked) {
        UIBloc ui;
        // Destroyed before the channel that writes into it, as locals go in reverse order. The
        // wait for the handlers below must therefore come before the return.
        QStringList seen;
        ui.listen(this, [&seen](const UIBloc::StatePtr &state) { seen << describe(state); });
        FileHelper helper(&ui, answering(std::move(picked)));
        // Spins an event loop until the task ends, so the coroutine can be tested in straight-line
        // code.
        const std::optional<QString> text = QCoro::waitFor(
            helper.readFilesPlatform({QStringLiteral("csv"), QStringLiteral("txt")}));
        // The QTRY macros leave the enclosing function with a bare return, which does not compile
        // in one that returns a pair; the lambda gives them a void function to leave. A timeout is
        // still recorded as a failure.
        [&ui] { QTRY_COMPARE_WITH_TIMEOUT(ui.runningHandlers(), 0, 2000); }();
        QCoreApplication::processEvents();
        return {text, seen};
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        // The expected states quote error messages word for word, so the language is fixed.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }

    void decoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain ASCII") << QByteArray("a;b\n1;2\n") << QStringLiteral("a;b\n1;2\n");
        QTest::newRow("UTF-8") << QByteArray("Jos\xC3\xA9;Mu\xC3\xB1oz")
                               << QStringLiteral("José;Muñoz");
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBFJos\xC3\xA9") << QStringLiteral("José");
        QTest::newRow("Latin-1") << QByteArray("Jos\xE9;Mu\xF1oz") << QStringLiteral("José;Muñoz");
        // C3 A9 alone would be a UTF-8 é, but the closing E9 opens a sequence that never finishes.
        // One bad byte turns the whole text to Latin-1, so C3 A9 reads as Ã and ©.
        QTest::newRow("Latin-1 that looks half like UTF-8")
            << QByteArray("\xC3\xA9t\xE9") << QStringLiteral("Ã©té");
        QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << QString();
    }
    void decoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(FileHelper::decodeText(bytes), text);
    }

    void readingFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QStringList>("seen");
        // The first pair belongs to the picking, the second Loading to the reading. A read that
        // succeeds ends with loading still on, so whoever asked for the file has to hide it.
        const QStringList keptLoading{"Loading", "HideLoading", "Loading"};
        QTest::newRow("csv") << "clients.csv" << QByteArray("key;name\n1;Jos\xC3\xA9\n")
                             << std::optional<QString>("key;name\n1;José\n") << keptLoading;
        // The a of "Caña" is written as \x61 because a is a hex digit: directly after \xF1 it
        // would be taken into the same escape.
        QTest::newRow("txt in Latin-1")
            << "brands.txt" << QByteArray("code,name\nM1,Ca\xF1\x61\n")
            << std::optional<QString>("code,name\nM1,Caña\n") << keptLoading;
        QTest::newRow("one byte") << "one.csv" << QByteArray("x") << std::optional<QString>("x")
                                  << keptLoading;
        // The error is shown while loading is still on, and HideLoading closes the list. The size
        // limit reports in the other order, so the two lists are not interchangeable.
        QTest::newRow("empty file")
            << "empty.csv" << QByteArray() << std::optional<QString>()
            << QStringList{"Loading", "HideLoading", "Loading", "Error(The file is empty)",
                           "plain",   "HideLoading"};
        QTest::newRow("extension in capitals")
            << "CLIENTS.CSV" << QByteArray("a") << std::optional<QString>("a") << keptLoading;
        QTest::newRow("extension in mixed case")
            << "Prices.Txt" << QByteArray("a") << std::optional<QString>("a") << keptLoading;
        // The file holds three bytes, so its size alone would not call it empty: what counts is
        // the text left after decoding.
        QTest::newRow("only a byte-order mark")
            << "bom.csv" << QByteArray("\xEF\xBB\xBF") << std::optional<QString>()
            << QStringList{"Loading", "HideLoading", "Loading", "Error(The file is empty)",
                           "plain",   "HideLoading"};
        // There is no second Loading: the name is refused before the reading starts.
        QTest::newRow("other extension")
            << "clients.xlsx" << QByteArray("a") << std::optional<QString>()
            << QStringList{"Loading", "HideLoading", "Error(This file type is not supported)",
                           "plain"};
        QTest::newRow("no extension")
            << "clients" << QByteArray("a") << std::optional<QString>()
            << QStringList{"Loading", "HideLoading", "Error(This file type is not supported)",
                           "plain"};
    }
    void readingFiles() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QString>, text);
        QFETCH(QStringList, seen);
        const auto [read, states] = pickAndRead(writeFile(name, bytes));
        QCOMPARE(read, text);
        QCOMPARE(states, seen);
    }

    // A file over the limit is refused from its size, before it is read.
    void sizeLimit_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        // The limit itself is allowed: 64 bytes pass a limit of 64, and 65 do not.
        QTest::newRow("at the limit") << 64 << true;
        QTest::newRow("one byte over") << 65 << false;
    }
    void sizeLimit() {
        QFETCH(int, size);
        QFETCH(bool, read);
        const QString path = writeFile("big.csv", QByteArray(size, 'a'));
        UIBloc ui;
        QStringList seen;
        ui.listen(this, [&seen](const UIBloc::StatePtr &state) { seen << describe(state); });
        FileHelper helper(&ui, answering(path));
        const std::optional<QByteArray> bytes =
            QCoro::waitFor(helper.readBytesPlatform({QStringLiteral("csv")}, 64));
        [&ui] { QTRY_COMPARE_WITH_TIMEOUT(ui.runningHandlers(), 0, 2000); }();
        // QCOMPARE returns on a mismatch, so the value is dereferenced below only when there is
        // one.
        QCOMPARE(bytes.has_value(), read);
        if (read) {
            QCOMPARE(bytes->size(), size);
            QCOMPARE(seen, (QStringList{"Loading", "HideLoading", "Loading"}));
        } else {
            // The message counts in whole megabytes, so a limit of 64 bytes is written as 0.
            QCOMPARE(seen, (QStringList{"Loading", "HideLoading", "Loading", "HideLoading",
                                        "Error(The file is larger than 0 MB)", "plain"}));
        }
    }

    void cancelledDialog() {
        const auto [read, states] = pickAndRead(std::nullopt);
        QVERIFY(!read);
        QCOMPARE(states,
                 (QStringList{"Loading", "Error(No file was selected)", "plain", "HideLoading"}));
    }

    void unreadableFile() {
        // No test writes this file, so the name passes the extension check and the failure comes
        // from opening it.
        const auto [read, states] = pickAndRead(_dir.filePath("gone.csv"));
        QVERIFY(!read);
        QCOMPARE(states.size(), 6);
        QCOMPARE(states.mid(0, 4),
                 (QStringList{"Loading", "HideLoading", "Loading", "HideLoading"}));
        // The wording of the reason may differ between systems, so only a non-empty message is
        // required.
        QVERIFY(states.at(4).startsWith("Error(") && states.at(4) != "Error()");
    }

    // The real dialog offers only the allowed files and answers the chosen path.
    void platformDialog() {
        const QString path = writeFile("prices.csv", "a");
        const FileHelper::FilePicker picker = FileHelper::dialogPicker(nullptr);
        for (const bool accept : {true, false}) {
            // The call already runs up to the open dialog and suspends there. Waiting for the task
            // at this point would hang, as the dialog is answered further down.
            QCoro::Task<std::optional<QString>> picking = picker({"csv", "txt"});
            QFileDialog *dialog = nullptr;
            QTRY_VERIFY((dialog = [] {
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    // A dialog from the previous pass may still exist but is hidden, so only a
                    // visible one counts.
                    if (auto *found = qobject_cast<QFileDialog *>(widget);
                        found && found->isVisible())
                        return found;
                }
                return static_cast<QFileDialog *>(nullptr);
            }()));
            QCOMPARE(dialog->nameFilters(), QStringList{"(*.csv *.txt)"});
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            if (accept) {
                dialog->selectFile(path);
                static_cast<QDialog *>(dialog)->accept(); // accept() is hidden by the file dialog
            } else {
                dialog->reject();
            }
            const std::optional<QString> chosen = QCoro::waitFor(std::move(picking));
            QCOMPARE(chosen, accept ? std::optional<QString>(path) : std::nullopt);
        }
    }

    // Above a page: the answer comes whichever way the dialog ends, also when
    // the page closes under it.
    void platformDialogAbovePage_data() {
        QTest::addColumn<QString>("ending");
        QTest::newRow("accepted") << "accept";
        QTest::newRow("rejected") << "reject";
        QTest::newRow("page closed") << "close page";
    }
    void platformDialogAbovePage() {
        QFETCH(QString, ending);
        const QString path = writeFile("families.csv", "a");
        // Held by pointer so that one row can destroy the page while its dialog is open.
        auto page = std::make_unique<QWidget>();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // The picker and its extension list are temporaries, gone at the end of this statement
        // while the task still waits, so the task cannot lean on them once suspended.
        QCoro::Task<std::optional<QString>> picking =
            FileHelper::dialogPicker(page.get())({"csv", "txt"});
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = page->findChild<QFileDialog *>()) && dialog->isVisible());
        if (ending == "accept") {
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();
        } else if (ending == "reject") {
            dialog->reject();
        } else {
            // Takes the child dialog with it, so `dialog` dangles from here on. The task must
            // still finish, with no path.
            page.reset();
        }
        const std::optional<QString> chosen = QCoro::waitFor(std::move(picking));
        QCOMPARE(chosen, ending == "accept" ? std::optional<QString>(path) : std::nullopt);
        if (page)
            QTRY_VERIFY(!page->findChild<QFileDialog *>()); // the dialog goes once answered
    }
};

QTEST_MAIN(TestFileHelper)
#include "tst_file_helper.moc"
