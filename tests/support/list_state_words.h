#pragma once

#include <QString>

// The words of a list holder's states, for tests that compare what a listener
// saw: "Loading", "List(<rows>)", "Message:<text>", "Info:<name>", "Create",
// "Update:<name>", "Delete:<name>". `rows` is the count of the state's rows.
template <typename Holder, typename Info, typename Create, typename Update, typename Delete>
QString listStateWord(const typename Holder::StatePtr &state, qsizetype rows) {
    const typename Holder::State *s = state.get();
    if (const auto *message = dynamic_cast<const typename Holder::MessageState *>(s))
        return "Message:" + message->message;
    if (const auto *info = dynamic_cast<const Info *>(s))
        return "Info:" + info->record.name;
    if (const auto *update = dynamic_cast<const Update *>(s))
        return "Update:" + update->record.name;
    if (const auto *remove = dynamic_cast<const Delete *>(s))
        return "Delete:" + remove->record.name;
    if (dynamic_cast<const Create *>(s))
        return "Create";
    if (dynamic_cast<const typename Holder::LoadingState *>(s))
        return "Loading";
    return QStringLiteral("List(%1)").arg(rows);
}
