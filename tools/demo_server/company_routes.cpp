// The company, the users' warehouses, the server address and the company's
// parameters (brands, units, tax types, seller labels, credit cards...).
#include "limits.h"
#include "list_page.h"
#include "records.h"
#include "refusal.h"
#include "rights.h"
#include "routes.h"
#include "store.h"
#include "uploaded_file.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>

namespace {
using Access = ApiServer::Access;
// Parameters of different kinds share this one table; the "type" text of a row, such as "brand" or
// "tax", tells them apart.
const QString parametersTable = QStringLiteral("parameters");

// Scans the whole table and keeps the rows whose type matches exactly, in the order the store
// gives them. A type without rows gives an empty array, so the replies built from it keep their
// keys.
QJsonArray parametersOfType(const Store &store, const QString &type) {
    const Records records(store);
    QJsonArray list;
    for (const QJsonObject &parameter : store.rows(parametersTable)) {
        if (parameter.value(QLatin1String("type")).toString() == type)
            list.append(records.parameter(parameter));
    }
    return list;
}

// The pages whose holders see every user.
const QStringList usersKeepers{
    QStringLiteral("/settings/company"),          QStringLiteral("/settings/usersupdate"),
    QStringLiteral("/settings/usersroles"),       QStringLiteral("/settings/usersactivation"),
    QStringLiteral("/settings/rolespermissions"),
};

// The company's texts the settings form may change, with their longest length.
struct TextField {
    // Serves both as the name of the request's field and as the key in the company's record, so
    // the two must stay the same.
    const char *key;
    // Counted as QString::size() counts, in UTF-16 units: a character outside the basic plane
    // takes two.
    int length;
};
// The update copies texts by this table, so a key left out of it, such as "companyCode", cannot be
// changed that way. E-mail and phone are missing because checkContact() holds them to a pattern as
// well as a length.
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
// Kept as JSON booleans. "facturacionElectronicaEcuadorAutoSync" is not the
// "facturacionElectronicaEcuador" that isErpMode() reads, which the update leaves alone.
const char *const editableFlags[] = {
    "orderAutoSync",      "invoiceAutoSync",
    "creditNoteAutoSync", "facturacionElectronicaEcuadorAutoSync",
    "cashboxValidation",
};
// What the company may clear: its documents, their payments and the drawers.
const char *const transactionTables[] = {"orders",      "invoices", "payments",
                                         "creditNotes", "refunds",  "drawers"};
// 65536 bytes. The refusal text in the signature route says 64 kB in words, so change both
// together.
constexpr qint64 certificateLimit = 64 * 1024;

// A text of exactly `length` passes: 13 characters are accepted for "ruc", 14 are refused. The
// refusal is thrown, so a caller that stores only at its end has changed nothing by then.
QString limited(const Fields &body, const char *key, int length) {
    const QString text = body.text(key);
    if (text.size() > length)
        throw Refusal::badInput(
            QStringLiteral("%1 has more than %2 characters.").arg(QLatin1String(key)).arg(length));
    return text;
}

// Looks only at the fields that were sent, so an update without them passes. Both patterns need at
// least one character, so a sent but empty e-mail or phone is refused and neither can be cleared.
// The update route calls this first and later stores the two without checking them again.
void checkContact(const Fields &body) {
    static const QRegularExpression email(QStringLiteral(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (body.has("email") && !email.match(limited(body, "email", 60)).hasMatch())
        throw Refusal::badInput(QStringLiteral("The company needs a valid e-mail address."));
    // Signs and spaces count as errors too: "0991234" passes, "+593 99" does not.
    if (body.has("phone") && !digits.match(limited(body, "phone", 15)).hasMatch())
        throw Refusal::badInput(QStringLiteral("The phone number takes digits only."));
}

// A picture sent as "<base64> <extension>" is kept with the company, which
// then names its address.
void keepPicture(const Store &store, QJsonObject &company, const QString &upload) {
    // Empty parts are kept by split(), so two spaces between the data and the extension make three
    // parts and the upload is refused below.
    const QStringList parts = upload.split(u' ');
    // value(1) gives an empty string when there is no second part, which lets this line stand
    // before the count is checked.
    const QString extension = parts.value(1).toLower();
    if (parts.size() != 2)
        throw Refusal::badInput(QStringLiteral("photo is not a picture upload."));
    // The limit and the "2 MB" in the message are separate; a new pictureLimit needs a new text.
    const QByteArray bytes =
        UploadedFile::decoded(parts.first(), "photo", UploadedFile::pictureLimit,
                              QStringLiteral("The picture is larger than 2 MB."));
    if (!UploadedFile::isPicture(bytes, extension))
        throw Refusal::badInput(QStringLiteral("The file is not a PNG, JPEG or WEBP picture."));
    UploadedFile::refuseTooManyPixels(bytes);
    // A missing photoNumber reads as 0, so the first picture gets number 1. Every later upload
    // adds one, which gives the new picture a new address and makes the old address answer "not
    // found".
    const qint64 number = company.value(QLatin1String("photoNumber")).toInteger() + 1;
    Q_UNUSED(store);
    company.insert(QStringLiteral("photoNumber"), number);
    // JSON has no binary type, so the bytes are kept as base64 text; the picture route decodes
    // them again and derives the content type from photoType.
    company.insert(QStringLiteral("photoData"), QString::fromLatin1(bytes.toBase64()));
    company.insert(QStringLiteral("photoType"), extension);
    // Must stay in step with the "/companypictures/{id}" route, which compares the number in the
    // path with photoNumber. Only the caller's copy of the company changes here; it is kept once
    // the caller hands it to setCompany().
    company.insert(QStringLiteral("photo"),
                   QStringLiteral("/api/v1/companypictures/%1").arg(number));
}

// The grants of "usersNewWarehouses": every user and warehouse must exist.
QList<QJsonObject> grantedUsers(const Store &store, const Fields &body) {
    // Collects the changed users without writing any, so a refusal at the third grant leaves the
    // first two users as they were. The update route writes them at its end.
    QList<QJsonObject> users;
    for (const Fields &grant : body.objects("usersNewWarehouses")) {
        auto user = store.findUser(grant.filledText("userId"));
        if (!user)
            throw Refusal::notFound(
                QStringLiteral("There is no user %1.").arg(grant.text("userId")));
        // Starts empty because a grant replaces the user's whole list instead of adding to it: a
        // user with 1 and 2 who is granted 2, 3 and 3 ends with 2 and 3, and an empty grant takes
        // every warehouse away.
        QJsonArray ids;
        for (const QJsonValue &id : grant.list("warehousesIds")) {
            // The type is tested first because toInteger() would turn a text into 0; an id sent as
            // "3" in quotes is therefore refused.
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

// Needs all three: integration on, facturacionElectronicaEcuador off and a web service address in
// "wsip". Missing values read as false or empty, so a company without these settings is not in
// this mode.
bool isErpMode(const QJsonObject &company) {
    return company.value(QLatin1String("integration")).toBool() &&
           !company.value(QLatin1String("facturacionElectronicaEcuador")).toBool() &&
           !company.value(QLatin1String("wsip")).toString().isEmpty();
}
} // namespace

// Registers the handlers, which run later, after this function has returned; that is why each
// captures `r` by value and not by reference. A handler answers with a Reply or ends the request
// by throwing a Refusal.
void addCompanyRoutes(Resources r) {
    // Every user signs in to the company's record; only those who keep the
    // users or the company see the other users in it.
    r.api.get("/companies/get", Access::SignedIn, [r](const Call &call) {
        const Records records(r.store);
        const bool everyone = Rights::holdsAny(call.granted(), usersKeepers);
        QJsonArray choices;
        for (const QJsonObject &user : r.store.rows(QStringLiteral("users"))) {
            // Without one of the keepers' pages the list holds at most the caller's own entry, in
            // the same shape as the full one.
            if (!everyone && user.value(QLatin1String("id")).toString() != call.userId())
                continue;
            const QJsonArray chosen = user.value(QLatin1String("warehouseIds")).toArray();
            QJsonArray selected;
            QJsonArray codes;
            // Walks the warehouses and not the chosen ids, so an id whose warehouse is gone drops
            // out and the order is the table's: choices 3 and 1 come out as 1 and 3.
            for (const QJsonObject &warehouse : r.store.rows(QStringLiteral("warehouses"))) {
                if (chosen.contains(warehouse.value(QLatin1String("id")))) {
                    // Appended together, so that the same index in both arrays means the same
                    // warehouse.
                    selected.append(records.warehouse(warehouse));
                    codes.append(warehouse.value(QLatin1String("code")));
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
    });

    // Only the fields sent change; each is checked before anything is kept.
    r.api.post("/companies/update", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        checkContact(body);
        // All changes go into this local copy, and setCompany() runs only after the last check.
        // Keep new checks above that call, or a refused request would leave the company half
        // changed.
        QJsonObject company = r.store.company();
        for (const auto &[key, length] : editableTexts) {
            if (!body.has(key))
                continue;
            // A field that was sent empty clears the stored text, except for the password below.
            const QString text = limited(body, key, length);
            // The program never reads the password back, so it sends it empty
            // when no new one was typed: the stored one stays.
            if (text.isEmpty() && qstrcmp(key, "wsPassword") == 0)
                continue;
            company.insert(QLatin1String(key), text);
        }
        // checkContact() has already tested their length and form, so they are copied as they
        // came.
        for (const char *key : {"email", "phone"}) {
            if (body.has(key))
                company.insert(QLatin1String(key), body.text(key));
        }
        for (const char *key : editableFlags) {
            if (body.has(key))
                company.insert(QLatin1String(key), body.flag(key, false));
        }
        // An empty photo means no new picture; the present one stays with its number.
        if (const auto photo = body.optionalUpload("photo"); photo && !photo->isEmpty())
            keepPicture(r.store, company, *photo);
        // Resolved before the company is stored, so that an unknown user or warehouse refuses the
        // whole update.
        const QList<QJsonObject> granted =
            body.has("usersNewWarehouses") ? grantedUsers(r.store, body) : QList<QJsonObject>();
        r.store.setCompany(company);
        for (const QJsonObject &user : granted)
            r.store.replace(QStringLiteral("users"), user);
        return Reply::done();
    });

    // The certificate the tax authority's documents are signed with: a .p12
    // file (a DER sequence) sent as "<base64> <extension>". The server keeps
    // its name, password and expiry date; without a password the stored one stays.
    r.api.post("/companies/uploadDigitalSignature", Access::SignedIn, [r](const Call &call) {
        const Fields body = call.fields();
        // The length is checked before trimming, so spaces around the name count towards the 250.
        const QString name = limited(body, "electronicSignatureName", 250).trimmed();
        if (name.isEmpty())
            throw Refusal::badInput(QStringLiteral("The signature needs its file name."));
        const QStringList parts = body.upload("electronicSignatureFile").split(u' ');
        // The extension is compared in lower case, so "P12" is accepted as well.
        if (parts.size() != 2 || parts.at(1).toLower() != QLatin1String("p12"))
            throw Refusal::badInput(QStringLiteral("The signature must be a .p12 file."));
        const QByteArray certificate =
            UploadedFile::decoded(parts.first(), "electronicSignatureFile", certificateLimit,
                                  QStringLiteral("The signature file is larger than 64 kB."));
        // 0x30 is the DER tag of a sequence, with which a PKCS #12 file begins. The size comes
        // first because at(0) needs a byte to read. The bytes serve this check only and are not
        // put into the company's record.
        if (certificate.size() < 2 || certificate.at(0) != '\x30')
            throw Refusal::badInput(QStringLiteral("The file is not a PKCS #12 certificate."));
        QJsonObject company = r.store.company();
        company.insert(QStringLiteral("electronicSignatureName"), name);
        if (body.has("electronicSignaturePassword")) {
            const QString password = limited(body, "electronicSignaturePassword", 30);
            if (!password.isEmpty())
                company.insert(QStringLiteral("electronicSignaturePassword"), password);
        }
        if (const auto expiry = body.optionalText("electronicSignatureExpDate")) {
            // Parsed only to see that it is a date; the text is stored as it was sent.
            const QDateTime day = QDateTime::fromString(*expiry, Qt::ISODate);
            if (!day.isValid())
                throw Refusal::badInput(
                    QStringLiteral("electronicSignatureExpDate is not a date."));
            company.insert(QStringLiteral("electronicSignatureExpDate"), *expiry);
        } else {
            // Unlike the password, a date that was not sent is reset, so that the previous
            // certificate's expiry does not stay with the new name.
            company.insert(QStringLiteral("electronicSignatureExpDate"), QJsonValue::Null);
        }
        r.store.setCompany(company);
        return Reply::done();
    });

    // Deletes the documents, their payments and the drawers; the catalogue,
    // the clients and the users stay.
    r.api.get("/companies/clearTransactions", Access::SignedIn, [r](const Call &) {
        // A new table of documents is emptied only once it is named in transactionTables.
        for (const char *table : transactionTables)
            r.store.removeAll(QLatin1String(table));
        return Reply::done();
    });

    // Fetched without a token, as the client loads pictures.
    r.api.get("/companypictures/{id}", Access::Anonymous, [r](const Call &call) {
        const QJsonObject company = r.store.company();
        // Just the latest picture is kept: with photoNumber at 5, a request for 4 is refused.
        if (company.value(QLatin1String("photoNumber")).toInteger() != call.pathId())
            throw Refusal::notFound(QStringLiteral("There is no such picture."));
        return Reply{
            200,
            QByteArray::fromBase64(company.value(QLatin1String("photoData")).toString().toLatin1()),
            UploadedFile::contentType(company.value(QLatin1String("photoType")).toString())
                .toLatin1()};
    });

    // This server reaches no ERP: with one configured, a pull finds nothing new.
    for (const char *pull : {"/clients/KELOClients", "/products/KELOProducts"}) {
        r.api.get(pull, Access::SignedIn, [r](const Call &) {
            // The mode is read at each request, so a changed "wsip" counts from the next pull
            // without a restart.
            if (!isErpMode(r.store.company()))
                throw Refusal(406, QStringLiteral("The company has no ERP web service."));
            return Reply::done();
        });
    }

    // The company code identifies the shop; an unknown one answers 500, which
    // the client reads as "company not found".
    r.api.post("/companies/updateApiUrl", Access::Anonymous, [r](const Call &call) {
        const Fields body = call.fields();
        const QString code = body.filledText("companyCode", 60);
        const QString address = body.filledText("apiUrl", Limits::Length::address);
        const QUrl url(address, QUrl::StrictMode);
        // The host is checked apart from isValid(), because "shop:8080" parses as the scheme
        // "shop" with no host. QUrl lowers the scheme, so "HTTP" passes too.
        if (!url.isValid() || url.host().isEmpty() ||
            (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
            throw Refusal::badInput(QStringLiteral("\"apiUrl\" must be an http or https address."));
        // Compared exactly, case included, and only after the address has passed, so a malformed
        // address gets the bad input answer whatever the code.
        if (code != r.store.company().value(QLatin1String("companyCode")).toString())
            throw Refusal(500, QStringLiteral("There is no company %1.").arg(code));
        QJsonObject company = r.store.company();
        company.insert(QStringLiteral("apiUrl"), address);
        r.store.setCompany(company);
        return Reply::done();
    });

    // Families and warehouses live in tables of their own and are reshaped by asParameter() under
    // a type name; the other lists come from the parameters table. The reply's keys differ from
    // some stored types: "goods" holds "good", "unitMeasurement" holds "unit_measurement".
    r.api.get("/parameters", Access::SignedIn, [r](const Call &) {
        const Records records(r.store);
        return Reply::json(QJsonObject{
            {QStringLiteral("families"), records.all(QStringLiteral("families"),
                                                     [&](const QJsonObject &row) {
                                                         return records.asParameter(
                                                             row, QStringLiteral("family"));
                                                     })},
            {QStringLiteral("goods"), parametersOfType(r.store, QStringLiteral("good"))},
            {QStringLiteral("warehouses"), records.all(QStringLiteral("warehouses"),
                                                       [&](const QJsonObject &row) {
                                                           return records.asParameter(
                                                               row, QStringLiteral("warehouse"));
                                                       })},
            {QStringLiteral("tax"), parametersOfType(r.store, QStringLiteral("tax"))},
            {QStringLiteral("brand"), parametersOfType(r.store, QStringLiteral("brand"))},
            {QStringLiteral("unitMeasurement"),
             parametersOfType(r.store, QStringLiteral("unit_measurement"))},
        });
    });

    // Lists parameters of all types together. The rows are shaped before they reach
    // ListPage::answer(), and the path given there repeats this route behind its "/api/v1" prefix,
    // so a renamed route needs both changed.
    r.api.get("/parameters/search", Access::SignedIn, [r](const Call &call) {
        const Records records(r.store);
        const auto rows =
            ListPage::built(r.store.rows(parametersTable),
                            [&](const QJsonObject &row) { return records.parameter(row); });
        return Reply::json(ListPage::answer(
            QStringLiteral("parameters"), rows, ListQuery::read(call.query()),
            QStringLiteral("/api/v1/parameters/search"),
            {QStringLiteral("code"), QStringLiteral("name"), QStringLiteral("type")}));
    });

    // The labels of the two seller pickers.
    r.api.get("/parameters/Sellers", Access::SignedIn, [r](const Call &) {
        // One flat array, with the "seller_1" labels ahead of the "seller_2" ones.
        QJsonArray labels = parametersOfType(r.store, QStringLiteral("seller_1"));
        for (const QJsonValue &label : parametersOfType(r.store, QStringLiteral("seller_2")))
            labels.append(label);
        return Reply::json(labels);
    });

    r.api.get("/parameters/CreditCards", Access::SignedIn, [r](const Call &) {
        return Reply::json(parametersOfType(r.store, QStringLiteral("credit_card")));
    });

    // "OK" when the user may take orders: the user needs an order number.
    r.api.get("/parameters/CheckOrderInvoiceNumber", Access::SignedIn, [r](const Call &call) {
        const auto user = r.store.findUser(call.userId());
        // A user id without a row gets the same 406. The number must be stored as text: toString()
        // gives an empty string for a JSON number, which would be refused here.
        if (!user || user->value(QLatin1String("orderNumber")).toString().isEmpty())
            throw Refusal(406, QStringLiteral("Your user has no order numbering; an administrator "
                                              "sets it in the user settings."));
        return Reply::json(QStringLiteral("OK"));
    });
}
