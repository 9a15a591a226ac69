/*
 * Builds the body of the dialog that tells why the ERP refused a document, and opens it centred.
 * Whether the company works with the ERP decides what is shown: the report as a JSON tree or as
 * plain text, or else a translated sentence with the reference code taken from the report. The
 * constructor creates either the tree or the label, and the other pointer stays null. The open()
 * that takes a vault only looks up the mode and passes it to the other one.
 */
#include "ui/orders/show_error_erp.h"

#include "domain/orders/erp_mode.h"
#include "platform/localization/i18n.h"
#include "ui/shared/dialogs/json_tree.h"
#include "ui/shared/lists/record_dialog.h"
#include "ui/shared/pictures/icon_actions.h"
#include "ui/shared/pictures/svg_pictures.h"

#include <QBoxLayout>
#include <QHash>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int signSize = 48;

// The keys ERPs name their reports' parts by, in Spanish or English, as the
// user's language names them; any other key is shown as the ERP sent it.
QString erpKeyName(const QString &key) {
    // The keys here must be lower case, since the lookup lowers the incoming key first: "Codigo"
    // and "CODE" both find "erp_key_code". The values are translation keys, not words, because the
    // table is built once while the translation is done at each call.
    static const QHash<QString, QString> named{
        {QStringLiteral("codigo"), QStringLiteral("erp_key_code")},
        {QStringLiteral("code"), QStringLiteral("erp_key_code")},
        {QStringLiteral("mensaje"), QStringLiteral("erp_key_message")},
        {QStringLiteral("message"), QStringLiteral("erp_key_message")},
        {QStringLiteral("detalle"), QStringLiteral("erp_key_details")},
        {QStringLiteral("details"), QStringLiteral("erp_key_details")},
        {QStringLiteral("detail"), QStringLiteral("erp_key_details")},
        {QStringLiteral("campo"), QStringLiteral("erp_key_field")},
        {QStringLiteral("field"), QStringLiteral("erp_key_field")},
        {QStringLiteral("sugerencia"), QStringLiteral("erp_key_suggestion")},
        {QStringLiteral("suggestion"), QStringLiteral("erp_key_suggestion")},
        {QStringLiteral("lineas"), QStringLiteral("erp_key_lines")},
        {QStringLiteral("lines"), QStringLiteral("erp_key_lines")},
        {QStringLiteral("producto"), QStringLiteral("erp_key_product")},
        {QStringLiteral("product"), QStringLiteral("erp_key_product")},
        {QStringLiteral("estado"), QStringLiteral("erp_key_state")},
        {QStringLiteral("state"), QStringLiteral("erp_key_state")},
        {QStringLiteral("status"), QStringLiteral("erp_key_state")},
        {QStringLiteral("ruc"), QStringLiteral("ruc")},
        {QStringLiteral("retries"), QStringLiteral("erp_key_retries")},
        {QStringLiteral("reintentos"), QStringLiteral("erp_key_retries")},
    };
    // An unknown key gives an empty string, and then the original `key` is returned with its own
    // capitals rather than the lowered one.
    const QString found = named.value(key.toLower());
    return found.isEmpty() ? key : i18n(found);
}
} // namespace

namespace orders {

ShowErrorERP::ShowErrorERP(const QString &error, bool worksWithErp, QWidget *parent)
    : QWidget(parent)
    , _accept(new QPushButton(i18n("Accept"), this)) {
    auto *sign = new QLabel(this);
    sign->setPixmap(SvgPictures::tinted(QStringLiteral(":/assets/icons/block.svg"),
                                        ActionColors::redAccent(), signSize));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 0);
    column->setSpacing(12);
    column->addWidget(sign, 0, Qt::AlignHCenter);

    // In plain mode the report is not decoded for display at all, so an empty `decoded` covers two
    // cases: plain mode, and a report that is not JSON. The branch below tells them apart by
    // `worksWithErp`.
    const std::optional<QJsonValue> decoded = worksWithErp ? JsonTree::decode(error) : std::nullopt;
    if (decoded) {
        // The stretch factor gives the tree the spare height of the dialog; the label in the other
        // branch is added without one.
        _tree = new JsonTree(*decoded, &erpKeyName, this);
        column->addWidget(_tree, 1);
    } else {
        _text = new QLabel(this);
        _text->setObjectName(QStringLiteral("errorText"));
        // The ERP's words, never markup.
        _text->setTextFormat(Qt::PlainText);
        QString shown = error;
        // With the report {"code": " E12 "} the label reads the translated refusal, then on a new
        // line the reference text filled with "E12". Without a usable code it is the first
        // sentence alone.
        if (!worksWithErp) {
            const QString reference = referenceOf(error);
            shown = i18n("erp_refused_plain");
            if (!reference.isEmpty())
                shown += u'\n' + i18n(QStringLiteral("erp_reference"), {reference});
        }
        _text->setText(shown);
        _text->setWordWrap(true);
        _text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(_text);
    }

    _accept->setObjectName(QStringLiteral("acceptButton"));
    _accept->setCursor(Qt::PointingHandCursor);
    _accept->setProperty("role", QStringLiteral("neutral"));
    // The dialog is looked up at the click because it does not exist yet here: open() constructs
    // this body before it asks for the dialog.
    connect(_accept, &QPushButton::clicked, this, [this] { RecordDialog::closeDialogOf(this); });
    column->addSpacing(8);
    column->addWidget(_accept, 0, Qt::AlignHCenter);
}

QString ShowErrorERP::referenceOf(const QString &error) {
    const std::optional<QJsonValue> decoded = JsonTree::decode(error);
    // Valid JSON that is not an object, such as an array or a bare string, has no keys to search
    // and gives the empty text too.
    if (!decoded || !decoded->isObject())
        return {};
    const QJsonObject report = decoded->toObject();
    // "code" is tried before "codigo", with exact case, unlike the lookup in erpKeyName(). A code
    // that is not a string, such as the number 12, is passed over and the next key is tried. The
    // first string found ends the search, even if it is blank after trimming.
    for (const char *key : {"code", "codigo"}) {
        const QJsonValue code = report.value(QLatin1String(key));
        if (code.isString())
            return code.toString().trimmed();
    }
    return {};
}

CustomDialogGeneral *ShowErrorERP::open(QWidget *opener, const DatabaseService &vault,
                                        const QString &error) {
    // The mode is read when the dialog opens, and the open dialog keeps it.
    return open(opener, error, ErpMode::stored(vault).integration);
}

CustomDialogGeneral *ShowErrorERP::open(QWidget *opener, const QString &error, bool worksWithErp) {
    return RecordDialog::openCentred(QStringLiteral("Error Sending ERP"),
                                     new ShowErrorERP(error, worksWithErp), opener);
}

} // namespace orders
