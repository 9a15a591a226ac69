#pragma once

#include <QString>

// Writes `line` on the standard error for whoever runs the server, after the
// name it was started by (kelo-server as installed, kelo-demo-server in a
// build), as a service's journal shows it.
void consoleLine(const QString &line);
