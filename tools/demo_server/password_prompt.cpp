/*
 * Prints a question on stderr and reads one line from stdin with the terminal's echo switched off
 * for just that read. Each platform branch supplies the terminal test and a guard object that
 * saves the terminal mode and puts it back; ask() is written once on top of both. An empty line or
 * the end of input gives an empty string, while no terminal gives no value.
 */
#include "password_prompt.h"

#include <cstdio>
#include <string>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_WIN
bool fromTerminal() {
    return _isatty(_fileno(stdin)) != 0;
}

// Stops the console showing the keys typed until the object goes.
class Hidden {
public:
    Hidden()
        : _input(GetStdHandle(STD_INPUT_HANDLE)) {
        _kept = GetConsoleMode(_input, &_mode) != 0;
        if (_kept)
            SetConsoleMode(_input, _mode & ~ENABLE_ECHO_INPUT);
    }
    ~Hidden() {
        if (_kept)
            SetConsoleMode(_input, _mode);
    }

private:
    HANDLE _input;
    DWORD _mode = 0;
    bool _kept = false;
};
#else
bool fromTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

class Hidden {
public:
    Hidden() {
        _kept = tcgetattr(STDIN_FILENO, &_mode) == 0;
        if (_kept) {
            termios quiet = _mode;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            // TCSAFLUSH also drops input not yet read, so keys hit before the echo went off do not
            // get into the answer.
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
    }
    ~Hidden() {
        if (_kept)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &_mode);
    }

private:
    termios _mode{};
    bool _kept = false;
};
#endif
} // namespace

namespace PasswordPrompt {

std::optional<QString> ask(const QString &question) {
    if (!fromTerminal())
        return std::nullopt;
    std::fprintf(stderr, "%s", qPrintable(question));
    std::fflush(stderr);
    std::string line;
    {
        const Hidden hidden;
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
            line.push_back(char(c));
    }
    // The Enter that ended the input was not echoed, so the line break is printed here.
    std::fprintf(stderr, "\n");
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace PasswordPrompt
