#include "server/templates/templates_repository.h"

#include "contract/templates/templates_api.h"
#include "records/templates/templates_state_model.h"
#include "server/network/api_call.h"
#include "server/network/request_pipeline.h"

// The answer is the document's base64 text, as a JSON text or a plain-text
// body; any other answer fails with the key that a failed update has too.
QCoro::Task<QString> TemplatesRepository::print(const GenerateTemplateRequest &request) {
    return RequestPipeline::run(apiCall(TemplatesApi::print, request));
}

QCoro::Task<TemplatesStateModel>
TemplatesRepository::paginatedTemplates(const PaginationMetadataModel &metadata) {
    ApiCall<TemplatesPageModel> call = apiCall(TemplatesApi::search, metadata);
    const TemplatesPageModel page = co_await RequestPipeline::run(std::move(call));
    TemplatesStateModel found{page.rows, page.metadata, {}, {}};
    co_return found;
}

// A template the server cannot read is refused with what is wrong and where
// (TemplateProblemModel): the answer is the failure's text.
QCoro::Task<> TemplatesRepository::create(const CreateTemplateRequest &request) {
    return RequestPipeline::run(
        apiCall(TemplatesApi::create, request, {.statuses = {{422, FailureText::serverText()}}}));
}

QCoro::Task<> TemplatesRepository::update(const UpdateTemplateRequest &request) {
    return RequestPipeline::run(apiCall(TemplatesApi::update, request));
}

QCoro::Task<> TemplatesRepository::delete_(const DeleteTemplateRequest &request) {
    return RequestPipeline::run(apiCall(TemplatesApi::remove, request));
}
