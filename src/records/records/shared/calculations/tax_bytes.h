#pragma once

#include "records/catalog/tax_model.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// What TaxModel's == reads of one tax, kept as the bytes where it lies in
// memory beside a mask of those bytes: the numbers, whether each optional
// field holds a value, and each text by where its characters are and how many
// (copies of one text share them). Left out: the bytes between fields and what
// an empty optional field holds. A tax that has these bytes under the mask is equal
// to the kept one; one that has not may still be equal (its texts copied apart,
// or -0 for 0), which only TaxModel's == tells. Built for the amount panel,
// which asks this of every tax of every line.
class TaxBytes {
public:
    // A tax of NaN value is equal to no tax, itself included: nothing has its
    // bytes. So also any tax where the bytes that tell whether an optional
    // field holds a value are not known (not so with the libraries in use).
    explicit TaxBytes(const TaxModel &tax);

    // Equal by value when true; false says nothing.
    Q_ALWAYS_INLINE bool sameAs(const TaxModel &tax) const {
        const auto *from = reinterpret_cast<const unsigned char *>(&tax);
        Chunk differ{};
        for (std::size_t k = 0; k < whole; ++k) {
            Chunk in;
            std::memcpy(&in, from + k * sizeof(Chunk), sizeof(Chunk));
            differ |= (in ^ _bytes[k]) & _mask[k];
        }
        if constexpr (rest > 0) {
            Chunk in{};
            std::memcpy(&in, from + whole * sizeof(Chunk), rest);
            differ |= (in ^ _bytes[whole]) & _mask[whole];
        }
#if defined(__GNUC__)
        differ |= __builtin_shufflevector(differ, differ, 2, 3, 0, 1);
        differ |= __builtin_shufflevector(differ, differ, 1, 0, 3, 2);
        return differ[0] == 0;
#else
        return differ == 0;
#endif
    }

private:
#if defined(__GNUC__)
    // 32 bytes at a time: two 16-byte operations each on processors without
    // wider vectors.
    using Chunk = std::uint64_t __attribute__((vector_size(32)));
#else
    using Chunk = std::uint64_t;
#endif
    static constexpr std::size_t whole = sizeof(TaxModel) / sizeof(Chunk);
    static constexpr std::size_t rest = sizeof(TaxModel) % sizeof(Chunk);
    static constexpr std::size_t chunks = whole + (rest > 0 ? 1 : 0);

    std::array<Chunk, chunks> _bytes;
    std::array<Chunk, chunks> _mask;
};
