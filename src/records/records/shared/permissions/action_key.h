#pragma once

#include <QString>
#include <QStringView>

namespace ActionKeys {

// The key that grants `action` in `module`: "Action/<module>/<action>".
inline QString key(QStringView module, QStringView action) {
    return QStringLiteral("Action/%1/%2").arg(module, action);
}

// The keys of a module whose records are created, edited and deleted, named by
// `Module::word`: `struct Sellers : RecordKeys<Sellers> { static constexpr
// QStringView word = u"sellers"; };`, with the module's further keys beside it.
// The word is a plain constant, not a template argument: GCC cannot take a
// string template argument's address as a constant under the sanitizers. Like
// every key, read them at run time, not from another static's initializer.
template <typename Module> struct RecordKeys {
    static inline const QString create = key(Module::word, u"create");
    static inline const QString edit = key(Module::word, u"edit");
    static inline const QString delete_ = key(Module::word, u"delete");
};

} // namespace ActionKeys
