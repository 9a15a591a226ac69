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
// The rows of one import, or of one part of an import sent in parts, and of
// all its parts together, and how many parts it may have.
constexpr qsizetype maxImportRows = 20'000;
constexpr qsizetype maxImportTotalRows = 100'000;
constexpr qsizetype maxImportParts = 200;
// The imports in parts one user may have open (parts kept, the last not sent).
constexpr qint64 maxOpenImports = 3;
// A request body; a longer one is refused (413) before it is read whole.
constexpr qint64 maxBodyBytes = 4 * 1024 * 1024;
// The header lines of one request.
constexpr qint64 maxHeaderBytes = 64 * 1024;
// The characters of a text the program sends, unless its column is shorter:
// the longest field the program offers (a client's name or address).
constexpr qsizetype maxText = 300;
// The decimals a quantity may have, as the program lets them be typed.
constexpr int quantityDecimals = 7;

// The lengths of the texts whose columns are shorter than maxText: at least
// what the program's forms take, and what imported and sample rows hold.
namespace Length {
constexpr qsizetype code = 30;           // a product's codes
constexpr qsizetype shortCode = 20;      // the codes of families, warehouses, parameters, sellers
constexpr qsizetype name = 200;          // a product's, family's, warehouse's, parameter's name
constexpr qsizetype identification = 20; // a client's identification (cédula, RUC, passport)
constexpr qsizetype city = 60;
constexpr qsizetype phone = 15;
constexpr qsizetype email = 250;
constexpr qsizetype personName = 61; // a first and a last name of 30 each, or a seller's
constexpr qsizetype documentNumber = 30;
constexpr qsizetype reference = 200; // a payment's comment
constexpr qsizetype userName = 20;
constexpr qsizetype password = 128;
constexpr qsizetype address = 250; // a web address (the server's, the company's)
} // namespace Length
} // namespace Limits
