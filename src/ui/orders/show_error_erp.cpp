/*
 * Shows an error report in a dialog, under a block sign and above an "Accept" button. The
 * constructor tries to decode the report as JSON and creates either the tree or a plain label, so
 * the other pointer keeps its null default. open() builds the view and hands it to RecordDialog.
 */
#include "ui/orders/show_error_erp.h"

#include "platform/localization/localization.h"
#include "ui/shared/dialogs/json_tree.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/svg_pictures.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int signSize = 48;
} // namespace

namespace orders {

ShowErrorERP::ShowErrorERP(const QString &error, QWidget *parent)
    : QWidget(parent)
    , _accept(new QPushButton(i18n("Accept"), this)) {
    auto *sign = new QLabel(this);
    sign->setPixmap(SvgPictures::tinted(QStringLiteral(":/assets/icons/block.svg"),
                                        ActionColors::redAccent(), signSize));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(12);
    column->addWidget(sign, 0, Qt::AlignHCenter);

    if (const std::optional<QJsonValue> decoded = JsonTree::decode(error)) {
        _tree = new JsonTree(*decoded, this);
        // The stretch of 1 gives the tree the spare height; the plain label below is added without
        // one.
        column->addWidget(_tree, 1);
    } else {
        // The ERP's words, never markup.
        _text = new QLabel(this);
        _text->setObjectName(QStringLiteral("errorText"));
        // With QLabel's default format, a report that looks like HTML would be rendered and its
        // tags would vanish.
        _text->setTextFormat(Qt::PlainText);
        _text->setText(error);
        _text->setWordWrap(true);
        // Lets the user select the report with the mouse and copy it.
        _text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(_text);
    }

    _accept->setObjectName(QStringLiteral("acceptButton"));
    _accept->setCursor(Qt::PointingHandCursor);
    _accept->setProperty("role", QStringLiteral("neutral"));
    // The dialog is looked up at the click, since this constructor runs before openCentred()
    // receives the view.
    connect(_accept, &QPushButton::clicked, this, [this] { RecordDialog::closeDialogOf(this); });
    column->addSpacing(8);
    column->addWidget(_accept, 0, Qt::AlignHCenter);
}

CustomDialogGeneral *ShowErrorERP::open(QWidget *opener, const QString &error) {
    return RecordDialog::openCentred(QStringLiteral("Error Sending ERP"), new ShowErrorERP(error),
                                     opener);
}

} // namespace orders
