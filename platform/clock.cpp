/*
 * Reads the calendar time once and splits its local breakdown into seconds since midnight and a
 * year, month and day counted from one.
 */
#include "platform/clock.h"

#include <ctime>

namespace vortan::platform {

ClockReading local_clock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    ClockReading reading;
    // For example, 13:05:09 gives 13*3600 + 5*60 + 9 = 47109.
    reading.seconds_since_midnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    reading.year = local.tm_year + 1900;
    reading.month = local.tm_mon + 1;
    reading.day = local.tm_mday;
    return reading;
}

}  // namespace vortan::platform
