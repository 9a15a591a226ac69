#pragma once

#include <QString>

// Why an import file was refused, and where: the whole file is refused and
// nothing is sent, so the user can mend that line and import again.
struct ImportFailure {
    enum class Reason {
        tooLarge,       // the file is over ImportReader::maxFileBytes
        shortLine,      // fewer fields than the layout's columns
        notANumber,     // a number column holds other text
        missingNumber,  // a number column that must be filled is empty
        notADate,       // a date column that is neither empty nor a day
        openQuote,      // a quoted field without its closing quote
        textAfterQuote, // something other than a separator after a closing quote
    };

    Reason reason = Reason::shortLine;
    int line = 0;    // of the file, the header being line 1
    int column = 0;  // from 1; 0 where the reason is about the whole line or file
    QString field{}; // the field as read, where one is at fault
    int found = 0;   // shortLine: the fields the line has
    int needed = 0;  // shortLine: the layout's columns

    // The translated sentence the user reads.
    QString text() const;
    bool operator==(const ImportFailure &) const = default;
};
