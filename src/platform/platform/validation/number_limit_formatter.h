#pragma once

#include <QString>

#include <optional>

// An input rule of a number field: refuses an edit whose text reads as a number
// above the limit. Any other text passes: one that is no number (yet) is the
// field's check's to refuse, visibly.
class NumberLimitFormatter {
public:
    explicit NumberLimitFormatter(double limit)
        : _limit(limit) {}

    double limit() const { return _limit; }

    // The text the field takes after the edit from `oldValue` to `newValue`.
    QString formatEditUpdate(const QString &oldValue, const QString &newValue) const;
    // The text to take, or nothing when the edit is refused.
    std::optional<QString> apply(const QString &newValue) const;

private:
    double _limit;
};
