// Linked into a program, ends it once a widget has been painted for the first
// time: the finish line of the start-up programs, which are timed from outside.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace {

class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            _seen = true;
            // Once the paint has reached the window.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool _seen = false;
};

void quitOnFirstPaint() {
    QCoreApplication *application = QCoreApplication::instance();
    application->installEventFilter(new QuitOnFirstPaint(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitOnFirstPaint)
