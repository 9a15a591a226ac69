/*
 * Loads the document plugin, shows a sample PDF in its viewer and then takes the viewer down,
 * watching the page renderer's mode. The order matters: releaseDocument is called while the viewer
 * still exists, and only then is the viewer deleted.
 */
#include "ui/shared/plugins/document_tools.h"
#include "ui/shared/plugins/plugin_loader.h"

#include "sample_pdf.h"

#include <QPdfPageRenderer>
#include <QPdfView>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// A document's view leaves nothing behind when it goes: its page renderer's
// thread, which Qt 6.4 stops but does not delete, is deleted with it.
class TestDocumentViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRenderingThreadGoesWithTheView() {
        DocumentTools *tools = PluginLoader::documents();
        QVERIFY(tools);
        QPointer<QWidget> viewer = tools->createViewer(SamplePdf::document(), Qt::gray, nullptr);
        QVERIFY(qobject_cast<QPdfView *>(viewer));
        viewer->resize(400, 500);
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        const QList<QPdfPageRenderer *> renderers = viewer->findChildren<QPdfPageRenderer *>();
        // Guards the first() calls below, which need a renderer in the list.
        QCOMPARE(renderers.size(), 1);
        QCOMPARE(renderers.first()->renderMode(), QPdfPageRenderer::RenderMode::MultiThreaded);
        // Leaving multi-threaded mode is the visible sign that the renderer gives up its thread.
        // The spy keeps copies of the arguments, so they can be read after the renderer is gone.
        QSignalSpy leftItsThread(renderers.first(), &QPdfPageRenderer::renderModeChanged);
        tools->releaseDocument(viewer);
        delete viewer;
        QCOMPARE(leftItsThread.size(), 1);
        QCOMPARE(leftItsThread.first().first().value<QPdfPageRenderer::RenderMode>(),
                 QPdfPageRenderer::RenderMode::SingleThreaded);
    }
};

QTEST_MAIN(TestDocumentViewer)
#include "tst_document_viewer.moc"
