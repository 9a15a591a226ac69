/*
 * Writes one line on the standard error as UTF-8, behind the program's name, as in "kelo-server:
 * ready".
 */
#include "console_line.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

void consoleLine(const QString &line) {
    // Read once: the mailer's thread writes lines too.
    static const QByteArray name = [] {
        // completeBaseName() drops only the last suffix.
        const QString program =
            QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        return program.isEmpty() ? QByteArrayLiteral("kelo-server") : program.toUtf8();
    }();
    std::fprintf(stderr, "%s: %s\n", name.constData(), line.toUtf8().constData());
}
