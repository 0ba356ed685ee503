// The map settings in the settings store: section "Shared" for what both
// programs use, section "Runner" for the Runner's own window choices.
#pragma once

#include <QSettings>

#include "map/map_layout.h"
#include "map/map_settings.h"
#include "platform/settings_names.h"

namespace vortan {

// Reads the map settings with their defaults; values that cannot be used
// fall back to their defaults. The Runner's keys are read only for kVisitedRooms.
MapSettings read_map_settings(QSettings& store, MapScope scope);
// Writes every map setting; the Runner's keys only for kVisitedRooms.
void write_map_settings(QSettings& store, const MapSettings& settings, MapScope scope);

}  // namespace vortan
