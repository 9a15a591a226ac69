#pragma once

#include <memory>
#include <optional>
#include <utility>

// An optional value kept behind a pointer, so that a record can hold one of its
// own kind (a product tax names its product, which lists its taxes). Copies
// share the value, which is never changed in place; comparison is by value.
template <typename T> class Boxed {
public:
    Boxed() = default;
    Boxed(std::nullopt_t) {}
    Boxed(T value)
        : _value(std::make_shared<const T>(std::move(value))) {}

    bool has_value() const { return _value != nullptr; }
    explicit operator bool() const { return has_value(); }
    const T &operator*() const { return *_value; }
    const T *operator->() const { return _value.get(); }

    friend bool operator==(const Boxed &a, const Boxed &b) {
        if (a._value == b._value)
            return true;
        return a._value && b._value && *a._value == *b._value;
    }

private:
    std::shared_ptr<const T> _value;
};
