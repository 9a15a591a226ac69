// The company's document templates: the list, a new template (an HTML file
// sent as base64 text with its extension), the default switch and the
// deletion. A template is read when it is uploaded (DocumentTemplate): one
// that does not read is refused with the line and the name at fault. The
// preview of a template is a printed document (print_routes).
#include "resources/templates/template_routes.h"
#include "http/api_server.h"
#include "http/fields.h"
#include "http/refusal.h"
#include "reports/document_template.h"
#include "reports/template_pdf.h"
#include "resources/shared/list_page.h"
#include "store/store.h"
#include "store/stored_row.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QRegularExpression>

namespace {

const QString table = QStringLiteral("templates");
constexpr qsizetype descriptionLimit = 60;
constexpr qsizetype fileLimit = 2 * 1024 * 1024;

QJsonObject problemJson(const TemplateProblem &problem) {
    return {{QStringLiteral("problem"), problem.kindName()},
            {QStringLiteral("name"), problem.name},
            {QStringLiteral("line"), problem.line},
            {QStringLiteral("message"), problem.message()}};
}

// What the list shows of a stored template: everything but the file itself.
QJsonObject shown(QJsonObject row) {
    row.remove(QStringLiteral("html"));
    return row;
}

QString documentType(const Fields &body) {
    const QString type = body.filledText("type");
    if (type != QLatin1String("OR") && type != QLatin1String("IN") && type != QLatin1String("CN"))
        throw Refusal::badInput(QStringLiteral("\"type\" must be OR, IN or CN."));
    return type;
}

QString description(const Fields &body) {
    static const QRegularExpression allowed(QStringLiteral("^[a-zA-Z0-9_ ]+$"));
    const QString text = body.filledText("description").trimmed();
    if (text.size() > descriptionLimit || !allowed.match(text).hasMatch())
        throw Refusal::badInput(QStringLiteral(
            "\"description\" takes at most 60 letters a to z, digits, \"_\" and blanks."));
    return text;
}

// The HTML file of "url": its base64 text, a blank and the extension "html".
QByteArray htmlFile(const Fields &body) {
    const QString upload = body.upload("url");
    const qsizetype blank = upload.lastIndexOf(u' ');
    if (blank < 0 || upload.mid(blank + 1).compare(QLatin1String("html"), Qt::CaseInsensitive) != 0)
        throw Refusal::badInput(QStringLiteral("The template must be an HTML file."));
    const auto decoded = QByteArray::fromBase64Encoding(upload.left(blank).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.trimmed().isEmpty())
        throw Refusal::badInput(QStringLiteral("The template file is empty or not base64 text."));
    if (decoded.decoded.size() > fileLimit)
        throw Refusal::badInput(QStringLiteral("The template file is larger than 2 MB."));
    return decoded.decoded;
}

// What is wrong with an uploaded template, as the refusal says it; nothing
// when it reads and lays a sample document out within the budget.
QJsonObject problemOf(const QByteArray &html) {
    try {
        const DocumentTemplate layout = DocumentTemplate::read(html);
        QDeadlineTimer deadline(DocumentTemplate::layoutBudget);
        const QByteArray pdf =
            TemplatePdf::render(layout.filled(DocumentTemplate::sampleValues()), layout.paper(),
                                QStringLiteral("check"), [&deadline] {
                                    return deadline.hasExpired() || ApiServer::stopping();
                                });
        if (ApiServer::stopping())
            throw Refusal(503, QStringLiteral("The server is stopping; send it again shortly."));
        if (pdf.isEmpty() || deadline.hasExpired())
            throw TemplateProblem(TemplateProblem::Kind::tooSlow, {}, 0);
        return {};
    } catch (const TemplateProblem &problem) {
        return problemJson(problem);
    }
}

// One template of a type is the default one: the others of `chosen`'s type lose the flag.
void keepOneDefault(Store &store, const StoredRow &chosen) {
    if (!chosen.flag("byDefault"))
        return;
    for (QJsonObject row : store.rows(table)) {
        const StoredRow other = row;
        if (other.value("id") != chosen.value("id") &&
            other.value("type") == chosen.value("type") && other.flag("byDefault")) {
            row.insert(QStringLiteral("byDefault"), false);
            store.replace(table, row);
        }
    }
}
} // namespace

namespace templates {

Reply search(const Resources &r, const Call &call) {
    return Reply::json(ListPage::answer(
        QStringLiteral("templates"), ListPage::built(r.store.rows(table), shown),
        PageQuery::read(call.query()), QStringLiteral("/api/v1/PrintTemplates/Search"),
        {QStringLiteral("description"), QStringLiteral("type")}));
}

Reply create(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    const QString text = description(body);
    const QString type = documentType(body);
    const bool byDefault = body.flag("byDefault", false);
    const QByteArray html = htmlFile(body);
    // Read and laid out once on a sample, outside the transaction: a long
    // file holds up no write.
    const QVariant problem = call.outside(
        SlowWork::Printing,
        QStringLiteral("check ") +
            QString::fromLatin1(QCryptographicHash::hash(html, QCryptographicHash::Sha256).toHex()),
        [html] { return QVariant(problemOf(html)); });
    if (!problem.toJsonObject().isEmpty()) {
        Reply reply = Reply::json(problem.toJsonObject());
        reply.status = 422;
        return reply;
    }
    const qint64 id = r.store.nextId(table);
    const QJsonObject row{{QStringLiteral("id"), id},
                          {QStringLiteral("companyId"), StoredRow(r.store.company()).id()},
                          {QStringLiteral("description"), text},
                          {QStringLiteral("type"), type},
                          {QStringLiteral("byDefault"), byDefault},
                          {QStringLiteral("url"), QStringLiteral("/templates/%1.html").arg(id)},
                          {QStringLiteral("html"), QString::fromLatin1(html.toBase64())}};
    r.store.add(table, row);
    keepOneDefault(r.store, row);
    return Reply::done();
}

Reply update(const Resources &r, const Call &call) {
    const Fields body = call.fields();
    QJsonObject row = r.store.row(table, body.integer("id"));
    // The switch of a template without a type sends the empty text.
    const QString type = body.optionalText("type").value_or(QString());
    if (!type.isEmpty() && type != StoredRow(row).text("type"))
        throw Refusal::badInput(QStringLiteral("\"type\" is not the template's type."));
    row.insert(QStringLiteral("byDefault"), body.flag("byDefault", false));
    r.store.replace(table, row);
    keepOneDefault(r.store, row);
    return Reply::done();
}

Reply refused(const TemplateProblem &problem) {
    Reply reply = Reply::json(problemJson(problem));
    reply.status = 422;
    return reply;
}

Reply remove(const Resources &r, const Call &call) {
    const qint64 id = call.fields().integer("id");
    r.store.row(table, id);
    r.store.remove(table, id);
    return Reply::done();
}

} // namespace templates

void addTemplatesRoutes(Routes &routes) {
    routes.add(api("POST /PrintTemplates/Template"), templates::print);
    routes.add(api("GET /PrintTemplates/Search"), templates::search);
    routes.add(api("POST /PrintTemplates/Create"), templates::create);
    routes.add(api("POST /PrintTemplates/Update"), templates::update);
    routes.add(api("POST /PrintTemplates/Delete"), templates::remove);
}
