#pragma once

#include <QtGlobal>

#include <functional>

// Who follows one import on its way to the server: told the parts before the
// first is sent (0 of `parts`; a plain list is one part) and after each part
// the server took (`sent` of `parts`), or once when a part is refused or gets
// no answer (the call then fails as ever). It is no part of the rows' value:
// any two compare equal.
struct ImportWatch {
    std::function<void(qsizetype sent, qsizetype parts)> partSent{};
    std::function<void()> failed{};

    bool operator==(const ImportWatch &) const { return true; }
};
