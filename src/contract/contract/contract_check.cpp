/*
 * Compares the client's table of operations with the rows the server binds and the rights it asks
 * for, and turns each difference into one line of text. Table rows come first, checked for their
 * number of handlers and then their rights; served rows outside the table follow. Rows are matched
 * by address, rights by the name apiName builds.
 */
#include "contract/contract_check.h"

#include <algorithm>

namespace {
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

QString listed(const QStringList &permissions) {
    return u'[' + permissions.join(QStringLiteral(", ")) + u']';
}

// An empty result means no fault. An anonymous row must have no rule at all, not even an empty
// one; any other row must have one, even if it needs no permission.
QString rightsFault(const ApiOperation &row, const QHash<QString, QStringList> &rights) {
    const QString name = apiName(row);
    const auto rule = rights.constFind(name);
    if (row.access == ApiAccess::Anonymous) {
        if (rule != rights.constEnd())
            return QStringLiteral("%1: the server's rights have a rule for a route without a "
                                  "sign-in")
                .arg(name);
        return {};
    }
    if (rule == rights.constEnd())
        return QStringLiteral("%1: the server's rights have no rule for it").arg(name);
    const QStringList expected = apiRights(row);
    QStringList sortedExpected = expected;
    QStringList sortedRule = *rule;
    // Sorted copies make the order irrelevant, but a repeated permission still counts; the message
    // keeps both lists as they were written.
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
    // Skipping empty parts turns empty rights into an empty list, which equals an empty rule; a
    // list holding one empty string would not.
    return text(operation.rights).split(u' ', Qt::SkipEmptyParts);
}

QStringList contractMismatches(std::span<const ApiOperation *const> table,
                               std::span<const ApiOperation *const> served,
                               const QHash<QString, QStringList> &rights) {
    QStringList faults;
    for (const ApiOperation *row : table) {
        // Counts pointers, so an equal copy of a row at another address is no handler for it.
        // Rights are compared only when there is exactly one handler, which keeps it to one fault
        // per row.
        const auto handlers = std::count(served.begin(), served.end(), row);
        if (handlers == 0)
            faults.append(
                QStringLiteral("%1: the server has no handler for it").arg(apiName(*row)));
        else if (handlers > 1)
            faults.append(QStringLiteral("%1: the server has %2 handlers for it")
                              .arg(apiName(*row))
                              .arg(handlers));
        else if (QString fault = rightsFault(*row, rights); !fault.isEmpty())
            faults.append(std::move(fault));
    }
    for (const ApiOperation *route : served) {
        if (std::find(table.begin(), table.end(), route) == table.end())
            faults.append(QStringLiteral("%1: the server serves it, the table has no such row")
                              .arg(apiName(*route)));
    }
    return faults;
}
