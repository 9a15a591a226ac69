/*
 * Decodes the server's refusal of a template and turns it into a sentence for the user.
 * shownTextOf takes the raw answer, decodes it and asks shownText for the words; it gives nothing
 * at any step that leaves no usable text.
 */
#include "records/templates/template_problem_model.h"

#include "platform/json/json_record.h"
#include "platform/localization/i18n.h"

TemplateProblemModel TemplateProblemModel::fromJson(const JsonReader &json) {
    return {json.required<QString>("problem"), json.withDefault("name", QString()),
            json.withDefault("line", 0), json.withDefault("message", QString())};
}

void TemplateProblemModel::toJson(JsonWriter &json) const {
    json.write("problem", problem)
        .write("name", name)
        .write("line", line)
        .write("message", message);
}

QString TemplateProblemModel::shownText() const {
    const QString where = QString::number(line);
    if (problem == QLatin1String("notUtf8"))
        return i18n(QStringLiteral("template_problem_notUtf8"), {where});
    if (problem == QLatin1String("unclosedPlaceholder"))
        return i18n(QStringLiteral("template_problem_unclosedPlaceholder"), {where});
    if (problem == QLatin1String("unknownPlaceholder"))
        return i18n(QStringLiteral("template_problem_unknownPlaceholder"), {name, where});
    if (problem == QLatin1String("unclosedBlock"))
        return i18n(QStringLiteral("template_problem_unclosedBlock"), {name, where});
    if (problem == QLatin1String("strayBlockEnd"))
        return i18n(QStringLiteral("template_problem_strayBlockEnd"), {name, where});
    if (problem == QLatin1String("unknownPageSize"))
        return i18n(QStringLiteral("template_problem_unknownPageSize"), {name, where});
    // An unknown code ends here; the message may be empty, since fromJson lets it be absent.
    return message;
}

std::optional<QString> TemplateProblemModel::shownTextOf(const QString &answer) {
    const std::optional<TemplateProblemModel> problem =
        Json::decode<TemplateProblemModel>(answer.toUtf8());
    // Only "problem" is required when decoding, so an empty code is turned away here as well.
    if (!problem || problem->problem.isEmpty())
        return std::nullopt;
    const QString text = problem->shownText();
    // Happens for an unknown code without a message; returning nothing spares the caller a blank
    // text.
    if (text.isEmpty())
        return std::nullopt;
    return text;
}
