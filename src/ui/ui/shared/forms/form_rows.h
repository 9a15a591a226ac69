#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;

// The rows of the record forms (clients, sellers): each row divides its width
// into four equal parts. The label takes one; a long field takes the other
// three; a short field takes one, or two on a window of mobile width, with an
// optional widget (a calendar button, a percent sign) in the part after it.
// On a window of mobile width each label stands over its field instead, and the
// field starts at the left edge; the cells of one row stand one over another. Rows stand 20 logical
// pixels apart.
class FormRows : public QWidget {
    Q_OBJECT
public:
    static constexpr int parts = 4;
    static constexpr int rowGap = 20;
    static constexpr int labelGap = 6; // a label over its field (mobile width)

    enum class Width { Long, Short };

    explicit FormRows(QWidget *parent = nullptr);
    // The rows of the record form `form`, which they fill from the top, 10
    // logical pixels in from its top and bottom edges.
    static FormRows *inForm(QWidget *form);

    // A label for a row: the translated text, followed by a red " *" when the
    // field is required.
    static QLabel *label(const QString &key, bool required, QWidget *parent = nullptr);
    // The rich text of such a label, for a label whose wording changes.
    static QString labelText(const QString &key, bool required);
    // A read-only field of a record's view, showing `text` from its start, with
    // the translated hint.
    static QLineEdit *readOnlyField(const QString &text, const QString &hintKey,
                                    QWidget *parent = nullptr);

    // Adds a row of `label` and `field`; takes both as its own.
    void addRow(QLabel *label, QWidget *field, Width width, QWidget *after = nullptr);
    // Adds a row of `label` and widgets of fixed part counts (the identification
    // row: a picker of one part and a field of two).
    void addRow(QLabel *label, const QList<QPair<QWidget *, int>> &cells);
    // Adds a widget over the whole width.
    void addFullRow(QWidget *widget, Qt::Alignment alignment = {});
    // Adds the form's buttons (Save), centred under the fields. A dialog that
    // lets the fields scroll keeps them in view under the fields (takeActions).
    // After a press that the form refused, the first field showing a message
    // comes into view with the cursor in it.
    void addActions(QWidget *actions);
    QWidget *actions() const { return _actions; }
    // Hands the buttons over to the caller's layout; null when there are none.
    QWidget *takeActions();
    // Brings the first field (top to bottom) that shows a message into view and
    // puts the cursor in it; false when no field shows one.
    bool revealFirstRefused();

    // The part count a short field takes now.
    int shortSpan() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row {
        QLabel *label = nullptr;
        QWidget *field = nullptr;
        Width width = Width::Long;
        QWidget *after = nullptr;
        QList<QPair<QWidget *, int>> cells;
        Qt::Alignment alignment;
    };
    void place(int index, const Row &row);
    void relayout();

    QGridLayout *_grid;
    QPointer<QWidget> _actions;
    QList<Row> _rows;
    QPointer<QWidget> _window;
    bool _mobile = false;
    int _nextLine = 0; // the grid's next free line on a mobile-width window
};
