#pragma once

#include "ui/statistics/panel_box.h"

#include <QList>
#include <QPixmap>

class QGridLayout;
class QLabel;

namespace statistics {

// A panel of four figures, each its value in large type, a picture, its
// label (at most two lines) and, where it has one, a note. A desktop-wide window shows them in one
// row separated by vertical dividers; a narrower one in two rows of two, with a divider between the
// rows.
class FigurePanel : public PanelBox {
    Q_OBJECT
public:
    struct Figure {
        QString value;     // already formatted
        QPixmap picture;   // drawn centred
        QString labelKey;  // a translation key
        QString note = {}; // a line under the label, in red; none when empty
    };

    FigurePanel(const QString &titleKey, const QList<Figure> &figures, QWidget *parent = nullptr);

    // The value shown by each figure, in order.
    QStringList values() const;
    QStringList labels() const;
    // The note under each figure, in order; empty for none.
    QStringList notes() const;
    // Whether the figures stand in one row.
    bool inOneRow() const { return _oneRow; }

private:
    void arrange();

    QList<QWidget *> _figures;
    QList<QFrame *> _dividers;
    QGridLayout *_grid;
    bool _oneRow = false;
    bool _arranged = false;
};

} // namespace statistics
