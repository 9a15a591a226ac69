/*
 * Drives CompanyBloc with events against a fake HTTP server and compares three records: the states
 * it emitted, the requests the server received and the messages meant for the user. A test adds an
 * event, lets the recorder settle and reads the records, with states shortened to a word and a
 * user count. The recorder is begun before each test and ended after it, while the one server is
 * started once for them all. A save is followed from the POST of the company through the
 * certificate's upload to a new fetch.
 */
#include "bloc_recorder.h"
#include "sample_answers.h"
#include "server_session.h"

#include "domain/company/company_bloc.h"
#include "platform/localization/localization.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// What a listener saw: the state's kind and how many users it holds.
QString describe(const CompanyBloc::StatePtr &state) {
    // The count is the model's rows, so "Loading(1)" tells that the row fetched earlier is still
    // held while a new fetch runs.
    const qsizetype users = state->model.rows.size();
    if (dynamic_cast<const LoadingStats *>(state.get()))
        return QStringLiteral("Loading(%1)").arg(users);
    if (dynamic_cast<const WritingCompany *>(state.get()))
        return QStringLiteral("Writing(%1)").arg(users);
    if (dynamic_cast<const ShowElectronicSignatureMessageState *>(state.get()))
        return QStringLiteral("SignatureTaken(%1)").arg(users);
    // A state of none of the three kinds above ends here, so a new kind would read as "Company"
    // until it gets a check of its own.
    return QStringLiteral("Company(%1)").arg(users);
}

const QString companyPath = ServerSession::api("/companies/get");
const QString updatePath = ServerSession::api("/companies/update");
const QString uploadPath = ServerSession::api("/companies/uploadDigitalSignature");
const QString clearPath = ServerSession::api("/companies/clearTransactions");

// Gives the same values on each call: the save test sends one copy and encodes a second as the
// body it expects.
UpdateCompanyRequest sampleCompany() {
    UpdateCompanyRequest company;
    company.name = QStringLiteral("Cafetería El Ejido");
    company.email = QStringLiteral("caja@ejido.example");
    company.phone = QStringLiteral("022543311");
    return company;
}

ElectronicSignatureRequest sampleSignature() {
    return {QStringLiteral("firma.p12"), QStringLiteral("MIIK p12"), {}, {}};
}
// A well-formed answer with an empty list, which counts as success; the bare "{}" of the failed
// fetches lacks the key and counts as a failure.
const QByteArray noUsers = R"({"usersSelectedWarehouses":[]})";

CompanyStateModel oneUser() {
    return {{decoded<UsersSelectedWarehouses>(usersSelectedWarehouses())}};
}
} // namespace

