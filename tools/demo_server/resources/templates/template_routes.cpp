// The company's document templates: the list, a new template (an HTML file
// sent as base64 text with its extension), the default switch and the
// deletion. A template is read when it is uploaded (DocumentTemplate): one
// that does not read is refused with the line and the name at fault. The
// preview of a template is a printed document (print_routes).
#include "resources/templates/template_routes.h"

#include "contract/templates/templates_api.h"
#include "http/api_server.h"
#include "http/refusal.h"
#include "reports/document_template.h"
#include "reports/template_pdf.h"
#include "resources/shared/list_page.h"
#include "store/rows/template_row.h"
#include "store/store.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJsonDocument>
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

QString documentType(const QString &type) {
    if (type != QLatin1String("OR") && type != QLatin1String("IN") && type != QLatin1String("CN"))
        throw Refusal::badInput(QStringLiteral("\"type\" must be OR, IN or CN."));
    return type;
}

QString description(const QString &sent) {
    static const QRegularExpression allowed(QStringLiteral("^[a-zA-Z0-9_ ]+$"));
    const QString text = sent.trimmed();
    if (text.size() > descriptionLimit || !allowed.match(text).hasMatch())
        throw Refusal::badInput(QStringLiteral(
            "\"description\" takes at most 60 letters a to z, digits, \"_\" and blanks."));
    return text;
}

// The HTML file of "url": its base64 text, a blank and the extension "html".
QByteArray htmlFile(const QString &upload) {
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

// 422 with `problem`, a template's problem as a JSON record.
Refusal refusedWith(const QJsonObject &problem) {
    return Refusal::badInput(problem.value(QStringLiteral("message")).toString())
        .withJson(QJsonDocument(problem).toJson(QJsonDocument::Compact));
}

// One template of a type is the default one: the others of `chosen`'s type lose the flag.
void keepOneDefault(Store &store, const TemplateRow &chosen) {
    if (!chosen.byDefault())
        return;
    for (QJsonObject row : store.rows(table)) {
        const TemplateRow other = row;
        if (other.id() != chosen.id() && other.type() == chosen.type() && other.byDefault()) {
            row.insert(QStringLiteral("byDefault"), false);
            store.replace(table, row);
        }
    }
}

TemplatesPageModel search(const Resources &r, const Call &, const PageQuery &query) {
    return ListPage::answer<TemplatesPageModel>(
        ListPage::built(r.store.rows(table),
                        [](const QJsonObject &row) { return TemplateRow(row).model(); }),
        query, QStringLiteral("/api/v1/PrintTemplates/Search"),
        {QStringLiteral("description"), QStringLiteral("type")});
}

void create(const Resources &r, const Call &call, const CreateTemplateRequest &request) {
    const QString text = description(request.description);
    const QString type = documentType(request.type);
    const QByteArray html = htmlFile(request.url);
    // Read and laid out once on a sample, outside the transaction: a long
    // file holds up no write.
    const QVariant problem = call.outside(
        SlowWork::Printing,
        QStringLiteral("check ") +
            QString::fromLatin1(QCryptographicHash::hash(html, QCryptographicHash::Sha256).toHex()),
        [html] { return QVariant(problemOf(html)); });
    if (!problem.toJsonObject().isEmpty())
        throw refusedWith(problem.toJsonObject());
    const QJsonObject row =
        TemplateRow::of(r.store.nextId(table), StoredRow(r.store.company()).id(), text, type,
                        request.byDefault, html);
    r.store.add(table, row);
    keepOneDefault(r.store, row);
}

void update(const Resources &r, const Call &, const UpdateTemplateRequest &request) {
    QJsonObject row = r.store.row(table, request.id);
    // The switch of a template without a type sends the empty text.
    if (!request.type.isEmpty() && request.type != TemplateRow(row).type())
        throw Refusal::badInput(QStringLiteral("\"type\" is not the template's type."));
    row.insert(QStringLiteral("byDefault"), request.byDefault);
    r.store.replace(table, row);
    keepOneDefault(r.store, row);
}

void removeTemplate(const Resources &r, const Call &, const DeleteTemplateRequest &request) {
    r.store.row(table, request.id);
    r.store.remove(table, request.id);
}

} // namespace

namespace templates {

Refusal refused(const TemplateProblem &problem) {
    return refusedWith(problemJson(problem));
}

} // namespace templates

void addTemplatesRoutes(Routes &routes) {
    routes.add(TemplatesApi::print, templates::print);
    routes.add(TemplatesApi::search, search);
    routes.add(TemplatesApi::create, create);
    routes.add(TemplatesApi::update, update);
    routes.add(TemplatesApi::remove, removeTemplate);
}
