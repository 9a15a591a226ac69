#include "server/templates/templates_repository.h"

#include "records/templates/generate_template_request.h"
#include "records/templates/template_requests.h"
#include "records/templates/templates_state_model.h"
#include "server/network/endpoints.h"
#include "server/network/request_pipeline.h"

// The answer is the document's base64 text, as a JSON text or a plain-text
// body; any other answer fails with the key that a failed update has too.
QCoro::Task<QString> TemplatesRepository::print(const GenerateTemplateRequest &request) {
    return RequestPipeline::run<QString>({
        .verb = HttpVerb::Post,
        .url = Endpoints::generateTemplate(),
        .body = Json::encode(request),
        .errorKey = "update_Template_error",
    });
}

QCoro::Task<TemplatesStateModel>
TemplatesRepository::paginatedTemplates(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<TemplatesStateModel>({
        .url = RequestPipeline::withListQuery(Endpoints::searchTemplate(), metadata),
        .errorKey = "get_Template_error",
    });
}

QCoro::Task<> TemplatesRepository::create(const CreateTemplateRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::createTemplate(),
        .body = Json::encode(request),
        .errorKey = "create_Template_error",
    });
}

QCoro::Task<> TemplatesRepository::update(const UpdateTemplateRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::updateTemplate(),
        .body = Json::encode(request),
        .errorKey = "update_Template_error",
    });
}

QCoro::Task<> TemplatesRepository::delete_(const DeleteTemplateRequest &request) {
    return RequestPipeline::run<void>({
        .verb = HttpVerb::Post,
        .url = Endpoints::deleteTemplate(),
        .body = Json::encode(request),
        .errorKey = "delete_Template_error",
    });
}
