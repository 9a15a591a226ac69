#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class FlowLayout;
class QCheckBox;
#include <QPushButton>

// A field that chooses several entries of a list: a button that opens a
// dialog of tick boxes with "Accept" and "Cancel", and the chosen entries as
// chips under it. The entries are keys, shown through the translation lookup.
// The dialog works on a copy: "Accept" makes its ticks the choice (and calls
// the accept handler); "Cancel" or a click outside leaves the choice as it was.
class MultiSelectField : public QWidget {
    Q_OBJECT
public:
    // `titleKey` is both the button's text and the dialog's title.
    explicit MultiSelectField(const QString &titleKey, QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    // Items whose texts are data (names), shown as they stand: `labels` holds
    // one text per item; the choice is still made of the items.
    void setItems(const QStringList &items, const QStringList &labels);
    void setChosen(const QStringList &chosen);
    // The chosen entries, in the order of the items.
    const QStringList &chosen() const { return _chosen; }
    // Whether the button opens the dialog; a locked field still shows its chips.
    void setEditable(bool editable);
    void setOnAccept(std::function<void(const QStringList &chosen)> onAccept) {
        _onAccept = std::move(onAccept);
    }

    QPushButton *button() const { return _button; }
    // The chips' texts, as shown.
    QStringList chipTexts() const;
    // The open dialog's tick boxes (none while it is closed), and its buttons.
    QList<QCheckBox *> ticks() const;
    QPushButton *acceptButton() const { return _accept; }
    QPushButton *cancelButton() const { return _cancelButton; }

    void open();

private:
    void showChips();
    QString labelOf(const QString &item) const;

    QString _titleKey;
    QStringList _items;
    QStringList _labels; // empty: the items are translation keys
    QStringList _chosen;
    QPushButton *_button;
    QWidget *_chips;
    FlowLayout *_flow;
    QPointer<QWidget> _dialogBody;
    QPointer<QPushButton> _accept;
    QPointer<QPushButton> _cancelButton;
    std::function<void(const QStringList &)> _onAccept;
};
