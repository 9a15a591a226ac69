#pragma once

#include "domain/shared/ui_channel/ui_bloc.h"

#include <QString>

// One word for a state of the UI channel, as tests list what a user saw:
// "Loading", "Hide", "Error:<text>", "Message:<text>"; empty for the rest state.
inline QString uiChannelWord(const UIBloc::StatePtr &state) {
    if (const auto *error = dynamic_cast<const ui::Error *>(state.get()))
        return "Error:" + error->message;
    if (const auto *message = dynamic_cast<const ui::Message *>(state.get()))
        return "Message:" + message->message;
    if (dynamic_cast<const ui::Loading *>(state.get()))
        return "Loading";
    if (dynamic_cast<const ui::HideLoading *>(state.get()))
        return "Hide";
    return QString();
}
