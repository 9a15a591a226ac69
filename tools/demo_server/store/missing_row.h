#pragma once

#include <QString>

#include <stdexcept>

// A row asked for by its identifier that its table does not hold. The store
// throws it; whoever called the store tells it as "not found", with `message`.
class MissingRow : public std::runtime_error {
public:
    MissingRow(const QString &table, const QString &id)
        : MissingRow(QStringLiteral("Nothing in %1 has the id %2.").arg(table, id)) {}

    QString message;

private:
    explicit MissingRow(const QString &message)
        : std::runtime_error(message.toStdString())
        , message(message) {}
};
