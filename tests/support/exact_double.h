#pragma once

#include <QString>

// QCOMPARE on doubles is fuzzy; amounts must match to the last bit. Comparing the
// shortest round-trip texts is exact and shows both figures when it fails:
//     QCOMPARE(exact(total), exact(31.1362));
inline QString exact(double value) {
    return QString::number(value, 'g', 17);
}
