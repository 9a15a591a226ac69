// The codecs of the cash drawer's requests, compiled once here (platform/json/json.h).
#include "contract/drawer/close_cash_box_request.h"
#include "contract/drawer/drawer_balance_request.h"
#include "contract/drawer/generate_report_request.h"
#include "contract/drawer/save_balance_request.h"
#include "platform/json/json.h"

KELO_JSON_CODECS(DrawerBalanceRequest);
KELO_JSON_CODECS(SaveBalanceRequest);
KELO_JSON_CODECS(CloseCashBoxRequest);
KELO_JSON_CODECS(GenerateReportRequest);
