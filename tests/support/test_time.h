#pragma once

#include <QByteArray>
#include <QtGlobal>

// The limit, in milliseconds, of a wait on a slow outcome (a sign-in, whose
// password hash takes most of a second, a board redrawn many times over):
// longer in the sanitizer build, whose code runs several times slower, by the
// factor it sets in KELO_TEST_TIME_SCALE.
inline int scaledWait(int milliseconds) {
    bool ok = false;
    const int scale = qEnvironmentVariableIntValue("KELO_TEST_TIME_SCALE", &ok);
    return ok && scale > 1 ? milliseconds * scale : milliseconds;
}
