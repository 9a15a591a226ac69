#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// How a repository operation fails: it throws one RepositoryError carrying one
// text: a translation key ("create_order_error", "not_found_error"), a fixed
// text ("Related Document") or the server's own words. State holders catch it
// around the awaited call and show i18n(error.text()) or a text of their own:
//
//   try {
//       const int id = co_await OrdersRepository().create(request);
//       ...
//   } catch (const RepositoryError &error) {
//       ui->add(ErrorEvent(i18n(error.text())));
//   }
//
// The failed token test (no stored sign-in) is the general error, whose text is
// "Exception".
class RepositoryError : public std::exception {
public:
    // `status`: the server's answer when it refused the call (0: no answer).
    explicit RepositoryError(QString text, int status = 0);

    // The failure of a call made without both stored tokens.
    static RepositoryError general();
    // The text any failure of a call carries: a RepositoryError's own text; any
    // other exception is the general failure, "Exception".
    static QString textOf(const std::exception &error);
    // The status of the server's refusal; 0 when there was no answer.
    static int statusOf(const std::exception &error);

    const QString &text() const { return _text; }
    int status() const { return _status; }
    bool isGeneral() const { return _general; }

    const char *what() const noexcept override { return _utf8.constData(); }

private:
    QString _text;
    QByteArray _utf8;
    bool _general = false;
    int _status = 0;
};
