// The company's users as the administrator keeps them (who may sign in, their
// data) and each user's own profile with its picture.
#include "resources/users/users_routes.h"

#include "contract/api_operations.h"
#include "contract/users/users_api.h"
#include "http/refusal.h"
#include "http/rights.h"
#include "http/sessions.h"
#include "http/uploaded_file.h"
#include "resources/shared/records.h"
#include "store/rows/user_row.h"
#include "store/store.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <tuple>

namespace {
const QString usersTable = QStringLiteral("users");
const QString ownProfile = QStringLiteral("/settings/user");
const QString othersData = QStringLiteral("/settings/usersupdate");
const QString pictureTooLarge = QStringLiteral("The picture is larger than 2 MB.");

// The user named by `userName`, when the caller may change that user: the
// own profile needs its page, anyone else's the users' data page.
QJsonObject changeableUser(const Store &store, const Call &call, const QString &userName) {
    std::optional<UserRow> found;
    for (const UserRow user : store.rows(usersTable)) {
        if (user.userName() == userName)
            found = user;
    }
    if (!found)
        throw Refusal::notFound(QStringLiteral("There is no user %1.").arg(userName));
    const bool own = found->userId() == call.userId();
    if (!Rights::holdsAny(call.granted(), {own ? ownProfile : othersData}))
        throw Refusal(403, QStringLiteral("Your role does not let you change this user."));
    return found->json();
}

// A document number: digits, and the dashes of the stored ones.
void refuseOtherThanDigits(const QString &number, const char *key) {
    static const QRegularExpression allowed(QStringLiteral("^[0-9-]*$"));
    if (!allowed.match(number).hasMatch())
        throw Refusal::badInput(QStringLiteral("%1 takes digits only.").arg(QLatin1String(key)));
}

// A document number without its running digits: "001-002-" of "001-002-000000041".
QString prefixOf(QString number) {
    static const QRegularExpression running(QStringLiteral("\\d+$"));
    return number.remove(running);
}
} // namespace

namespace users {

// "emailConfirmed" of this list tells whether the user may sign in.
Reply activation(const Resources &r, const Call &call) {
    const Records records(r.store);
    QJsonArray users;
    for (const UserRow stored : r.store.rows(usersTable)) {
        QJsonObject user = Records::addressed(records.user(stored), call.origin());
        user.insert(QStringLiteral("emailConfirmed"), stored.isAuthorized());
        users.append(user);
    }
    return Reply::json(QJsonObject{{QStringLiteral("companyUsers"), users}});
}

void authorize(const Resources &r, const Call &, const UserActivationRequest &request) {
    auto user = r.store.findUser(request.userId);
    if (!user)
        throw Refusal::notFound(QStringLiteral("There is no such user."));
    user->insert(QStringLiteral("authorized"), request.isAuthorized);
    r.store.replace(usersTable, *user);
    if (!request.isAuthorized)
        r.sessions.endUser(UserRow(*user).userId());
}

// The user's name, workstation, numbers, address, printer and flags; the
// e-mail, the user name and the company stay as they are.
void update(const Resources &r, const Call &call, const UpdateUserRequest &request) {
    QJsonObject user = changeableUser(r.store, call, request.username);
    const QString name = request.name.trimmed();
    if (name.isEmpty())
        throw Refusal::badInput(QStringLiteral("A user needs a name."));
    user.insert(QStringLiteral("name"), name);
    user.insert(QStringLiteral("workstation"), request.workstation);
    // A document number's prefix names the establishment and emission point
    // the user's documents are numbered under: only who keeps the users'
    // data sets it, never a cashier for their own next invoice.
    const bool setsNumbers = Rights::holdsAny(call.granted(), {othersData});
    for (const auto &[sent, number, kept] :
         {std::tuple{"OrderNumber", request.orderNumber, "orderNumber"},
          std::tuple{"InvoiceNumber", request.invoiceNumber, "invoiceNumber"},
          std::tuple{"CreditNoteNumber", request.creditNoteNumber, "creditNoteNumber"}}) {
        refuseOtherThanDigits(number, sent);
        if (setsNumbers) {
            user.insert(QLatin1String(kept), number);
            continue;
        }
        // The running part moves with each document: a form opened before
        // the last one sends it older, and the stored one stays.
        if (prefixOf(number) != prefixOf(user.value(QLatin1String(kept)).toString()) ||
            number.isEmpty() != user.value(QLatin1String(kept)).toString().isEmpty())
            throw Refusal(
                403,
                QStringLiteral("Your role does not let you change %1.").arg(QLatin1String(sent)));
    }
    user.insert(QStringLiteral("emissionPointAddress"), request.emissionPointAddress);
    user.insert(QStringLiteral("printerName"), Records::orNull(request.printerName));
    user.insert(QStringLiteral("autoPrint"), request.autoPrint);
    user.insert(QStringLiteral("restaurantMode"), request.restaurantMode);
    user.insert(QStringLiteral("disableAutoDocsView"), request.disableAutoDocsView);
    r.store.replace(usersTable, user);
}

void updatePhoto(const Resources &r, const Call &call, const UpdateUserPhotoRequest &request) {
    QJsonObject user = changeableUser(r.store, call, request.userName);
    const QString extension = request.fileExtension.toLower();
    const QByteArray decoded = UploadedFile::decoded(request.base64File, "base64File",
                                                     UploadedFile::pictureLimit, pictureTooLarge);
    if (!UploadedFile::isPicture(decoded, extension))
        throw Refusal::badInput(QStringLiteral("The file is not a PNG, JPEG or WEBP picture."));
    UploadedFile::refuseTooManyPixels(decoded);
    qint64 number = 0;
    for (const UserRow other : r.store.rows(usersTable))
        number = qMax(number, other.photoNumber());
    ++number;
    user.insert(QStringLiteral("photoNumber"), number);
    user.insert(QStringLiteral("photoData"), QString::fromLatin1(decoded.toBase64()));
    user.insert(QStringLiteral("photoType"), extension);
    user.insert(QStringLiteral("photo"), QStringLiteral("/api/v1/userpictures/%1").arg(number));
    r.store.replace(usersTable, user);
}

// Fetched without a token, as the client loads pictures.
Reply picture(const Resources &r, const Call &call) {
    for (const UserRow user : r.store.rows(usersTable)) {
        if (user.photoNumber() == call.pathId())
            return Reply::bytes(QByteArray::fromBase64(user.photoData().toLatin1()),
                                UploadedFile::contentType(user.photoType()).toLatin1());
    }
    throw Refusal::notFound(QStringLiteral("There is no such picture."));
}

} // namespace users

void addUsersRoutes(Routes &routes) {
    routes.add(api("GET /authentication/UsersActivation"), users::activation);
    routes.add(UsersApi::authorize, users::authorize);
    routes.add(UsersApi::update, users::update);
    routes.add(UsersApi::updatePhoto, users::updatePhoto);
    routes.add(api("GET /userpictures/{id}"), users::picture);
}
