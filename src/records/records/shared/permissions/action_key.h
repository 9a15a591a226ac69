#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace ActionKeys {

// The key that grants `action` in `module`: "Action/<module>/<action>".
inline QString key(QStringView module, QStringView action) {
    return QStringLiteral("Action/%1/%2").arg(module, action);
}

// A module's word given as a template argument: RecordKeys<u"sellers">.
template <std::size_t N> struct ModuleWord {
    consteval ModuleWord(const char16_t (&word)[N]) { std::copy_n(word, N, text); }

    char16_t text[N];
};

// The keys of a module whose records are created, edited and deleted, named by
// its `word`: `using Sellers = RecordKeys<u"sellers">;`, or a struct deriving
// from it with the module's further keys. Like every key, read them at run
// time, not from another static's initializer.
template <ModuleWord Word> struct RecordKeys {
    static constexpr QStringView word{Word.text, qsizetype(std::size(Word.text) - 1)};
    static inline const QString create = key(word, u"create");
    static inline const QString edit = key(word, u"edit");
    static inline const QString delete_ = key(word, u"delete");
};

} // namespace ActionKeys
