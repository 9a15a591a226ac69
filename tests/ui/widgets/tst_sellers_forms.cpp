#include "server_session.h"

#include "domain/blocs/settings/sellers/settings_sellers_bloc.h"
#include "locators/locator.h"
#include "platform/localization/localization.h"
#include "ui/widgets/misc/form_text_field.h"
#include "ui/widgets/settings/sellers/sellers_form.h"
#include "ui/widgets/settings/sellers/sellers_form_read_only.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The seller forms: the two required fields with their limits, what "Save"
// sends in each mode, and the read-only form's buttons by action key.
class TestSellersForms : public QObject {
    Q_OBJECT
private:
    FakeServer _server;
    std::unique_ptr<ServerSession> _session;

    SettingsSellersBloc *bloc() { return locator.get<SettingsSellersBloc>(); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(_server.start());
        Localization::instance().init(nullptr, QStringLiteral("en"));
    }
    void init() {
        _session = std::make_unique<ServerSession>(_server);
        _session->storePair("access-1", "refresh-1");
        _server.clearRequests();
        _server.on("POST", ServerSession::api("/sellers/create"), FakeAnswer::json(200, "{}"));
        _server.on("POST", ServerSession::api("/sellers/update"), FakeAnswer::json(200, "{}"));
    }
    void cleanup() {
        QTRY_COMPARE_WITH_TIMEOUT(bloc()->runningHandlers(), 0, 5000);
        _session.reset();
    }

    void fieldsStopAtTheirLongestInput() {
        SellersForm form(SellersForm::Mode::Create);
        QTest::keyClicks(form.nameField()->edit(), QString(70, QLatin1Char('a')));
        QTest::keyClicks(form.sellerKeyField()->edit(), QStringLiteral("ABCDEFG"));
        QCOMPARE(form.nameField()->text().size(), 60);
        QCOMPARE(form.sellerKeyField()->text(), QStringLiteral("ABCDE"));
    }

    void saveWithAnEmptyFieldShowsTheRequiredMessageAndSendsNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("nameMessage");
        QTest::addColumn<QString>("keyMessage");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Required: Name"
                                    << "Required: Seller Key";
        QTest::newRow("no key") << "Ana"
                                << ""
                                << ""
                                << "Required: Seller Key";
        QTest::newRow("no name") << ""
                                 << "AN"
                                 << "Required: Name"
                                 << "";
    }
    void saveWithAnEmptyFieldShowsTheRequiredMessageAndSendsNothing() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, nameMessage);
        QFETCH(QString, keyMessage);
        SellersForm form(SellersForm::Mode::Create);
        QSignalSpy closing(&form, &SellersForm::closeRequested);
        QTest::keyClicks(form.nameField()->edit(), name);
        QTest::keyClicks(form.sellerKeyField()->edit(), key);
        QTest::mouseClick(form.saveButton(), Qt::LeftButton);
        QCOMPARE(form.nameField()->message().value_or(QString()), nameMessage);
        QCOMPARE(form.sellerKeyField()->message().value_or(QString()), keyMessage);
        QCOMPARE(closing.size(), 0);
        QTest::qWait(50);
        QVERIFY(_server.requests().isEmpty());
    }

    void saveSendsTheTextsAsTyped_data() {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("create") << true << "/sellers/create"
                                << QByteArray(R"({"name":"Ana Ruiz ","sellerKey":"AR 1"})");
        QTest::newRow("edit") << false << "/sellers/update"
                              << QByteArray(R"({"id":9,"name":"Ana Ruiz ","sellerKey":"AR 1"})");
    }
    void saveSendsTheTextsAsTyped() {
        QFETCH(bool, create);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        SellersForm form(create ? SellersForm::Mode::Create : SellersForm::Mode::Edit, 9,
                         create ? QString() : QStringLiteral("Old"),
                         create ? QString() : QStringLiteral("OL"));
        if (!create) {
            QCOMPARE(form.nameField()->text(), QStringLiteral("Old"));
            form.nameField()->edit()->clear();
            form.sellerKeyField()->edit()->clear();
        }
        QSignalSpy closing(&form, &SellersForm::closeRequested);
        QTest::keyClicks(form.nameField()->edit(), QStringLiteral("Ana Ruiz "));
        QTest::keyClicks(form.sellerKeyField()->edit(), QStringLiteral("AR 1"));
        QTest::mouseClick(form.saveButton(), Qt::LeftButton);
        QCOMPARE(closing.size(), 1);
        QTRY_COMPARE(_server.requestsTo("POST", ServerSession::api(path)).size(), 1);
        QCOMPARE(_server.requestsTo("POST", ServerSession::api(path)).first().body, body);
    }

    // A text of blanks passes the required check.
    void blanksPass() {
        SellersForm form(SellersForm::Mode::Create);
        QTest::keyClicks(form.nameField()->edit(), QStringLiteral("  "));
        QTest::keyClicks(form.sellerKeyField()->edit(), QStringLiteral(" "));
        QSignalSpy closing(&form, &SellersForm::closeRequested);
        QTest::mouseClick(form.saveButton(), Qt::LeftButton);
        QCOMPARE(closing.size(), 1);
        QTRY_COMPARE(_server.requestsTo("POST", ServerSession::api("/sellers/create")).size(), 1);
    }

    void readOnlyButtonsFollowTheActionKeys_data() {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("remove");
        QTest::newRow("both") << QStringList{"/settings/sellers", "Action/sellers/edit",
                                             "Action/sellers/delete"}
                              << true << true;
        QTest::newRow("edit only")
            << QStringList{"/settings/sellers", "Action/sellers/edit"} << true << false;
        QTest::newRow("none") << QStringList{"/settings/sellers", "Action/sellers/create"} << false
                              << false;
    }
    void readOnlyButtonsFollowTheActionKeys() {
        QFETCH(QStringList, granted);
        QFETCH(bool, edit);
        QFETCH(bool, remove);
        _session->vault().storeUser("Seller", granted);
        SellersFormReadOnly form(SellerModel{.id = 3, .name = "Luis", .sellerKey = "LU"});
        QCOMPARE(form.nameEdit()->text(), QStringLiteral("Luis"));
        QCOMPARE(form.sellerKeyEdit()->text(), QStringLiteral("LU"));
        QVERIFY(form.nameEdit()->isReadOnly());
        QCOMPARE(form.editButton() != nullptr, edit);
        QCOMPARE(form.deleteButton() != nullptr, remove);
    }

    void readOnlyEditClosesThenAsksForTheEditDialog() {
        _session->vault().storeUser("Seller", {"Action/sellers/edit", "Action/sellers/delete"});
        const SellerModel luis{.id = 3, .name = "Luis", .sellerKey = "LU"};
        QStringList seen;
        QObject context;
        bloc()->listen(&context, [&seen](const SettingsSellersBloc::StatePtr &state) {
            if (const auto *update = dynamic_cast<const ShowUpdateSeller *>(state.get()))
                seen << "Update:" + update->seller.name;
            if (const auto *remove = dynamic_cast<const ShowDeleteSeller *>(state.get()))
                seen << "Delete:" + remove->seller.name;
        });
        SellersFormReadOnly form(luis);
        QSignalSpy closing(&form, &SellersFormReadOnly::closeRequested);
        QTest::mouseClick(form.editButton(), Qt::LeftButton);
        QTest::mouseClick(form.deleteButton(), Qt::LeftButton);
        QCOMPARE(closing.size(), 2);
        QTRY_COMPARE(seen, (QStringList{"Update:Luis", "Delete:Luis"}));
    }
};

QTEST_MAIN(TestSellersForms)
#include "tst_sellers_forms.moc"
