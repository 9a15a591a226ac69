#pragma once

#include "contract/clients/client_model.h"
#include "contract/sellers/seller_model.h"
#include "contract/shared/pagination_metadata_model.h"

#include <QByteArray>
#include <QList>

// Clients and sellers as the clients page and its state holders meet them, and
// the server's answers that carry them.
namespace SampleClients {

SellerModel ana();   // seller 7
SellerModel pedro(); // seller 8
// Three clients: Lucía (both sellers, every field), Jorge (no optional value)
// and "Pérez & Hijos" (an identification holding "&" and "#").
QList<ClientModel> clients();

// The paging record the server sends with `clients`: page `page` of `pages`.
PaginationMetadataModel metadata(int page, int pages);
// {"clients": [...], "metadata": {...}}
QByteArray page(const QList<ClientModel> &clients, const PaginationMetadataModel &metadata);
// {"sellers": [...]}
QByteArray sellers(const QList<SellerModel> &sellers);
// {"sellers": [...], "metadata": {...}}: a page of the seller search.
QByteArray sellersPage(const QList<SellerModel> &sellers, const PaginationMetadataModel &metadata);
// A list of seller parameters of the given types and names.
QByteArray sellerParameters(const QList<std::pair<QString, QString>> &typesAndNames);

// A valid Ecuadorian identity card number and taxpayer number.
inline constexpr const char *validCedula = "1710034065";
inline constexpr const char *validRuc = "1790012345001";

} // namespace SampleClients
