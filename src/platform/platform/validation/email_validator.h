#pragma once

#include <QString>

// The syntax check of an e-mail address: a dot-atom or quoted local part of at
// most 64 characters, then a domain of dotted labels that does not end in a
// digit, or an IPv4 or IPv6 address literal in brackets. Non-ASCII characters
// are allowed in the local part and in domain labels.
class EmailValidator {
public:
    static bool validate(const QString &text);

private:
    enum class Kind { None, Alphabetic, Numeric };

    explicit EmailValidator(const QString &text)
        : _text(text) {}

    bool run();
    bool atEnd() const { return _index >= _text.size(); }
    QChar current() const { return _text.at(_index); }

    bool skipAtom();
    bool skipQuoted();
    bool skipWord();
    bool skipSubDomain();
    bool skipDomain();
    bool skipIPv4Literal();
    bool skipIPv6Literal();

    const QString &_text;
    // The read position and the kind of the last domain character read; one
    // parser per check, so checks never share them.
    qsizetype _index = 0;
    Kind _lastKind = Kind::None;
};
