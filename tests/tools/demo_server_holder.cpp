#include "demo_server_process.h"

#include <QCoreApplication>
#include <QTextStream>

// Starts the demo server, writes its address on the first line and waits until
// it is killed: a test that ends without stopping its server.
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    DemoServerProcess server;
    if (!server.start())
        return 1;
    QTextStream(stdout) << server.url() << Qt::endl;
    return app.exec();
}
