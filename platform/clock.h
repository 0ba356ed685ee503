// The machine's clock as the programs read it: the local time of day and
// the date.
#pragma once

namespace vortan::platform {

struct ClockReading {
    int seconds_since_midnight = 0;  // whole seconds
    int year = 2000, month = 1, day = 1;
};

// The local time now.
ClockReading local_clock();

}  // namespace vortan::platform
