#pragma once

#include "resources/routes.h"

// The document templates and the printed documents.
namespace templates {

Reply search(const Resources &r, const Call &call);
Reply create(const Resources &r, const Call &call);
Reply update(const Resources &r, const Call &call);
Reply remove(const Resources &r, const Call &call);
Reply print(const Resources &r, const Call &call);

} // namespace templates
