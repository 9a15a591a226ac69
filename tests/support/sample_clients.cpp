/*
 * Builds clients and sellers as typed records and turns them into server answers. The records pass
 * through their own JSON encoder and are parsed back into an array, so an answer carries the keys
 * and formats which that encoder writes. SampleAnswers::page() then adds the paging record. Seller
 * parameters take no such path: they are written directly as JSON objects.
 */
#include "sample_clients.h"

#include "sample_answers.h"

#include "platform/json/json_record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace SampleClients {
namespace {
template <typename T> QJsonArray array(const QList<T> &records) {
    // Keeps the order of the records, and an empty list gives an empty array.
    QJsonArray list;
    for (const T &record : records)
        list.append(SampleAnswers::value(Json::encode(record)));
    return list;
}
} // namespace

SellerModel ana() {
    return {.id = 7, .name = "Ana Torres", .sellerKey = "AT"};
}

SellerModel pedro() {
    return {.id = 8, .name = "Pedro Mora", .sellerKey = "PM"};
}

QList<ClientModel> clients() {
    // The seller ids 7 and 8 repeat those of ana() and pedro() and must follow them. The second
    // and third clients name only some members; the others keep the defaults of ClientModel.
    return {
        {.id = 31,
         .companyId = 4,
         .key = "1710034065",
         .ruc = "1710034065",
         .name = "Lucía Cevallos",
         .address = "Av. Amazonas N24 y Colón",
         .city = "Quito",
         .phoneNumber = "0991234567",
         .homePhoneNumber = "022345678",
         .email = "lucia@correo.ec",
         .sellerId = 7,
         .seller = ana(),
         .secondSellerId = 8,
         .secondSeller = pedro(),
         .discount = 10,
         .dateOfBirth = QDateTime(QDate(1985, 3, 9), QTime(0, 0)),
         .secondEmail = "lucia.c@trabajo.ec",
         .notes = "Prefers invoices by e-mail"},
        {.id = 32,
         .companyId = 4,
         .key = "0912345675",
         .ruc = "0912345675",
         .name = "Jorge Mora",
         .address = "Malecón 100",
         .city = "Guayaquil",
         .phoneNumber = "0987654321",
         .email = "jorge@correo.ec",
         .seller = SellerModel::noSeller(),
         .secondSeller = SellerModel::noSeller()},
        {.id = 33,
         .companyId = 4,
         .key = "AB&12#3",
         .ruc = "AB&12#3",
         .name = "Pérez & Hijos",
         .address = "Calle Sucre 5",
         .city = "Cañar",
         .phoneNumber = "0971112223",
         .email = "perez@hijos.ec",
         .seller = SellerModel::noSeller(),
         .secondSeller = SellerModel::noSeller()},
    };
}

PaginationMetadataModel metadata(int page, int pages) {
    PaginationMetadataModel m;
    m.currentPage = page;
    m.totalPages = pages;
    // Counts three records a page, as many as clients() returns. Page 2 of 4 gives a count of 12
    // with both flags true; page 1 of 1 gives 3 with both false.
    m.totalCount = pages * 3;
    m.hasPrevious = page > 1;
    m.hasNext = page < pages;
    return m;
}

QByteArray page(const QList<ClientModel> &clients, const PaginationMetadataModel &metadata) {
    return SampleAnswers::page("clients", array(clients), metadata);
}

QByteArray sellers(const QList<SellerModel> &sellers) {
    return QJsonDocument(QJsonObject{{"sellers", array(sellers)}}).toJson(QJsonDocument::Compact);
}

QByteArray sellersPage(const QList<SellerModel> &sellers, const PaginationMetadataModel &metadata) {
    return SampleAnswers::page("sellers", array(sellers), metadata);
}

QByteArray sellerParameters(const QList<std::pair<QString, QString>> &typesAndNames) {
    QJsonArray list;
    // Ids follow the order of the pairs: the first gets 50, the second 51. The code is the type in
    // capitals, and the answer is a bare array without an object around it.
    int id = 50;
    for (const auto &[type, name] : typesAndNames)
        list.append(QJsonObject{{"id", id++},
                                {"companyId", 4},
                                {"code", type.toUpper()},
                                {"name", name},
                                {"type", type}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

} // namespace SampleClients
