#pragma once

// The codecs of records and lists, which json_record.h only declares. Included
// where they are compiled: json.cpp for lists of the plain types,
// domain/models/json_codecs.cpp for every record of the program, and code that
// reads or writes types of its own (tests, benchmarks).
//
// A record's codecs are compiled once with
//     KELO_JSON_CODECS(TaxModel)
// which gives the record and a list of it, read and written; a type that only
// reads itself takes KELO_JSON_DECODERS, one that only writes itself (a
// request) KELO_JSON_ENCODERS.

#include "platform/json/json_record.h"

namespace Json {
// The largest text, in bytes, that the buffers the calling thread keeps for the
// next text can take without growing.
std::size_t keptCapacity();
} // namespace Json

namespace JsonList {
// Fails unless `node` is a list.
void expectList(const JsonValue &node);
[[noreturn]] void failAt(qsizetype index, const JsonError &error);
} // namespace JsonList

template <typename T> T JsonCodec<T>::read(const JsonValue &node) requires JsonReadable<T> {
    return T::fromJson(JsonReader(node));
}

template <typename T>
void JsonCodec<T>::write(JsonOutput &out, const T &value) requires JsonWritable<T> {
    out.beginObject();
    JsonWriter writer(out);
    value.toJson(writer);
    out.endObject();
}

template <typename T>
QList<T> JsonCodec<QList<T>>::read(const JsonValue &node) requires JsonDecodable<T> {
    JsonList::expectList(node);
    QList<T> values;
    values.reserve(qsizetype(node.size()));
    for (JsonValue item = node.firstItem(); item.isItem(); item = item.nextItem()) {
        try {
            values.append(JsonCodec<T>::read(item));
        } catch (const JsonError &error) {
            JsonList::failAt(values.size(), error);
        }
    }
    return values;
}

namespace JsonList {
// Writes the values of `range` as a list of T.
template <typename T, typename Range> void write(JsonOutput &out, const Range &range) {
    out.beginList();
    bool first = true;
    for (const T &value : range) {
        out.separate(first);
        first = false;
        JsonCodec<T>::write(out, value);
    }
    out.endList();
}
} // namespace JsonList

template <typename T>
void JsonCodec<QList<T>>::write(JsonOutput &out, const QList<T> &values) requires JsonEncodable<T> {
    JsonList::write<T>(out, values);
}

// The codecs of a record and of a list of it, compiled here. Each member is
// named on its own: instantiating the whole class would also compile the half
// the type cannot do with compilers that ignore the members' constraints there
// (Clang 14).
#define KELO_JSON_DECODERS(Type)                                                                   \
    template Type JsonCodec<Type>::read(const JsonValue &);                                        \
    template QList<Type> JsonCodec<QList<Type>>::read(const JsonValue &)
#define KELO_JSON_ENCODERS(Type)                                                                   \
    template void JsonCodec<Type>::write(JsonOutput &, const Type &);                              \
    template void JsonCodec<QList<Type>>::write(JsonOutput &, const QList<Type> &)
#define KELO_JSON_CODECS(Type)                                                                     \
    KELO_JSON_DECODERS(Type);                                                                      \
    KELO_JSON_ENCODERS(Type)
