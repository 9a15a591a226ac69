#pragma once

// Values fixed for the whole run.
class AppConstants {
public:
    // The calendar year in local time at first use; it stays fixed if the run
    // crosses a new year.
    static int actualYear();
};
