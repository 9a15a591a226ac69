#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// The program's settings file, moved into a temporary folder for the rest of
// the test executable: a test overrides a setting without touching the user's.
class TestSettings {
public:
    TestSettings();

    void set(const QString &key, const QVariant &value);
    // The server client's transfer time-out, shortened for a test.
    void setTransferTimeout(int milliseconds);
    // How long the calls met by a 401 wait for the token refresh, shortened.
    void setRefreshTimeout(int milliseconds);
    // How long the request that completes an import may take, shortened.
    void setImportTimeout(int milliseconds);

private:
    QTemporaryDir _dir;
};
