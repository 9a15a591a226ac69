#include "server/templates/templates_repository.h"

#include "records/templates/generate_template_request.h"
#include "records/templates/template_requests.h"
#include "records/templates/templates_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

// The answer is the document's base64 text, as a JSON text or a plain-text
// body; any other answer fails with the key that a failed update has too.
QCoro::Task<QString> TemplatesRepository::print(const GenerateTemplateRequest &request) {
    return RequestPipeline::run<QString>(
        apiCall(api("POST /PrintTemplates/Template"), {.body = Json::encode(request)}));
}

QCoro::Task<TemplatesStateModel>
TemplatesRepository::paginatedTemplates(const PaginationMetadataModel &metadata) {
    return RequestPipeline::run<TemplatesStateModel>(
        apiCall(api("GET /PrintTemplates/Search"), metadata));
}

// A template the server cannot read is refused with what is wrong and where
// (TemplateProblemModel): the answer is the failure's text.
QCoro::Task<> TemplatesRepository::create(const CreateTemplateRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /PrintTemplates/Create"),
                {.body = Json::encode(request), .statuses = {{422, FailureText::serverText()}}}));
}

QCoro::Task<> TemplatesRepository::update(const UpdateTemplateRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /PrintTemplates/Update"), {.body = Json::encode(request)}));
}

QCoro::Task<> TemplatesRepository::delete_(const DeleteTemplateRequest &request) {
    return RequestPipeline::run<void>(
        apiCall(api("POST /PrintTemplates/Delete"), {.body = Json::encode(request)}));
}
