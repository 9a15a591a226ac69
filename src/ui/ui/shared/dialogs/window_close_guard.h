#pragma once

#include <QDialog>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
struct AppContext;

// Stands between the user and the closing of the main window while a page
// header is around. Once a header has been shown on a desktop-wide window, the
// guard asks "Quit" first (and keeps asking when the window is made narrower);
// either way the user is signed out before the window goes: the server is told
// with the stored refresh token, then the vault is emptied, then the window
// closes. A window without a live header, and no question asked, closes as usual.
class WindowCloseGuard : public QObject {
    Q_OBJECT
public:
    // The guard of `window`, made on first use; it lives as long as the window.
    // Signing out works on `context`'s vault.
    static WindowCloseGuard *of(QWidget *window, const AppContext &context);
    // The guard of `window`, or null when none was made.
    static WindowCloseGuard *find(const QWidget *window);

    void askBeforeClosing() { _ask = true; }
    bool asksBeforeClosing() const { return _ask; }
    // A header that is shown: while one lives, closing signs the user out.
    void addHeader(QObject *header);
    // The headers it holds, those gone since the last one was added included.
    qsizetype heldHeaders() const { return _headers.size(); }

    // The "Quit" question while it is open, else null.
    QDialog *quitDialog() const { return _dialog; }
    bool isSigningOut() const { return _signingOut; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowCloseGuard(QWidget *window, const AppContext &context);

    bool hasHeader();
    void askToQuit();
    void signOutAndClose();

    QWidget *_window;
    const AppContext &_context;
    bool _ask = false;
    bool _signingOut = false;
    bool _mayClose = false;
    QList<QPointer<QObject>> _headers;
    QPointer<QDialog> _dialog;
};