// The company holder against the fake server: the fetch of the users'
// warehouse assignments, the save of the company with its certificate, and the
// clearing of the company's data.
class TestCompanyBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    BlocRecorder<CompanyBloc> _recorder{describe};

    CompanyBloc *bloc() { return _recorder.bloc(); }
    void fetch() {
        bloc()->add(GetCompanyDataEvent{});
        _recorder.settle();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        // English is fixed here because the tests compare the messages with their English texts.
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() { _recorder.begin(_server); }
    void cleanup() { _recorder.end(); }

    void startsWithoutUsers() { QCOMPARE(bloc()->model(), CompanyStateModel::empty()); }

    void aFetchCarriesTheServersAnswer() {
        _server.on("GET", companyPath, FakeAnswer::json(200, companyData()));
        fetch();
        QCOMPARE(_recorder.states(), (QStringList{"Loading(0)", "Company(1)"}));
        QCOMPARE(bloc()->model(), oneUser());
        const auto sent = _server.requestsTo("GET", companyPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().header("authorization"), QByteArray("Bearer access-1"));
        // It never opens nor closes the loading dialog.
        QCOMPARE(_recorder.ui(), QStringList());
    }

    void aFailedFetchKeepsTheAssignmentsAndSaysSo_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::newRow("server error") << FakeAnswer::json(500, "");
        QTest::newRow("not found") << FakeAnswer::json(404, "");
        QTest::newRow("refused") << FakeAnswer::json(422, "");
        QTest::newRow("not an answer of ours") << FakeAnswer::json(200, "{}");
    }
    void aFailedFetchKeepsTheAssignmentsAndSaysSo() {
        QFETCH(FakeAnswer, answer);
        _server.on("GET", companyPath, FakeAnswer::json(200, companyData()));
        fetch();
        _recorder.clear();

        _server.on("GET", companyPath, answer);
        fetch();
        // The count stays 1 in both states: a failure ends in a plain Company state holding the
        // old row, and what tells it from a success is the error message.
        QCOMPARE(_recorder.states(), (QStringList{"Loading(1)", "Company(1)"}));
        QCOMPARE(bloc()->model(), oneUser());
        QTRY_COMPARE(_recorder.ui(), QStringList{"Error:Error updating the company"});
    }

    void withoutATokenPairItFailsWithoutAsking() {
        // With both tokens empty the bloc still shows the loading state, then fails before a
        // request leaves.
        _recorder.session().storePair(QString(), QString());
        fetch();
        QCOMPARE(_recorder.states(), (QStringList{"Loading(0)", "Company(0)"}));
        QVERIFY(_server.requestsTo("GET", companyPath).isEmpty());
        QTRY_VERIFY(_recorder.ui().contains("Error:Error updating the company"));
    }

    // Two fetches at once: the later one's answer stays, however late the
    // earlier one's comes.
    void anEarlierFetchAnsweringLateIsDropped() {
        // Counts arrivals and so picks the answer: the first request gets one user after 300 ms,
        // the second an empty list at once. The handler holds it by reference, so it has to
        // outlive the requests.
        int asked = 0;
        _server.on("GET", companyPath, [&asked](const FakeRequest &) {
            if (++asked > 1)
                return FakeAnswer::json(200, noUsers);
            FakeAnswer late = FakeAnswer::json(200, companyData());
            late.delayMs = 300;
            return late;
        });
        bloc()->add(GetCompanyDataEvent{});
        // The second fetch may start only when the first has reached the server; otherwise the
        // count could give the slow answer to the wrong one.
        QTRY_COMPARE(asked, 1);
        fetch();
        QCOMPARE(asked, 2);
        // A late answer let through would add "Company(1)" here. The two fetches leave a single
        // "Loading(0)" in the record.
        QCOMPARE(_recorder.states(), (QStringList{"Loading(0)", "Company(0)"}));
        QCOMPARE(bloc()->model(), CompanyStateModel::empty());
    }

    // A save sends the company, then the certificate only when one was chosen
    // and only once the company was taken; the loading dialog opens and closes
    // once, and the user hears one outcome.
    void aSaveSendsTheCompanyThenTheCertificate_data() {
        QTest::addColumn<bool>("withCertificate");
        QTest::addColumn<int>("updateStatus");
        QTest::addColumn<int>("uploadStatus");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("told");
        const QString update = QStringLiteral("update");
        const QString upload = QStringLiteral("uploadDigitalSignature");
        const QString fetch = QStringLiteral("get");
        // Without a certificate uploadStatus plays no part. The save itself leaves the count at 0;
        // the fetch that follows raises it to 1.
        QTest::newRow("no certificate chosen")
            << false << 200 << 200 << QStringList{update, fetch}
            << QStringList{"Writing(0)", "Company(0)", "Loading(0)", "Company(1)"}
            << QStringList{"Loading", "Hide", "Message:Company updated successfully"};
        // The success shows as the SignatureTaken state, and no message joins the loading dialog's
        // pair.
        QTest::newRow("the certificate taken")
            << true << 200 << 200 << QStringList{update, upload, fetch}
            << QStringList{"Writing(0)", "SignatureTaken(0)", "Company(0)", "Loading(0)",
                           "Company(1)"}
            << QStringList{"Loading", "Hide"};
        // A refused company ends the save: neither the upload nor the new fetch follows, so the
        // count stays 0.
        QTest::newRow("the company refused: no certificate sent")
            << true << 422 << 200 << QStringList{update} << QStringList{"Writing(0)", "Company(0)"}
            << QStringList{"Loading", "Hide", "Error:Error updating the company"};
        // The company is already saved when the upload fails, so the fetch still runs and the
        // error names both outcomes.
        QTest::newRow("the certificate refused after the company")
            << true << 200 << 422 << QStringList{update, upload, fetch}
            << QStringList{"Writing(0)", "Company(0)", "Loading(0)", "Company(1)"}
            << QStringList{"Loading", "Hide",
                           "Error:The company was saved, but the electronic signature was not "
                           "uploaded"};
    }
    void aSaveSendsTheCompanyThenTheCertificate() {
        QFETCH(bool, withCertificate);
        QFETCH(int, updateStatus);
        QFETCH(int, uploadStatus);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, states);
        QFETCH(QStringList, told);
        _server.on("GET", companyPath, FakeAnswer::json(200, companyData()));
        // A slow update: an upload sent alongside it would arrive first.
        FakeAnswer slowUpdate = FakeAnswer::json(updateStatus, "");
        slowUpdate.delayMs = 150;
        _server.on("POST", updatePath, slowUpdate);
        _server.on("POST", uploadPath, FakeAnswer::json(uploadStatus, ""));

        bloc()->add(UpdateCompanyEvent(
            sampleCompany(), withCertificate ? std::optional(sampleSignature()) : std::nullopt));
        // The update's 150 ms leave time to catch the writing flag while it is up; settling at
        // once would go past it.
        QTRY_VERIFY(bloc()->isWriting());
        _recorder.settle();
        QVERIFY(!bloc()->isWriting());

        QStringList asked;
        for (const FakeRequest &request : _server.requests())
            asked << request.path.section(u'/', -1);
        QCOMPARE(asked, sent);
        QCOMPARE(_recorder.states(), states);
        QCOMPARE(_recorder.ui(), told);
        // first() needs a request to be there: each row sends an update, and a failed comparison
        // of asked with sent would have left the test already.
        QCOMPARE(_server.requestsTo("POST", updatePath).first().body,
                 Json::encode(sampleCompany()));
        if (sent.contains(QStringLiteral("uploadDigitalSignature")))
            QCOMPARE(_server.requestsTo("POST", uploadPath).first().body,
                     Json::encode(sampleSignature()));
    }

    void clearingTheDataSaysHowItWent_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("told");
        QTest::newRow("cleared") << 200 << "Message:Data cleared successfully";
        QTest::newRow("server error") << 500 << "Error:Error deleting the data";
        QTest::newRow("refused") << 422 << "Error:Error deleting the data";
    }
    void clearingTheDataSaysHowItWent() {
        QFETCH(int, status);
        QFETCH(QString, told);
        _server.on("GET", clearPath, FakeAnswer::json(status, ""));
        bloc()->add(ClearDataEvent{});
        _recorder.settle();
        QCOMPARE(_server.requestsTo("GET", clearPath).size(), 1);
        QCOMPARE(_recorder.ui(), (QStringList{"Loading", "Hide", told}));
        // Success and refusal pass through the same states, so the message is what tells them
        // apart; no "Loading" appears, as no fetch follows the clearing.
        QCOMPARE(_recorder.states(), (QStringList{"Writing(0)", "Company(0)"}));
        QCOMPARE(bloc()->model(), CompanyStateModel::empty());
    }
};

QTEST_MAIN(TestCompanyBloc)
#include "tst_company_bloc.moc"
