// The company, the users' warehouses, the server address, the company's
// picture and certificate, and the pulls from an ERP.
#include "resources/company/company_routes.h"

#include "console_line.h"
#include "contract/api_operations.h"
#include "contract/company/company_api.h"
#include "contract/shared/limits.h"
#include "http/refusal.h"
#include "http/rights.h"
#include "http/sign_in_throttle.h"
#include "http/uploaded_file.h"
#include "resources/shared/list_page.h"
#include "resources/shared/records.h"
#include "store/rows/company_row.h"
#include "store/rows/user_row.h"
#include "store/store.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {
// Whether two texts are the same, compared to the end whatever differs, so
// that the time taken tells nothing of how much of a guess was right.
bool sameText(const QString &typed, const QString &kept) {
    const qsizetype length = std::max(typed.size(), kept.size());
    char16_t difference = typed.size() == kept.size() ? 0 : 1;
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t a = i < typed.size() ? typed.at(i).unicode() : 0;
        const char16_t b = i < kept.size() ? kept.at(i).unicode() : 0;
        difference |= char16_t(a ^ b);
    }
    return difference == 0 && !kept.isEmpty();
}

// The pages whose holders see every user.
const QStringList usersKeepers{
    QStringLiteral("/settings/company"),          QStringLiteral("/settings/usersupdate"),
    QStringLiteral("/settings/usersroles"),       QStringLiteral("/settings/usersactivation"),
    QStringLiteral("/settings/rolespermissions"),
};

// The company's texts the settings form may change, with their longest length.
struct TextField {
    const char *key;
    int length;
};
const TextField editableTexts[] = {
    {"name", 60},
    {"ruc", 13},
    {"country", 60},
    {"state", 60},
    {"city", 60},
    {"mainSt", 60},
    {"sideSt", 60},
    {"webPage", 250},
    {"wsip", 250},
    {"wsUser", 20},
    {"wsPassword", 30},
    {"pricesListName", 250},
    {"pricesListGroup", 250},
};
const char *const editableFlags[] = {
    "orderAutoSync",      "invoiceAutoSync",
    "creditNoteAutoSync", "facturacionElectronicaEcuadorAutoSync",
    "cashboxValidation",
};
// What the company may clear: its documents, their payments and the drawers.
const char *const transactionTables[] = {"orders",      "invoices", "payments",
                                         "creditNotes", "refunds",  "drawers"};
constexpr qint64 certificateLimit = 64 * 1024;

QString limited(const Fields &body, const char *key, int length) {
    const QString text = body.text(key);
    if (text.size() > length)
        throw Refusal::badInput(
            QStringLiteral("%1 has more than %2 characters.").arg(QLatin1String(key)).arg(length));
    return text;
}

void checkContact(const Fields &body) {
    static const QRegularExpression email(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (body.has("email") && !email.match(limited(body, "email", 60)).hasMatch())
        throw Refusal::badInput(QStringLiteral("The company needs a valid e-mail address."));
    if (body.has("phone") && !digits.match(limited(body, "phone", 15)).hasMatch())
        throw Refusal::badInput(QStringLiteral("The phone number takes digits only."));
}

// A picture sent as "<base64> <extension>" is kept with the company, which
// then names its address.
void keepPicture(const Store &store, QJsonObject &company, const QString &upload) {
    const QStringList parts = upload.split(u' ');
    const QString extension = parts.value(1).toLower();
    if (parts.size() != 2)
        throw Refusal::badInput(QStringLiteral("photo is not a picture upload."));
    const QByteArray bytes =
        UploadedFile::decoded(parts.first(), "photo", UploadedFile::pictureLimit,
                              QStringLiteral("The picture is larger than 2 MB."));
    if (!UploadedFile::isPicture(bytes, extension))
        throw Refusal::badInput(QStringLiteral("The file is not a PNG, JPEG or WEBP picture."));
    UploadedFile::refuseTooManyPixels(bytes);
    const qint64 number = CompanyRow(company).photoNumber() + 1;
    Q_UNUSED(store);
    company.insert(QStringLiteral("photoNumber"), number);
    company.insert(QStringLiteral("photoData"), QString::fromLatin1(bytes.toBase64()));
    company.insert(QStringLiteral("photoType"), extension);
    company.insert(QStringLiteral("photo"),
                   QStringLiteral("/api/v1/companypictures/%1").arg(number));
}

// The grants of "usersNewWarehouses": every user and warehouse must exist.
QList<QJsonObject> grantedUsers(const Store &store, const Fields &body) {
    QList<QJsonObject> users;
    for (const Fields &grant : body.objects("usersNewWarehouses")) {
        auto user = store.findUser(grant.filledText("userId"));
        if (!user)
            throw Refusal::notFound(
                QStringLiteral("There is no user %1.").arg(grant.text("userId")));
        QJsonArray ids;
        for (const QJsonValue &id : grant.list("warehousesIds")) {
            if (!id.isDouble() || !store.find(QStringLiteral("warehouses"), id.toInteger()))
                throw Refusal::notFound(
                    QStringLiteral("There is no warehouse %1.").arg(id.toVariant().toString()));
            if (!ids.contains(id))
                ids.append(id.toInteger());
        }
        user->insert(QStringLiteral("warehouseIds"), ids);
        users.append(*user);
    }
    return users;
}

} // namespace

