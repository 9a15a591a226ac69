#pragma once

// What a header needs to declare a type's JSON form: a record's
//     static TaxModel fromJson(const JsonReader &json);
//     void toJson(JsonWriter &json) const;
// or a JsonCodec of its own. The definitions include json_record.h (json.h
// where the codecs are compiled), so that the many files that only use records
// do not compile, nor rebuild with, the JSON machinery.

class JsonReader;
class JsonWriter;
class JsonValue;
class JsonOutput;
template <typename T> struct JsonCodec;
