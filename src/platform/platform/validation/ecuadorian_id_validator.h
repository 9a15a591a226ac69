#pragma once

#include <QString>

// The check of an Ecuadorian identity-card number (cédula): ten digits, a
// province code (the first two) from 01 to 24 or 30, and a tenth digit equal to
// the modulo-10 check digit of the first nine weighed 2, 1, 2, 1, ... Only the
// first ten characters of a longer text are read (a RUC begins with its
// holder's cédula); the form field's check refuses a longer text itself.
class EcuadorianIDValidator {
public:
    static bool validate(const QString &text);
};
