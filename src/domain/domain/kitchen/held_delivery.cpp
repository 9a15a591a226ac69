/*
 * Counts one line's held units by scanning the list.
 */
#include "domain/kitchen/held_delivery.h"

#include <algorithm>

int HeldDelivery::count(const QList<HeldDelivery> &held, qint64 lineId, bool undoable) {
    return int(std::count_if(held.cbegin(), held.cend(), [lineId, undoable](const HeldDelivery &d) {
        // Without undoable the stage is ignored, so units being sent or already recorded count
        // too.
        return d.line.id == lineId && (!undoable || d.stage == Stage::Undoable);
    }));
}
