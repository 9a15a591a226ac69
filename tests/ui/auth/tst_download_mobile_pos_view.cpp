/*
 * Checks the mobile download page in a program window, without starting a server: its texts and
 * buttons, that the store buttons set nothing off, and that the link leads to the login page. Each
 * test gets a new vault and a newly filled locator from init(), and then calls visit(), which
 * builds the window and opens the page. cleanup() takes these apart in the reverse order.
 */
#include "domain/account/auth_bloc.h"
#include "domain/shared/ui_channel/ui_bloc.h"
#include "platform/localization/localization.h"
#include "platform/registry/locator.h"
#include "server/account/auth_repository.h"
#include "server/vault/database_service.h"
#include "ui/account/download_mobile/download_mobile_pos_view.h"
#include "ui/shared/layout/text_link.h"
#include "ui/shared/navigation/router.h"

#include "program_window.h"
#include "registered.h"
#include "test_context.h"
#include "test_vault.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestDownloadMobilePosView : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestVault> _vault;
    std::unique_ptr<ProgramWindow> _program;

    // The window is created here and not in init(), so a test must call this before it touches
    // _program. Treat the returned page as valid only until cleanup() resets the window.
    DownloadMobilePosView *visit() {
        _program = std::make_unique<ProgramWindow>();
        return _program->go<DownloadMobilePosView>(QStringLiteral("/mobilePlatformDownload"));
    }

    // findChildren() searches the whole tree below the widget, so labels in nested layouts count
    // too.
    static QStringList labelTexts(const QWidget *widget) {
        QStringList texts;
        for (const QLabel *label : widget->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }

private Q_SLOTS:
    // The tests compare English texts, so the language is fixed before the first page is built.
    void initTestCase() { Localization::instance().init(nullptr, QStringLiteral("en")); }
    void init() {
        _vault = std::make_unique<TestVault>();
        // The AuthBloc is built from the UI channel and the database service, so both have to be
        // registered before it.
        UIBloc *ui = locator.registerSingleton(std::make_unique<UIBloc>());
        DatabaseService *vault = locator.registerSingleton(std::make_unique<DatabaseService>());
        locator.registerSingleton(std::make_unique<AuthBloc>(
            *ui, *vault, registeredIn<FeaturePages>(locator), std::make_shared<AuthRepository>()));
        TestContext::of(locator);
    }
    void cleanup() {
        // The window goes first, so that no widget outlives the blocs in the locator; the vault
        // goes last, after the database service.
        _program.reset();
        locator.reset();
        _vault.reset();
    }

    void pageShowsItsTexts() {
        DownloadMobilePosView *page = visit();
        QVERIFY(page);
        QVERIFY(labelTexts(page).contains(QStringLiteral("Welcome to KELO POS")));
        QVERIFY(labelTexts(page).contains(
            QStringLiteral("Easy selling and billing for your business!")));
        QCOMPARE(page->androidButton()->text(), QStringLiteral("Download KELO POS for Android"));
        QCOMPARE(page->iosButton()->text(), QStringLiteral("Download KELO POS for iOS"));
        QCOMPARE(page->continueLink()->text(), QStringLiteral("Continue"));
        // The width is a qreal, and QCOMPARE wants both sides of the same type, hence 250.0 and
        // not 250.
        QCOMPARE(page->logo()->pixmap().deviceIndependentSize().width(), 250.0);
        for (QPushButton *button : {page->androidButton(), page->iosButton()}) {
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->iconSize(), QSize(20, 20));
            QCOMPARE(button->layoutDirection(), Qt::RightToLeft); // the icon after the text
            QVERIFY(button->isEnabled());
        }
    }

    void storeButtonsDoNothing() {
        DownloadMobilePosView *page = visit();
        // The spies start after the page has opened, so events added by the visit itself are not
        // counted.
        QSignalSpy authEvents(locator.get<AuthBloc>(), &BlocBase::eventAdded);
        QSignalSpy uiEvents(locator.get<UIBloc>(), &BlocBase::eventAdded);
        QTest::mouseClick(page->androidButton(), Qt::LeftButton);
        QTest::mouseClick(page->iosButton(), Qt::LeftButton);
        // Gives a delayed navigation, dialog or event time to appear before the checks that there
        // is none.
        QTest::qWait(50);
        QCOMPARE(_program->currentPage(), page);
        QCOMPARE(_program->router()->location(), QStringLiteral("/mobilePlatformDownload"));
        QVERIFY(!_program->topDialog());
        QVERIFY(authEvents.isEmpty());
        QVERIFY(uiEvents.isEmpty());
    }

    void continueLeadsToTheLoginPage() {
        DownloadMobilePosView *page = visit();
        QTest::mouseClick(page->continueLink(), Qt::LeftButton);
        QCOMPARE(_program->router()->location(), QStringLiteral("/login"));
        // The login page must be the bottom of the history, so the download page cannot be reached
        // by going back.
        QVERIFY(!_program->router()->canPop());
    }
};

QTEST_MAIN(TestDownloadMobilePosView)
#include "tst_download_mobile_pos_view.moc"
