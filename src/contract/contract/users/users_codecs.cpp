// The codecs of the users' requests, compiled once here (platform/json/json.h).
#include "contract/users/update_user_photo_request.h"
#include "contract/users/update_user_request.h"
#include "contract/users/user_activation_request.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(UpdateUserRequest);
KELO_JSON_CODECS(UpdateUserPhotoRequest);
KELO_JSON_CODECS(UserActivationRequest);
