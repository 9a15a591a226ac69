#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class StoredDocument;

namespace document_view {

// The buttons of a stored document's view, across its column: "Print", which
// asks for the document and waits while it is being made, and optionally a
// button before it (the order's "Edit"), which leaves its place empty while
// it does not apply.
class DocumentButtons : public QWidget {
    Q_OBJECT
public:
    static constexpr int buttonHeight = 60;

    // The button before "Print": its text key, icon and object name, what a
    // press does and whether it applies to the document on show.
    struct Lead {
        QString key;
        QString icon;
        QString name;
        std::function<void(QWidget *context)> press;
        std::function<bool()> applies;
    };

    explicit DocumentButtons(StoredDocument *document, std::optional<Lead> lead = std::nullopt,
                             QWidget *parent = nullptr);

    // A plain button of the document views (ButtonRow's look), 60 high.
    static QPushButton *button(const QString &key, const QString &icon, const QString &name,
                               QWidget *parent);

    QPushButton *leadButton() const { return _lead; } // null without a lead
    QPushButton *printButton() const { return _print; }

private:
    void rebuild();

    StoredDocument *_document;
    std::function<bool()> _leadApplies;
    QPushButton *_lead = nullptr;
    QPushButton *_print;
};

} // namespace document_view
