#pragma once

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>

class QObject;
struct AppContext;

// What a page header's user menu does with the signed-in session.
class UserSessionActions {
public:
    static constexpr std::chrono::milliseconds closingLimit{3000};

    // Asks the server for the current user and keeps the answer in memory
    // (AuthBloc's userData) and in the vault (company, then user, role and
    // granted routes). A failure shows the error bar with the failure's text and
    // leaves both as they were. Never throws.
    static QCoro::Task<> fetchCurrentUser(const AppContext &context);

    // Signs the user out before the window closes: the server is told with the
    // stored refresh token (waiting at most `limit` for it), and only then is the
    // vault emptied. Never throws.
    static QCoro::Task<> signOutBeforeClosing(const AppContext &context,
                                              std::chrono::milliseconds limit = closingLimit);
    // Starts signOutBeforeClosing and calls `done` once it has ended, unless
    // `receiver` is gone by then: a window waits for the call, not on it.
    static void startSignOutBeforeClosing(const AppContext &context, QObject *receiver,
                                          std::function<void()> done);
};
