#pragma once

#include <QString>
#include <QtGlobal>

// The program's log, for support: a Windows program has no console. Every
// message of level info or above, one line each ("<UTC time> <level>
// <category>: <text>"), is appended to "kelo-pos.log" in the folder given at
// start-up; the handler installed before still gets every message (a terminal
// keeps its output). When the file would pass `maxBytes` it becomes
// "kelo-pos.1.log", the older ones shift up, and the oldest beyond `kept` goes.
//
// The log is written for people who must not see the shop's secrets: no call
// logs a token, a password or a customer's data, and each line is scrubbed once
// more before it is written (bearer tokens, web tokens, values of keys that name
// a password, token or secret, e-mail addresses).
namespace LogFile {

struct Options {
    qint64 maxBytes = 1024 * 1024;
    int kept = 3;
};

// Starts the log in `folder` (made if missing; the file is its owner's only).
// False, and nothing installed, where the file cannot be opened.
bool install(const QString &folder, Options options = {});
// Ends the log and puts the earlier handler back.
void uninstall();
// The file written now; empty while there is no log.
QString path();

// `text` without what the log must never hold.
QString scrubbed(QString text);

} // namespace LogFile
