#pragma once

#include <QString>
#include <QWidget>

class CustomDialogGeneral;
class JsonTree;
class QLabel;
class QPushButton;

// The credit-note list has a dialog of this name too.
namespace orders {

// The ERP's report on an order or an invoice that it refused: a red block sign, then the
// report as a tree that opens branch by branch when it is JSON, or as plain
// text when it is not, and "Accept", which closes the dialog.
class ShowErrorERP : public QWidget {
    Q_OBJECT
public:
    explicit ShowErrorERP(const QString &error, QWidget *parent = nullptr);

    static CustomDialogGeneral *open(QWidget *opener, const QString &error);

    JsonTree *tree() const { return _tree; } // null when the report is not JSON
    QLabel *text() const { return _text; }   // null when it is
    QPushButton *acceptButton() const { return _accept; }

private:
    JsonTree *_tree = nullptr;
    QLabel *_text = nullptr;
    QPushButton *_accept;
};

} // namespace orders
