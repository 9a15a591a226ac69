#include "domain/templates/settings_templates_bloc.h"

#include "domain/account/current_user_data.h"
#include "records/templates/template_problem_model.h"

#include <optional>

namespace {
// The document of a preview answer: its base64 text decoded; nothing when the
// answer is no base64 text or holds nothing.
std::optional<QByteArray> documentOf(const QString &answer) {
    const auto decoded = QByteArray::fromBase64Encoding(answer.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

// The documents are orders, invoices or credit notes; any other type is named as a credit note.
QString documentType(const QString &type) {
    if (type == QLatin1String("OR") || type == QLatin1String("IN"))
        return type;
    return QStringLiteral("CN");
}
} // namespace

SettingsTemplatesBloc::SettingsTemplatesBloc(
    UIBloc &ui, const CurrentUserData &user,
    std::shared_ptr<TemplatesRepositoryInterface> repository)
    : ListBloc(TemplatesStateModel::empty(), ui)
    , _user(user)
    , _repository(std::move(repository)) {
    const auto templates = _repository;
    searches<SearchTemplatesEvent>([templates](const PaginationMetadataModel &page) {
        return templates->paginatedTemplates(page);
    });
    opensDialog<ShowCreateTemplate, ShowCreateTemplateEvent>();
    opensDialog<ShowDeleteTemplate>(&ShowDeleteTemplateEvent::record);
    // A template the server cannot read is refused with what is wrong and
    // where: the user reads that, in the user's language.
    writes<CreateTemplateEvent>(
        [templates](const CreateTemplateEvent &event) { return templates->create(event.request); },
        QStringLiteral("Template created successfully"),
        [](const QString &failure) {
            return TemplateProblemModel::shownTextOf(failure).value_or(
                i18n("Error creating Template"));
        });
    writes<DeleteTemplateEvent>(
        [templates](const DeleteTemplateEvent &event) { return templates->delete_(event.request); },
        QStringLiteral("Template deleted successfully"),
        ListFailure::fixed(QStringLiteral("Error deleting Template")));
    writes<UpdateTemplateEvent>(
        [templates](const UpdateTemplateEvent &event) { return templates->update(event.request); },
        QStringLiteral("Template updated successfully"),
        ListFailure::fixed(QStringLiteral("Error updating Template")));
    on(&SettingsTemplatesBloc::_showTemplateEvent);
}

QCoro::Task<> SettingsTemplatesBloc::_showTemplateEvent(const ShowTemplateEvent &event) {
    ui().add(LoadingEvent());
    std::optional<QByteArray> document;
    try {
        const GenerateTemplateRequest request = event.request;
        document = documentOf(co_await _repository->print(request));
    } catch (const std::exception &) {
    }
    if (!document) {
        ui().add(HideLoadingEvent());
        ui().add(ErrorEvent(i18n("Error generating Template")));
        emitState(SettingsTemplatesStates(model()));
        co_return;
    }
    // The list may have been searched again meanwhile: the document joins the
    // list now on show. The overlay stays open under the document view.
    TemplatesStateModel shown = model();
    shown.pdfFile = *document;
    shown.fileName =
        TemplatesStateModel::documentName(documentType(event.request.type), _user.get().user);
    emitState(ShowPdfTemplate(shown));
    emitState(SettingsTemplatesStates(shown));
}
