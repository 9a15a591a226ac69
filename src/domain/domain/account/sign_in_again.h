#pragma once

#include "contract/account/token_model.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AuthRepositoryInterface;
class DatabaseService;

// The sign-in renewed with the user's password when the server refused to
// renew it (it restarted and forgot its sign-ins), so that the user stays on
// the page with what they typed. One question at a time, however many calls
// wait for it; a wrong password is said and the question stays; giving up, or
// no answer within answerWindow, signs out as a refused renewal always did.
class SignInAgain : public QObject {
    Q_OBJECT
public:
    // How long the question waits for an answer.
    static constexpr std::chrono::minutes answerWindow{10};

    // `vault` names the signed-in user; `ask` opens the question over the page
    // on show, which answers through tryPassword() and giveUp() and closes on
    // ended().
    SignInAgain(const DatabaseService &vault, std::function<void(SignInAgain &)> ask,
                std::shared_ptr<AuthRepositoryInterface> repository, QObject *parent = nullptr);

    // The pair of the user's new sign-in, or nothing when they gave up.
    QCoro::Task<std::optional<TokenModel>> renewed();

    // The user the question is for.
    QString userName() const;
    bool isAsking() const { return _asking; }
    // A password is being checked: the view takes no other meanwhile.
    bool isTrying() const { return _trying; }

    // Signs the user in again with `password`.
    void tryPassword(const QString &password);
    // The user would rather sign out.
    void giveUp();

Q_SIGNALS:
    // The password was refused: `text` says why, translated.
    void refused(const QString &text);
    void tryingChanged(bool trying);
    // The question is over, answered or not.
    void ended();

private:
    QCoro::Task<> attempt(QString password);
    void end(std::optional<TokenModel> pair);

    const DatabaseService &_vault;
    std::function<void(SignInAgain &)> _ask;
    std::shared_ptr<AuthRepositoryInterface> _repository;
    QTimer _deadline;
    std::optional<TokenModel> _pair;
    bool _asking = false;
    bool _trying = false;
};
