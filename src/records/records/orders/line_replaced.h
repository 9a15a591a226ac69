#pragma once

#include "records/orders/line_list.h"

#include <QList>

#include <optional>

// A change of a document's lines that replaced the line at `at` and left every
// other line as it was. The lists are those handed on before and after it
// (shared with them), so that whoever keeps the lines it last saw can tell by
// identity, not by comparing every line, that one line is new.
struct LineReplaced {
    LineList before;
    LineList after;
    qsizetype at = 0;

    // `at` when `from` are the lines before this change and `to` those after
    // it; none when they are other lists (the caller then compares them).
    std::optional<qsizetype> between(const LineList &from, const LineList &to) const {
        // Two empty lists share nothing to tell them apart.
        if (before.isEmpty() || !before.isSharedWith(from) || !after.isSharedWith(to) ||
            from.size() != to.size() || at < 0 || at >= to.size())
            return std::nullopt;
        return at;
    }
};
