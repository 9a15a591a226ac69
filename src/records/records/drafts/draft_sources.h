#pragma once

#include "platform/json/json_fwd.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What ties a document being typed to those it is made from: the orders an
// invoice closes, the invoice a credit note returns; and its state and comment
// as the server prepared them. Empty for an order.
struct DraftSources {
    std::optional<qint64> id{};      // the order or invoice the server prepared it from
    QStringList numbers{};           // the orders' numbers, or the invoice's
    QList<qint64> ids{};             // the orders it closes
    std::optional<QDateTime> date{}; // the invoice's date
    QString state{};
    std::optional<QString> comment{};
    QList<qint64> storedLines{}; // the places of the lines kept as the sources stored them

    bool isEmpty() const { return *this == DraftSources{}; }
    static DraftSources fromJson(const JsonReader &json);
    void toJson(JsonWriter &json) const;
    bool operator==(const DraftSources &) const = default;
};
