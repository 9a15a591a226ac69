#pragma once

#include <QString>

#include <chrono>
#include <memory>

class QSettings;

// Settings of the server client that an installation may override in the
// program's settings file; each has a built-in default.
//   [server]
//   defaultAddress=https://...            the base address when the vault holds none
//   logoutPlaceholderToken=...            the refresh token a forced sign-out sends
//                                         when none is stored
//   transferTimeout=30000                 milliseconds a server exchange may take
//                                         before it fails as unanswered
//   importTimeout=300000                  milliseconds the request that completes an
//                                         import may take (the server imports
//                                         every row of it then)
//   refreshTimeout=40000                  milliseconds the calls met by a 401 wait
//                                         for the token refresh before the
//                                         sign-in counts as lost
class ServerSettings {
public:
    // The program's settings.
    ServerSettings();
    // Other settings, e.g. a file in a test's temporary folder.
    explicit ServerSettings(std::unique_ptr<QSettings> settings);
    ~ServerSettings();

    QString defaultAddress() const;
    QString logoutPlaceholderToken() const;
    // A value that is not a positive number keeps the built-in time-out.
    std::chrono::milliseconds transferTimeout() const;
    std::chrono::milliseconds importTimeout() const;
    std::chrono::milliseconds refreshTimeout() const;

    static QString builtInAddress();
    static QString builtInPlaceholderToken();
    static constexpr std::chrono::milliseconds builtInTransferTimeout{30000};
    // 100,000 rows take the demo server about 50 s on a desktop: ample room.
    static constexpr std::chrono::milliseconds builtInImportTimeout{300000};
    // Past the refresh exchange's own time-out, so that a refresh the server does
    // not answer ends as usual; this one ends a refresh stuck anywhere else.
    static constexpr std::chrono::milliseconds builtInRefreshTimeout{40000};

private:
    std::unique_ptr<QSettings> _settings;
};
