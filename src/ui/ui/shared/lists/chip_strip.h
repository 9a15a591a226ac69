#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QPushButton;
class QScrollArea;

// A row of chips that browse a list by one value (the products by family),
// 40 logical pixels high, scrolling sideways with a visible scroll bar when
// the chips are wider than the page. The chip whose name is the selected one
// shows in the primary colour, the others grey; when the row is first shown it
// scrolls so that the selected chip starts the visible part. A press on a chip
// hands its index to the strip's callback. Names are shown as plain text.
class ChipStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 40;

    explicit ChipStrip(QWidget *parent = nullptr);

    // Replaces the chips; `selected` names the chip to mark (none when no chip
    // has that name).
    void setChips(const QStringList &names, const QString &selected,
                  std::function<void(int index)> onPressed);

    QList<QPushButton *> chips() const { return _chips; }
    // The index of the marked chip, -1 when none is.
    int selectedIndex() const { return _selected; }
    QScrollArea *scrollArea() const { return _scroll; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scrollToSelected();

    QScrollArea *_scroll;
    QWidget *_row;
    QHBoxLayout *_layout;
    QList<QPushButton *> _chips;
    int _selected = -1;
    bool _scrolled = false;
};