namespace company {

// Every user signs in to the company's record; only those who keep the
// users or the company see the other users in it.
Reply usersWarehouses(const Resources &r, const Call &call) {
    const Records records(r.store);
    const bool everyone = Rights::holdsAny(call.granted(), usersKeepers);
    QJsonArray choices;
    for (const UserRow user : r.store.rows(QStringLiteral("users"))) {
        if (!everyone && user.userId() != call.userId())
            continue;
        const QJsonArray chosen = user.warehouseIds();
        QJsonArray selected;
        QJsonArray codes;
        for (const StoredRow warehouse : r.store.rows(QStringLiteral("warehouses"))) {
            if (chosen.contains(warehouse.value("id"))) {
                selected.append(records.warehouse(warehouse));
                codes.append(warehouse.value("code"));
            }
        }
        choices.append(QJsonObject{
            {QStringLiteral("user"), records.user(user)},
            {QStringLiteral("companyWarehouses"),
             records.all(QStringLiteral("warehouses"),
                         [&](const QJsonObject &row) { return records.warehouse(row); })},
            {QStringLiteral("selectedWarehouses"), selected},
            {QStringLiteral("selectedValues"), codes},
        });
    }
    return Reply::json(QJsonObject{{QStringLiteral("usersSelectedWarehouses"), choices}});
}

// Only the fields sent change; each is checked before anything is kept.
Reply update(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    checkContact(body);
    QJsonObject company = r.store.company();
    for (const auto &[key, length] : editableTexts) {
        if (!body.has(key))
            continue;
        const QString text = limited(body, key, length);
        // The program never reads the password back, so it sends it empty
        // when no new one was typed: the stored one stays.
        if (text.isEmpty() && qstrcmp(key, "wsPassword") == 0)
            continue;
        company.insert(QLatin1String(key), text);
    }
    for (const char *key : {"email", "phone"}) {
        if (body.has(key))
            company.insert(QLatin1String(key), body.text(key));
    }
    for (const char *key : editableFlags) {
        if (body.has(key))
            company.insert(QLatin1String(key), body.flag(key, false));
    }
    if (const auto photo = body.optionalUpload("photo"); photo && !photo->isEmpty())
        keepPicture(r.store, company, *photo);
    const QList<QJsonObject> granted =
        body.has("usersNewWarehouses") ? grantedUsers(r.store, body) : QList<QJsonObject>();
    r.store.setCompany(company);
    for (const QJsonObject &user : granted)
        r.store.replace(QStringLiteral("users"), user);
    return Reply::done();
}

// The certificate the tax authority's documents are signed with: a .p12
// file (a DER sequence) sent as "<base64> <extension>". The server keeps
// its name, password and expiry date; without a password the stored one stays.
void uploadSignature(const Resources &r, const Call &, const ElectronicSignatureRequest &request) {
    const QString name = request.electronicSignatureName.trimmed();
    if (name.isEmpty())
        throw Refusal::badInput(QStringLiteral("The signature needs its file name."));
    const QStringList parts = request.electronicSignatureFile.split(u' ');
    if (parts.size() != 2 || parts.at(1).toLower() != QLatin1String("p12"))
        throw Refusal::badInput(QStringLiteral("The signature must be a .p12 file."));
    const QByteArray certificate =
        UploadedFile::decoded(parts.first(), "electronicSignatureFile", certificateLimit,
                              QStringLiteral("The signature file is larger than 64 kB."));
    if (certificate.size() < 2 || certificate.at(0) != '\x30')
        throw Refusal::badInput(QStringLiteral("The file is not a PKCS #12 certificate."));
    QJsonObject company = r.store.company();
    company.insert(QStringLiteral("electronicSignatureName"), name);
    if (const auto &password = request.electronicSignaturePassword;
        password && !password->isEmpty())
        company.insert(QStringLiteral("electronicSignaturePassword"), *password);
    const auto &expiry = request.electronicSignatureExpDate;
    company.insert(QStringLiteral("electronicSignatureExpDate"),
                   expiry ? QJsonValue(expiry->toString(Qt::ISODateWithMs)) : QJsonValue::Null);
    r.store.setCompany(company);
}

// Deletes the documents, their payments and the drawers; the catalogue,
// the clients and the users stay.
void clearTransactions(const Resources &r, const Call &) {
    for (const char *table : transactionTables)
        r.store.removeAll(QLatin1String(table));
}

// Fetched without a token, as the client loads pictures.
Reply picture(const Resources &r, const Call &call) {
    const CompanyRow company = r.store.company();
    if (company.photoNumber() != call.pathId())
        throw Refusal::notFound(QStringLiteral("There is no such picture."));
    return Reply::bytes(QByteArray::fromBase64(company.photoData().toLatin1()),
                        UploadedFile::contentType(company.photoType()).toLatin1());
}

// This server reaches no ERP: with one configured, a pull of its clients or
// products finds nothing new.
Reply erpPull(const Resources &r, const Call &) {
    if (!CompanyRow(r.store.company()).isErpMode())
        throw Refusal(406, QStringLiteral("The company has no ERP web service."));
    return Reply::done();
}

// The company code identifies the shop; an unknown one answers 404, which
// the client reads as "company not found".
// Asked before any sign-in (the server-address dialog): the company code is
// its one secret, so guesses are throttled like passwords, a wrong code is
// compared as long as a right one, and every change is logged.
void updateApiUrl(const Resources &r, const Call &call, const UpdateApiUrlRequest &request) {
    const QString &code = request.companyCode;
    const QString &address = request.apiUrl;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        throw Refusal::badInput(QStringLiteral("\"apiUrl\" must be an http or https address."));
    const auto attempt = SignInThrottle::Attempt::CompanyCode;
    if (const auto wait = r.throttle.wait(attempt, {}, call.address(), call.claimedAddress());
        wait.count() > 0)
        throw Refusal(429,
                      QStringLiteral("Too many attempts; try again in %1 s.").arg(wait.count()));
    QJsonObject company = r.store.company();
    if (!sameText(code, CompanyRow(company).companyCode())) {
        r.throttle.count(attempt, {}, call.address(), call.claimedAddress());
        throw Refusal::notFound(QStringLiteral("There is no company with that code."))
            .keepingWrites();
    }
    const QString before = company.value(QLatin1String("apiUrl")).toString();
    company.insert(QStringLiteral("apiUrl"), address);
    r.store.setCompany(company);
    const QString from =
        call.claimedAddress().isEmpty()
            ? call.address()
            : QStringLiteral("%1 for %2").arg(call.address(), call.claimedAddress());
    call.afterCommit([before, address, from] {
        consoleLine(QStringLiteral("The company's server address was changed from \"%1\" to "
                                   "\"%2\" by a request from %3.")
                        .arg(before, address, from));
    });
}

} // namespace company

void addCompanyRoutes(Routes &routes) {
    routes.add(api("GET /companies/get"), company::usersWarehouses);
    routes.add(api("POST /companies/update"), company::update);
    routes.add(CompanyApi::uploadSignature, company::uploadSignature);
    routes.add(CompanyApi::clearTransactions, company::clearTransactions);
    routes.add(api("GET /companypictures/{id}"), company::picture);
    routes.add(api("GET /clients/KELOClients"), company::erpPull);
    routes.add(api("GET /products/KELOProducts"), company::erpPull);
    routes.add(CompanyApi::updateApiUrl, company::updateApiUrl);
}
