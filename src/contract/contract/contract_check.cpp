#include "contract/contract_check.h"

namespace {
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// What travels, as the messages say it; the two kinds of page query are one
// to the server.
QString argumentText(ApiArgument argument) {
    switch (argument) {
    case ApiArgument::None:
        return QStringLiteral("nothing");
    case ApiArgument::Id:
        return QStringLiteral("an identifier in the path");
    case ApiArgument::Query:
    case ApiArgument::ListQuery:
        return QStringLiteral("a page query");
    case ApiArgument::Object:
        return QStringLiteral("a JSON object");
    case ApiArgument::List:
        return QStringLiteral("a JSON array");
    }
    return {};
}

QString listed(const QStringList &permissions) {
    return u'[' + permissions.join(QStringLiteral(", ")) + u']';
}

const ApiOperation *find(std::span<const ApiOperation> operations, ApiVerb verb,
                         std::string_view path) {
    for (const ApiOperation &operation : operations)
        if (operation.path == path && operation.verb == verb)
            return &operation;
    return nullptr;
}

QString mismatch(const ApiOperation &call, std::span<const ApiOperation> served,
                 const QHash<QString, QStringList> &rights) {
    const QString name = apiName(call);
    const ApiVerb otherVerb = call.verb == ApiVerb::Get ? ApiVerb::Post : ApiVerb::Get;
    const ApiOperation *route = find(served, call.verb, call.path);
    if (!route) {
        if (const ApiOperation *other = find(served, otherVerb, call.path))
            return QStringLiteral("%1: the server answers %2").arg(name, apiName(*other));
        return QStringLiteral("%1: the server has no such route").arg(name);
    }
    const QString sent = argumentText(call.argument);
    const QString read = argumentText(route->argument);
    if (sent != read)
        return QStringLiteral("%1: the client sends %2, the server reads %3").arg(name, sent, read);
    if (call.access != route->access)
        return call.access == ApiAccess::Anonymous
                   ? QStringLiteral("%1: the client calls it without a sign-in, the server "
                                    "wants one")
                         .arg(name)
                   : QStringLiteral("%1: the client signs in for it, the server wants no "
                                    "sign-in")
                         .arg(name);
    const auto rule = rights.constFind(name);
    if (call.access == ApiAccess::Anonymous) {
        if (rule != rights.constEnd())
            return QStringLiteral("%1: the server's rights have a rule for a route without a "
                                  "sign-in")
                .arg(name);
        return {};
    }
    if (rule == rights.constEnd())
        return QStringLiteral("%1: the server's rights have no rule for it").arg(name);
    const QStringList expected = apiRights(call);
    QStringList sortedExpected = expected;
    QStringList sortedRule = *rule;
    sortedExpected.sort();
    sortedRule.sort();
    if (sortedRule != sortedExpected)
        return QStringLiteral("%1: the client expects the rights %2, the server asks for %3")
            .arg(name, listed(expected), listed(*rule));
    return {};
}
} // namespace

QString apiName(const ApiOperation &operation) {
    return text(ApiOperation::verbText(operation.verb)) + u' ' + text(operation.path);
}

QStringList apiRights(const ApiOperation &operation) {
    return text(operation.rights).split(u' ', Qt::SkipEmptyParts);
}

QStringList contractMismatches(std::span<const ApiOperation> called,
                               std::span<const ApiOperation> served,
                               const QHash<QString, QStringList> &rights) {
    QStringList faults;
    for (const ApiOperation &call : called)
        if (QString fault = mismatch(call, served, rights); !fault.isEmpty())
            faults.append(std::move(fault));
    return faults;
}
