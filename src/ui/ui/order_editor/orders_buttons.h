#pragma once

#include <QWidget>

class OrderEditor;
class QPushButton;

namespace order_editor {

// "Clear" and "Save" of an editor ("Pay" on the invoice's). "Save" is disabled
// while the editor cannot save (a save under way, the document written), so a
// double press writes one document.
class OrdersButtons : public QWidget {
    Q_OBJECT
public:
    explicit OrdersButtons(OrderEditor *editor, QWidget *parent = nullptr)
        : OrdersButtons(editor, QStringLiteral("Save"), parent) {}
    // `saveKey`: the translation key of the save button's caption.
    OrdersButtons(OrderEditor *editor, const QString &saveKey, QWidget *parent = nullptr);

    QPushButton *clearButton() const { return _clear; }
    QPushButton *saveButton() const { return _save; }

private:
    OrderEditor *_editor;
    QPushButton *_clear;
    QPushButton *_save;
};

} // namespace order_editor
