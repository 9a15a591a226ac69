#pragma once

#include <QString>

#include <QCoroTask>

#include <chrono>

// Whether something answers at a server address typed on the login page.
namespace ServerAddressProbe {

// One plain GET of `address` (a whole URL), apart from the server pipeline: no
// token, no retry. True when it answers within `limit` with a status from 200
// to 499; false on any other status, no answer, or no answer in time.
QCoro::Task<bool> answers(QString address, std::chrono::milliseconds limit);

} // namespace ServerAddressProbe
