/*
 * Turns a JSON value into the rows of a tree widget and reads JSON text into such a value. The
 * constructor hands the value to addChildren(), which calls addEntry() for each member or item;
 * addEntry() calls back for nested values, so the whole tree is built at once, as deep as the JSON
 * is nested.
 */
#include "ui/shared/dialogs/json_tree.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace {
constexpr int preferredHeight = 260;

QString plainText(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // At most 15 significant digits: 0.1 stays "0.1" and 42 has no decimal point, while a
        // whole number of 16 digits is rounded and shown with an exponent.
        return QString::number(value.toDouble(), 'g', 15);
    case QJsonValue::Null:
        return QStringLiteral("null");
    default:
        // Reached by an undefined value; objects and arrays are handled in addEntry() before this
        // is called.
        return {};
    }
}

void addEntry(QTreeWidgetItem *parent, QTreeWidget *tree, const QString &key,
              const QJsonValue &value, const JsonTree::KeyName &keyName);

void addChildren(QTreeWidgetItem *parent, QTreeWidget *tree, const QJsonValue &value,
                 const JsonTree::KeyName &keyName) {
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // QJsonObject keeps its members sorted by key, so the rows follow that order and not the
        // order in the text.
        for (auto it = object.begin(); it != object.end(); ++it)
            addEntry(parent, tree, keyName ? keyName(it.key()) : it.key(), it.value(), keyName);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            addEntry(parent, tree, QStringLiteral("[%1]").arg(i), array.at(i), keyName);
    }
}

void addEntry(QTreeWidgetItem *parent, QTreeWidget *tree, const QString &key,
              const QJsonValue &value, const JsonTree::KeyName &keyName) {
    // A null parent means a row at the top level, which has to be made on the tree itself.
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    if (value.isObject() || value.isArray()) {
        const qsizetype count = value.isObject() ? value.toObject().size() : value.toArray().size();
        const QString brackets = value.isObject() ? QStringLiteral("{%1}") : QStringLiteral("[%1]");
        // A key "tags" with three items reads "tags [3]", an object with two members "tags {2}".
        item->setText(0, key + QLatin1Char(' ') + brackets.arg(count));
        addChildren(item, tree, value, keyName);
    } else {
        // The constructor passes an empty key for a lone plain value, which then stands without a
        // colon.
        item->setText(0, key.isEmpty() ? plainText(value)
                                       : key + QStringLiteral(": ") + plainText(value));
    }
    item->setToolTip(0, item->text(0));
}
} // namespace

JsonTree::JsonTree(const QJsonValue &value, KeyName keyName, QWidget *parent)
    : QTreeWidget(parent) {
    setObjectName(QStringLiteral("jsonTree"));
    setHeaderHidden(true);
    setColumnCount(1);
    setAnimated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    // A long value ends in an ellipsis; its row's tooltip holds all of it.
    header()->setStretchLastSection(true);
    // The outermost object or array gets no row of its own; its entries are the top level.
    if (value.isObject() || value.isArray())
        addChildren(nullptr, this, value, keyName);
    else
        addEntry(nullptr, this, QString(), value, keyName);
}

std::optional<QJsonValue> JsonTree::decode(const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error == QJsonParseError::NoError) {
        if (document.isObject())
            return QJsonValue(document.object());
        return QJsonValue(document.array());
    }
    // A single plain value ("a text", 42, true) is JSON too; the document form
    // takes only objects and arrays.
    const QJsonDocument wrapped =
        QJsonDocument::fromJson(QByteArrayLiteral("[") + utf8 + QByteArrayLiteral("]"), &error);
    // The brackets would also let "1, 2" through as two items, and blank text as none, so exactly
    // one item is required.
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        return std::nullopt;
    return wrapped.array().first();
}

QStringList JsonTree::rowTexts() const {
    QStringList rows;
    const std::function<void(const QTreeWidgetItem *, int)> walk = [&](const QTreeWidgetItem *item,
                                                                       int depth) {
        rows << QString(depth * 2, QLatin1Char(' ')) + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        walk(topLevelItem(i), 0);
    return rows;
}

QSize JsonTree::sizeHint() const {
    return {QTreeWidget::sizeHint().width(), preferredHeight};
}
