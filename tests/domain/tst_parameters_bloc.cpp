/*
 * Follows a FetchParameters event from the holder to a fake server and back to the states that a
 * listener sees. describe() flattens each state into one short string, so a list of strings tells
 * both which states came and in what order. The server lives as long as the test class, while
 * init() and cleanup() put a new recording around each test. Handlers set on the server therefore
 * have to be set again by the test that depends on them.
 */
#include "bloc_recorder.h"
#include "sample_answers.h"
#include "server_session.h"

#include "domain/parameters/parameters_bloc.h"
#include "platform/localization/localization.h"

#include <QTest>

using namespace SampleAnswers;

namespace {
// What a listener saw: the names of the six groups' parameters.
QString describe(const ParametersBloc::StatePtr &state) {
    const ParametersStateModel &m = state->model;
    QStringList names;
    // Types are joined with a plus inside a group and with a bar between groups. An empty group
    // still gives an empty part, so six empty lists read as five bars and a parameter in the wrong
    // group changes the text.
    for (const QList<ParameterModel> *group :
         {&m.families, &m.goods, &m.warehouses, &m.tax, &m.brand, &m.unitMeasurement}) {
        QStringList inGroup;
        for (const ParameterModel &parameter : *group)
            inGroup << parameter.type;
        names << inGroup.join(u'+');
    }
    return names.join(u'|');
}

const QString parametersPath = ServerSession::api("/parameters");
const QString none = QStringLiteral("|||||");
const QString all = QStringLiteral("families|goods|warehouses|tax|brand|unitMeasurement");
} // namespace

// The holder of the grouped parameter lists against the fake server.
class TestParametersBloc : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    BlocRecorder<ParametersBloc> _recorder{describe};

    ParametersBloc *bloc() { return _recorder.bloc(); }
    void fetch() {
        bloc()->add(FetchParameters{});
        _recorder.settle();
    }
    QString held() const { return describe(_recorder.bloc()->state()); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() { _recorder.begin(_server); }
    void cleanup() { _recorder.end(); }

    void startsWithSixEmptyLists() { QCOMPARE(held(), none); }

    void aFetchHoldsTheServersGroupsInTheirOrder() {
        _server.on("GET", parametersPath, FakeAnswer::json(200, parameterGroups()));
        fetch();
        // Exactly one state: no intermediate one is emitted while the request runs.
        QCOMPARE(_recorder.states(), QStringList{all});
        QCOMPARE(bloc()->model(), decoded<ParametersStateModel>(parameterGroups()));
        const auto sent = _server.requestsTo("GET", parametersPath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().header("authorization"), QByteArray("Bearer access-1"));
        QCOMPARE(_recorder.ui(), QStringList());
    }

    // A failed fetch leaves no choices at all, and says nothing.
    void aFailedFetchEmptiesTheLists_data() {
        QTest::addColumn<FakeAnswer>("answer");
        QTest::newRow("server error") << FakeAnswer::json(500, "");
        QTest::newRow("not found") << FakeAnswer::json(404, "");
        // Status 200 is not enough. Without "tax" the body fails as a whole, and the five groups
        // that did arrive are not kept.
        QTest::newRow("a group missing") << FakeAnswer::json(200, parameterGroups("tax"));
    }
    void aFailedFetchEmptiesTheLists() {
        QFETCH(FakeAnswer, answer);
        // The lists are filled first, because a holder that starts empty would pass without doing
        // anything. The recording is then cleared so that only the failed fetch is left in it.
        _server.on("GET", parametersPath, FakeAnswer::json(200, parameterGroups()));
        fetch();
        _recorder.clear();

        _server.on("GET", parametersPath, answer);
        fetch();
        QCOMPARE(_recorder.states(), QStringList{none});
        QCOMPARE(bloc()->model(), ParametersStateModel::empty());
        QCOMPARE(_recorder.ui(), QStringList());
    }

    // Two fetches at once: an earlier one that fails late does not empty the
    // lists that the later one brought.
    void anEarlierFetchAnsweringLateIsDropped() {
        // The first request gets an error after 300 ms and every later one gets the lists at once,
        // so the answers arrive in the reverse order of the requests.
        int asked = 0;
        _server.on("GET", parametersPath, [&asked](const FakeRequest &) {
            if (++asked > 1)
                return FakeAnswer::json(200, parameterGroups());
            FakeAnswer late = FakeAnswer::json(500, "");
            late.delayMs = 300;
            return late;
        });
        bloc()->add(FetchParameters{});
        // Waits until the first request has reached the server; only then is it certain which of
        // the two gets the slow error.
        QTRY_COMPARE(asked, 1);
        fetch();
        QCOMPARE(asked, 2);
        QCOMPARE(bloc()->model(), decoded<ParametersStateModel>(parameterGroups()));
        // A second entry would be the six empty lists brought by the late error.
        QCOMPARE(_recorder.states().size(), 1);
    }
};

QTEST_MAIN(TestParametersBloc)
#include "tst_parameters_bloc.moc"
