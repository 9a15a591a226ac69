/*
 * Points the user's settings of both formats at a temporary folder. QSettings objects that already
 * exist keep their path, so this one is made before them, and it must live on because its folder
 * goes with it.
 */
#include "test_settings.h"

#include <QSettings>

TestSettings::TestSettings() {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, _dir.path());
}

void TestSettings::set(const QString &key, const QVariant &value) {
    QSettings settings(QStringLiteral("Kelo"), QStringLiteral("KELO POS"));
    settings.setValue(key, value);
    // Written out at once, so that settings opened afterwards find the value.
    settings.sync();
}

void TestSettings::setTransferTimeout(int milliseconds) {
    set(QStringLiteral("server/transferTimeout"), milliseconds);
}

void TestSettings::setRefreshTimeout(int milliseconds) {
    set(QStringLiteral("server/refreshTimeout"), milliseconds);
}

void TestSettings::setImportTimeout(int milliseconds) {
    set(QStringLiteral("server/importTimeout"), milliseconds);
}
