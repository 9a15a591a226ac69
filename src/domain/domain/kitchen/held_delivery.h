#pragma once

#include "records/kitchen/update_kitchen_order_request.h"

#include <QList>
#include <QtGlobal>

// One unit the kitchen marked served that the board from the server does not
// show as served yet: first held for a while, when the tap can be undone, then
// sent, then recorded until a board asked for after the recording comes.
struct HeldDelivery {
    enum class Stage { Undoable, Sending, Recorded };

    UpdateKitchenOrderRequest line;
    quint64 token = 0; // which tap
    Stage stage = Stage::Undoable;
    // Recorded: the last board request started before the server recorded it.
    quint64 recordedAfter = 0;

    // The units of `lineId` among `held`; with `undoable`, only those that
    // may still be undone.
    static int count(const QList<HeldDelivery> &held, qint64 lineId, bool undoable = false);

    bool operator==(const HeldDelivery &) const = default;
};
