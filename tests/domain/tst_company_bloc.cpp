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
    const qsizetype users = state->model.usersSelectedWarehouses.size();
    if (dynamic_cast<const LoadingStats *>(state.get()))
        return QStringLiteral("Loading(%1)").arg(users);
    return QStringLiteral("Company(%1)").arg(users);
}

const QString companyPath = ServerSession::api("/companies/get");
const QByteArray noUsers = R"({"usersSelectedWarehouses":[]})";

CompanyStateModel oneUser() {
    return {{decoded<UsersSelectedWarehouses>(usersSelectedWarehouses())}};
}
} // namespace

// The company holder's fetch of the users' warehouse assignments against the
// fake server.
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
        QCOMPARE(_recorder.states(), (QStringList{"Loading(1)", "Company(1)"}));
        QCOMPARE(bloc()->model(), oneUser());
        QTRY_COMPARE(_recorder.ui(), QStringList{"Error:Error updating the company"});
    }

    void withoutATokenPairItFailsWithoutAsking() {
        _recorder.session().storePair(QString(), QString());
        fetch();
        QCOMPARE(_recorder.states(), (QStringList{"Loading(0)", "Company(0)"}));
        QVERIFY(_server.requestsTo("GET", companyPath).isEmpty());
        QTRY_VERIFY(_recorder.ui().contains("Error:Error updating the company"));
    }

    // Two fetches at once: the later one's answer stays, however late the
    // earlier one's comes.
    void anEarlierFetchAnsweringLateIsDropped() {
        int asked = 0;
        _server.on("GET", companyPath, [&asked](const FakeRequest &) {
            if (++asked > 1)
                return FakeAnswer::json(200, noUsers);
            FakeAnswer late = FakeAnswer::json(200, companyData());
            late.delayMs = 300;
            return late;
        });
        bloc()->add(GetCompanyDataEvent{});
        QTRY_COMPARE(asked, 1);
        fetch();
        QCOMPARE(asked, 2);
        QCOMPARE(_recorder.states(), (QStringList{"Loading(0)", "Company(0)"}));
        QCOMPARE(bloc()->model(), CompanyStateModel::empty());
    }
};

QTEST_MAIN(TestCompanyBloc)
#include "tst_company_bloc.moc"
