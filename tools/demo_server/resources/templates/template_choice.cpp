#include "resources/templates/template_choice.h"

#include "store/store.h"
#include "store/stored_row.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {
const QString table = QStringLiteral("templates");

// The templates read lately, by their file's SHA-256: a print reads the
// stored file's nodes from here rather than reading the file again. Whatever
// the same bytes read as is the same, so nothing here goes stale.
class ReadTemplates {
public:
    DocumentTemplate of(const QByteArray &file) {
        const QByteArray key = QCryptographicHash::hash(file, QCryptographicHash::Sha256);
        {
            const QMutexLocker lock(&_mutex);
            if (const auto it = _read.constFind(key); it != _read.cend())
                return *it;
        }
        DocumentTemplate layout = DocumentTemplate::read(file);
        const QMutexLocker lock(&_mutex);
        // A shop has a handful of templates; a few more are kept than it has.
        if (_read.size() >= 32)
            _read.clear();
        _read.insert(key, layout);
        return layout;
    }

private:
    QMutex _mutex;
    QHash<QByteArray, DocumentTemplate> _read;
};

ChosenTemplate chosen(const QByteArray &file) {
    static ReadTemplates read;
    DocumentTemplate layout = read.of(file);
    const TemplatePaper paper = layout.paper();
    return {std::move(layout), paper};
}

// The roll templates of the shop, best first: those of `type`, then the
// default ones, then the newest.
std::optional<ChosenTemplate> bestRoll(const Store &store, const QString &type) {
    QList<std::pair<StoredRow, ChosenTemplate>> rolls;
    for (const QJsonObject &row : store.rows(table)) {
        try {
            ChosenTemplate one = TemplateChoice::stored(row);
            if (one.paper.isRoll())
                rolls.append({StoredRow(row), std::move(one)});
        } catch (const TemplateProblem &) {
            // A template stored before templates were checked: not a receipt.
        }
    }
    if (rolls.isEmpty())
        return std::nullopt;
    const auto rank = [&type](const StoredRow &row) {
        return std::tuple(row.text("type") == type, row.flag("byDefault"), row.id());
    };
    const auto best =
        std::max_element(rolls.cbegin(), rolls.cend(), [&](const auto &a, const auto &b) {
            return rank(a.first) < rank(b.first);
        });
    return best->second;
}
} // namespace

namespace TemplateChoice {

QByteArray sampleFile(const QString &name) {
    QFile file(QStringLiteral(":/templates/%1.html").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("a sample template is missing from the server");
    return file.readAll();
}

ChosenTemplate sample(const QString &type) {
    if (type == QLatin1String("IN"))
        return chosen(sampleFile(QStringLiteral("invoice_a4")));
    if (type == QLatin1String("CN"))
        return chosen(sampleFile(QStringLiteral("credit_note_a4")));
    return chosen(sampleFile(QStringLiteral("order_a4")));
}

ChosenTemplate receiptSample() {
    return chosen(sampleFile(QStringLiteral("receipt_80mm")));
}

ChosenTemplate stored(const QJsonObject &row) {
    return chosen(QByteArray::fromBase64(StoredRow(row).text("html").toLatin1()));
}

ChosenTemplate forDocument(const Store &store, const QString &type,
                           std::optional<qint64> templateId, std::optional<TemplatePaper> roll) {
    if (templateId)
        return stored(store.row(table, *templateId));
    if (roll) {
        ChosenTemplate receipt = bestRoll(store, type).value_or(receiptSample());
        receipt.paper = *roll;
        return receipt;
    }
    for (const QJsonObject &row : store.rows(table)) {
        const StoredRow one = row;
        if (one.text("type") != type || !one.flag("byDefault"))
            continue;
        try {
            return stored(row);
        } catch (const TemplateProblem &) {
            break; // stored before templates were checked: the sample prints it
        }
    }
    return sample(type);
}

} // namespace TemplateChoice
