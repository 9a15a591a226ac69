#pragma once

#include <QJsonValue>
#include <QString>
#include <QTreeWidget>

#include <functional>
#include <optional>

// A JSON value as a tree that opens branch by branch: an object's members and
// an array's items are rows under it ("key: value" for a plain value, the key
// and the count of its entries for a nested one). Starts with the top level
// shown and every branch closed. Keys may be shown by a name of their own.
class JsonTree : public QTreeWidget {
    Q_OBJECT
public:
    // How a member's key is shown: its name in the user's language, or the
    // key as sent.
    using KeyName = std::function<QString(const QString &key)>;

    explicit JsonTree(const QJsonValue &value, QWidget *parent = nullptr)
        : JsonTree(value, {}, parent) {}
    JsonTree(const QJsonValue &value, KeyName keyName, QWidget *parent = nullptr);

    // The value of a JSON text (an object, an array or a single plain value);
    // none when the text is not JSON.
    static std::optional<QJsonValue> decode(const QString &text);

    // The rows' texts, depth first, each indented by two blanks per level.
    QStringList rowTexts() const;

    QSize sizeHint() const override;
};
