/*
 * Lays out an optional lead button and Print in one row over a StoredDocument. Presses go out to
 * the lead's own callback or to the document, and each change the document signals comes back
 * through rebuild(), which sets the state of both buttons again.
 */
#include "ui/widgets/home/document_view/document_buttons.h"

#include "domain/blocs/document_view/stored_document.h"
#include "platform/localization/localization.h"
#include "ui/utilities/themes/app_theme.h"
#include "ui/widgets/misc/svg_pictures.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QSizePolicy>

namespace {
constexpr int iconSize = 22;
} // namespace

namespace document_view {

QPushButton *DocumentButtons::button(const QString &key, const QString &icon, const QString &name,
                                     QWidget *parent) {
    auto *made = new QPushButton(i18n(key), parent);
    made->setObjectName(name);
    made->setFixedHeight(buttonHeight);
    made->setMinimumWidth(0);
    // Ignoring the text's width lets the equal stretch factors of the row give both buttons the
    // same width, whatever the length of their translated labels.
    made->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    made->setCursor(Qt::PointingHandCursor);
    made->setIconSize(QSize(iconSize, iconSize));
    made->setIcon(SvgPictures::tintedIcon(icon, AppTheme::onPrimary, iconSize));
    made->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                                       " border-radius: 10px; font-weight: bold; padding: 0 6px; }"
                                       "QPushButton:disabled { background: #BDBDBD; }")
                            .arg(AppTheme::primary.name(), AppTheme::onPrimary.name()));
    return made;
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
        // Without this the layout would give the hidden lead's place to Print, which would jump to
        // the full width.
        keep.setRetainSizeWhenHidden(true);
        _lead->setSizePolicy(keep);
        // The callback is copied, since the lead parameter ends with the constructor.
        connect(_lead, &QPushButton::clicked, this, [this, press = lead->press] { press(this); });
        row->addWidget(_lead, 1);
    }
    row->addWidget(_print, 1);
    connect(_print, &QPushButton::clicked, this, [this] {
        // Disabled before the document is asked, so a second click cannot start another print;
        // rebuild() enables it again once isPrinting() is false.
        _print->setEnabled(false);
        _document->print();
    });
    document->onChange(this, [this](StoredDocument::Signal) { rebuild(); });
    // The first state is set here, as no signal may have come yet.
    rebuild();
}

void DocumentButtons::rebuild() {
    // A lead without a condition is always visible; otherwise the condition is asked again at each
    // change.
    if (_lead)
        _lead->setVisible(!_leadApplies || _leadApplies());
    _print->setEnabled(!_document->isPrinting());
}

} // namespace document_view
