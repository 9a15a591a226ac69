#pragma once

#include <QtGlobal>

// The bounds of what the server takes in. A value outside them is refused
// (422) before it is priced or stored, so no total can overflow, nothing
// non-finite is ever written and no real is turned into a whole number it
// cannot fit.
namespace Limits {
// Units of one line.
constexpr double maxQuantity = 1'000'000;
// One price, payment or refund, and the stock of a product, in either direction.
constexpr double maxAmount = 1'000'000'000;
// Tax codes and percent codes: whole numbers of at most five digits.
constexpr qint64 maxTaxCode = 99'999;
// A product's picture, in bytes.
constexpr qint64 maxPictureBytes = 2 * 1024 * 1024;
// A picture's pixels (width times height), read from its header before it is
// decoded: a small file may unpack into gigabytes.
constexpr qint64 maxPicturePixels = 25'000'000;
// The items of one list of a request body: an order's lines, the orders an
// invoice gathers, the identifiers a change names.
constexpr qsizetype maxListItems = 1'000;
// The rows of one import.
constexpr qsizetype maxImportRows = 20'000;
// A request body; a longer one is refused (413) before it is read whole.
constexpr qint64 maxBodyBytes = 4 * 1024 * 1024;
// The header lines of one request.
constexpr qint64 maxHeaderBytes = 64 * 1024;
} // namespace Limits
