#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class CustomDialogGeneral;
class DatabaseService;
class JsonTree;
class QLabel;
class QPushButton;

// The credit-note list has a dialog of this name too.
namespace orders {

// The ERP's report on an order, an invoice or a credit note that it refused: a
// red block sign, the report and "Accept", which closes the dialog. A company
// that works with the ERP reads the report itself: as a tree that opens branch
// by branch when it is JSON, else as plain text. A company that does not (plain
// mode) has nothing to send or mend there: it reads one translated sentence
// saying so, with the ERP's reference code when the report has one, rather than
// the ERP's own words.
class ShowErrorERP : public QWidget {
    Q_OBJECT
public:
    ShowErrorERP(const QString &error, bool worksWithErp, QWidget *parent = nullptr);

    // The dialog for the company stored in `vault`.
    static CustomDialogGeneral *open(QWidget *opener, const DatabaseService &vault,
                                     const QString &error);
    static CustomDialogGeneral *open(QWidget *opener, const QString &error, bool worksWithErp);
    // What a list page opens on its one-shot state `State` (the report as its record).
    template <typename State>
    static std::function<void(const State &)> opener(QWidget *page, const DatabaseService &vault) {
        return [page, &vault](const State &state) { open(page, vault, state.record); };
    }

    // The reference code of an ERP report ("code" or "codigo" of a JSON
    // object), or the empty text.
    static QString referenceOf(const QString &error);

    JsonTree *tree() const { return _tree; } // null unless the report is JSON and read
    QLabel *text() const { return _text; }   // null when the tree shows
    QPushButton *acceptButton() const { return _accept; }

private:
    JsonTree *_tree = nullptr;
    QLabel *_text = nullptr;
    QPushButton *_accept;
};

} // namespace orders
