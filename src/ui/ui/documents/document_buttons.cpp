/*
 * Lays out the print button of a stored document's view, with an optional lead button before it.
 * Clicks go out to the document or to the lead's own function, and each signal of the document
 * comes back through rebuild(), which sets the lead's visibility and whether printing can be
 * pressed.
 */
#include "ui/documents/document_buttons.h"

#include "domain/documents/stored_document.h"
#include "ui/shared/layout/button_row.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QSizePolicy>

namespace document_view {

QPushButton *DocumentButtons::button(const QString &key, const QString &icon, const QString &name,
                                     QWidget *parent) {
    return ButtonRow::make({.key = key, .name = name, .icon = icon, .height = buttonHeight},
                           parent);
}

DocumentButtons::DocumentButtons(StoredDocument *document, std::optional<Lead> lead,
                                 QWidget *parent)
    : QWidget(parent)
    , _document(document)
    , _print(button(QStringLiteral("Print"), QStringLiteral(":/assets/icons/print.svg"),
                    QStringLiteral("printButton"), this)) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    if (lead) {
        _lead = button(lead->key, lead->icon, lead->name, this);
        _leadApplies = lead->applies;
        // A lead that does not apply leaves its place empty.
        QSizePolicy keep = _lead->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        _lead->setSizePolicy(keep);
        // `press` is copied into the handler because `lead` is gone once the constructor returns.
        connect(_lead, &QPushButton::clicked, this, [this, press = lead->press] { press(this); });
        row->addWidget(_lead, 1);
    }
    row->addWidget(_print, 1);
    connect(_print, &QPushButton::clicked, this, [this] {
        // Disabled before print() is called, so a second click cannot ask again; rebuild() later
        // sets the button by isPrinting().
        _print->setEnabled(false);
        _document->print();
    });
    document->onChange(this, [this](StoredDocument::Signal) { rebuild(); });
    rebuild();
}

void DocumentButtons::rebuild() {
    // A lead without an `applies` function is shown all the time; calling the empty function would
    // throw.
    if (_lead)
        _lead->setVisible(!_leadApplies || _leadApplies());
    _print->setEnabled(!_document->isPrinting());
}

} // namespace document_view
