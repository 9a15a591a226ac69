// The reference of start_program: a minimal Qt Widgets program, a window of the
// same size with one label, up to its first paint (first_paint.cpp ends it).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStyleFactory>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("KELO POS"), &window));
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}
