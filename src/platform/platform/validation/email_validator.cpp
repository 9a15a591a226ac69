/*
 * Checks an address in one pass from left to right, without building a parsed result. validate()
 * makes a parser for the one text, and run() leads it through the local part, the at sign and then
 * a domain or a bracketed literal. The skip methods share _index: each moves it past what it
 * accepts and answers false at the first breach, after which the position has no further use.
 * current() does not test for the end, so callers look at atEnd() first or know that a character
 * is left.
 */
#include "platform/validation/email_validator.h"

namespace {
constexpr qsizetype maxAddressLength = 255; // this length and longer fail
constexpr qsizetype maxLocalPartLength = 64;
constexpr qsizetype maxLabelLength = 63;
constexpr qsizetype minLiteralLength = 9; // characters after "["

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isHexDigit(QChar c) {
    return isAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
bool isNonAscii(QChar c) {
    return c.unicode() > 127;
}

// The dot, the double quote and the at sign are not among these, so an atom stops in front of them
// and the caller decides what they mean there.
bool isAtomCharacter(QChar c) {
    static const QString specials = QStringLiteral("!#$%&'*+-/=?^_`{|}~");
    return isAsciiLetter(c) || isAsciiDigit(c) || isNonAscii(c) || specials.contains(c);
}
bool isDomainStart(QChar c) {
    return isAsciiLetter(c) || isAsciiDigit(c) || isNonAscii(c);
}
bool isDomainCharacter(QChar c) {
    return isDomainStart(c) || c == u'-';
}
} // namespace

bool EmailValidator::validate(const QString &text) {
    if (text.isEmpty() || text.size() >= maxAddressLength)
        return false;
    // The parser keeps only a reference to the text, so it must not outlive this call.
    EmailValidator parser(text);
    return parser.run();
}

// Needs a text that is not empty, since the first character is read at once; validate() sees to
// that.
bool EmailValidator::run() {
    if (!(current() == u'"' ? skipQuoted() : skipWord()))
        return false;
    if (atEnd() || current() != u'@')
        return false;
    // At this point _index stands on the at sign and so equals the length of the local part,
    // quotes included.
    if (_index > maxLocalPartLength)
        return false;
    ++_index;
    if (atEnd())
        return false;

    // The domain must reach the end of the text: anything left over, such as a blank, fails in
    // atEnd().
    if (current() != u'[')
        return skipDomain() && atEnd();

    // Counts the closing bracket too. It also guarantees that stepping over the five characters of
    // the IPv6 tag below stays inside the text.
    if (_text.size() - _index - 1 < minLiteralLength)
        return false;
    const bool ipv6 = _text.mid(_index).toLower().contains(QStringLiteral("ipv6:"));
    ++_index;
    if (ipv6) {
        _index += 5;
        if (!skipIPv6Literal())
            return false;
    } else if (!skipIPv4Literal()) {
        return false;
    }
    return !atEnd() && current() == u']' && _index == _text.size() - 1;
}

bool EmailValidator::skipAtom() {
    const qsizetype start = _index;
    while (!atEnd() && isAtomCharacter(current()))
        ++_index;
    return _index > start;
}

// Dot-atoms: atoms joined by single dots.
bool EmailValidator::skipWord() {
    if (!skipAtom())
        return false;
    while (!atEnd() && current() == u'.') {
        ++_index;
        if (!skipAtom())
            return false;
    }
    // An at sign has to follow, so a local part that uses up the text fails here.
    return !atEnd();
}

bool EmailValidator::skipQuoted() {
    ++_index; // the opening quote
    bool escaped = false;
    while (!atEnd()) {
        const QChar c = current();
        if (c == u'\\') {
            // Toggled, not set: of two backslashes the second is itself escaped, so a quote after
            // them closes the string, while a quote after a single one does not.
            escaped = !escaped;
        } else if (c == u'"' && !escaped) {
            break;
        } else {
            escaped = false;
        }
        ++_index;
    }
    if (atEnd())
        return false;
    ++_index; // the closing quote
    return !atEnd();
}

bool EmailValidator::skipSubDomain() {
    const qsizetype start = _index;
    if (atEnd() || !isDomainStart(current()))
        return false;
    // The kind follows each character read, so after the last label it tells whether the domain
    // ends in a digit. A hyphen counts as alphabetic here, but a label that ends in one is refused
    // below.
    _lastKind = isAsciiDigit(current()) ? Kind::Numeric : Kind::Alphabetic;
    ++_index;
    while (!atEnd() && isDomainCharacter(current())) {
        _lastKind = isAsciiDigit(current()) ? Kind::Numeric : Kind::Alphabetic;
        ++_index;
    }
    const qsizetype length = _index - start;
    return length <= maxLabelLength && _text.at(_index - 1) != u'-';
}

bool EmailValidator::skipDomain() {
    if (!skipSubDomain())
        return false;
    // A bare top-level name is no address.
    if (atEnd() || current() != u'.')
        return false;
    // Each dot must be followed by a label, so "example..com" and "example.com." both fail.
    while (!atEnd() && current() == u'.') {
        ++_index;
        if (!skipSubDomain())
            return false;
    }
    return _lastKind != Kind::Numeric;
}

// Reads four groups of one to three digits up to 255 and stops behind the last; run() then checks
// for the closing bracket. A fourth digit is left unread and fails as a missing dot or bracket.
bool EmailValidator::skipIPv4Literal() {
    for (int group = 0; group < 4; ++group) {
        if (group > 0) {
            if (atEnd() || current() != u'.')
                return false;
            ++_index;
        }
        const qsizetype start = _index;
        int value = 0;
        while (!atEnd() && isAsciiDigit(current()) && _index - start < 3) {
            value = value * 10 + current().digitValue();
            ++_index;
        }
        if (_index == start || value > 255)
            return false;
    }
    return true;
}

// Judges the address by its colons: eight full groups have 7, and a single "::" allows fewer.
// "2001:db8::1" counts 1 + 2 = 3 and passes as compact.
bool EmailValidator::skipIPv6Literal() {
    int colons = 0;
    bool compact = false;
    while (true) {
        const qsizetype start = _index;
        while (!atEnd() && isHexDigit(current()))
            ++_index;
        const qsizetype digits = _index - start;
        if (digits > 4)
            return false;
        // An embedded IPv4 address ends the literal.
        if (digits > 0 && colons > 2 && !atEnd() && current() == u'.') {
            _index = start;
            if (!skipIPv4Literal())
                return false;
            return compact ? colons < 6 : colons == 6;
        }
        int run = 0;
        while (!atEnd() && current() == u':') {
            ++_index;
            ++run;
        }
        if (run == 0)
            break;
        if (run > 2)
            return false;
        if (run == 2) {
            if (compact)
                return false;
            compact = true;
        }
        colons += run;
    }
    return colons >= 2 && (compact ? colons < 7 : colons == 7);
}
