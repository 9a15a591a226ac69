#pragma once

#include "records/till/till_settings.h"

class Preferences;

// This computer's till settings, kept beside the language and theme choices:
// they belong to the till, whoever signs in on it.
class TillSettingsStore {
public:
    // Over `preferences`; without them (a run whose registry a test fills)
    // the settings are kept in memory only.
    explicit TillSettingsStore(Preferences *preferences)
        : _preferences(preferences) {}

    // What was saved; the defaults (everything off) before the first save. A
    // value that cannot be read is left at its default.
    TillSettings read() const;
    void write(const TillSettings &settings);

private:
    Preferences *_preferences;
    TillSettings _inMemory;
};
