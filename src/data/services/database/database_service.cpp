#include "data/services/database/database_service.h"

QCoro::Task<> DatabaseService::initDatabase() { co_return; }
