#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class ViewOrderBloc;

namespace view_order {

// "Edit" and "Print" of the order view, side by side. "Edit" opens the order
// in the order edit page (whose route checks the grant) and is left out for a
// completed order, its place staying empty; "Print" asks for the order's
// document and waits while it is being made.
class OrderButtons : public QWidget {
    Q_OBJECT
public:
    static constexpr int buttonHeight = 60;

    explicit OrderButtons(ViewOrderBloc *bloc, QWidget *parent = nullptr);

    // A plain button of the document views (ButtonRow's look), 60 high.
    static QPushButton *button(const QString &key, const QString &icon, const QString &name,
                               QWidget *parent);

    QPushButton *editButton() const { return _edit; }
    QPushButton *printButton() const { return _print; }

private:
    void rebuild();

    ViewOrderBloc *_bloc;
    QPushButton *_edit;
    QPushButton *_print;
};

} // namespace view_order
