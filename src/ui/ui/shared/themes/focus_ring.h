#pragma once

#include <QPointer>
#include <QWidget>

// The ring that shows which control has the keyboard focus: buttons (plain,
// flat and icon buttons), check boxes, tables, the rail's items and picture
// tiles. Fields show the focus in their own border (the theme's style sheet);
// the ring does for the rest what a style sheet cannot, as many buttons carry
// a style sheet of their own that would override a focus rule. It is drawn
// just inside the control's edge, over the control's own ground there: in the
// theme's focus colour where that stands out from it by 3:1, else in the
// control's label colour or the text on the primary colour, whichever stands
// out most. A focus given by a click shows no ring: the user sees where they
// clicked.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int thickness = 2;

    // Follows the focus in the whole application; once is enough.
    static void install();
    // The ring now shown, if any (for tests).
    static FocusRing *shown();

    // The ring's colour on `control`, judged on the ground it shows.
    static QColor colourFor(QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Tracker;
    static Tracker *_tracker;
    explicit FocusRing(QWidget *control);
    void follow();

    QColor _colour;
    int _radius = 5;
};
