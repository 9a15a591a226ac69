#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QPushButton;

// The large buttons of the document pages (an editor's Clear and Save, a
// view's Edit and Print), side by side or one over the other. Each is drawn
// from the theme's button roles; a plain one may carry an icon in its text
// colour.
class ButtonRow : public QWidget {
    Q_OBJECT
public:
    struct Button {
        QString key;    // translation key of the caption
        QString name;   // object name
        QString role{}; // the theme's "neutral", "positive"...; empty: plain
        QString icon{}; // resource path, or none
        int height = 60;
        // Hidden, it keeps its place (the row does not close up).
        bool keepsPlace = false;
    };

    ButtonRow(Qt::Orientation orientation, const QList<Button> &buttons, QWidget *parent = nullptr);

    // One button of this look, outside a row.
    static QPushButton *make(const Button &button, QWidget *parent);

    QPushButton *button(int index) const { return _buttons.value(index); }

private:
    QList<QPushButton *> _buttons;
};
