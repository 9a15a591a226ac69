/*
 * Names previewed documents and reads a page of templates from the server's answer.
 */
#include "records/templates/templates_state_model.h"

#include "platform/json/json_record.h"
#include "platform/localization/i18n.h"
#include "platform/time/clock.h"

// Picks the user's number by type and leaves the rest to the other overload; a type other than
// these three leaves the number empty.
QString TemplatesStateModel::documentName(const QString &type, const UserModel &user) {
    QString number;
    if (type == QLatin1String("OR"))
        number = user.orderNumber;
    else if (type == QLatin1String("IN"))
        number = user.invoiceNumber;
    else if (type == QLatin1String("CN"))
        number = user.creditNoteNumber;
    return documentName(type, number);
}

QString TemplatesStateModel::documentName(const QString &type, const QString &number) {
    // Read once, so day, month and year agree even around midnight.
    const QDate today = Clock::today();
    // Words joined as the parts are: "Credit_note_…", like "Invoice_…".
    QString kind = i18n(type);
    kind.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Day and month are not padded: "Credit note", number 17, on 5 March 2024 gives
    // "Credit_note_17_5-3-2024".
    return QStringLiteral("%1_%2_%3-%4-%5")
        .arg(kind, number)
        .arg(today.day())
        .arg(today.month())
        .arg(today.year());
}

TemplatesStateModel TemplatesStateModel::fromJson(const JsonReader &json) {
    return {json.required<QList<TemplateModel>>("templates"),
            json.required<PaginationMetadataModel>("metadata"),
            {},
            {}};
}
