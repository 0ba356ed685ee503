/*
 * Reads and writes the map settings in a QSettings store, one key for each MapSettings field. Keys
 * both programs use sit in the shared section. The window position and on-top choice sit in the
 * runner section and are touched only for MapScope::kVisitedRooms. read_map_settings falls back to
 * defaults key by key and then calls sanitise. write_map_settings writes the same key names, so
 * the two must be changed together.
 */
#include "map/view/map_settings_store.h"

namespace vortan {

namespace {

// A missing key returns `fallback` through value(). A stored text that does not convert to an int,
// such as "abc", fails toInt's ok flag and also gives `fallback` rather than 0.
int read_int(QSettings& store, const char* key, int fallback) {
    bool ok = false;
    int value = store.value(QString::fromLatin1(key), fallback).toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

MapSettings read_map_settings(QSettings& store, MapScope scope) {
    // `s` starts as a default MapSettings too, so for kAllRooms the Runner-only fields keep their
    // defaults.
    const MapSettings defaults;
    MapSettings s;
    store.beginGroup(platform::kSharedSection);
    s.zoom = read_int(store, "zoom", defaults.zoom);
    s.box_w = read_int(store, "boxw", defaults.box_w);
    s.box_h = read_int(store, "boxh", defaults.box_h);
    s.background = read_int(store, "mapback", defaults.background);
    s.current_colour = read_int(store, "mcol1", defaults.current_colour);
    s.room_colour = read_int(store, "mcol2", defaults.room_colour);
    s.font_name = store.value("mfont", QString::fromStdString(defaults.font_name)).toString().toStdString();
    s.font_size = read_int(store, "mapfs", defaults.font_size);
    s.font_colour = read_int(store, "mfc", defaults.font_colour);
    s.focus = static_cast<MapFocus>(read_int(store, "mmode", static_cast<int>(defaults.focus)));
    s.width = read_int(store, "Map Width", defaults.width);
    s.height = read_int(store, "Map Height", defaults.height);
    store.endGroup();
    if (scope == MapScope::kVisitedRooms) {
        store.beginGroup(platform::kRunnerSection);
        // Any nonzero stored number reads as true. The default is passed in the same 1/0 form that
        // write_map_settings stores.
        s.on_top = read_int(store, "MaponTop", defaults.on_top ? 1 : 0) != 0;
        s.top = read_int(store, "map.top", defaults.top);
        s.left = read_int(store, "map.left", defaults.left);
        store.endGroup();
    }
    // sanitise runs once after both sections are read, so it also sees the Runner-only fields.
    sanitise(s);
    return s;
}

// Writes the values exactly as given, without sanitise. For kAllRooms the runner section is left
// untouched, so the Runner's stored window place survives.
void write_map_settings(QSettings& store, const MapSettings& s, MapScope scope) {
    store.beginGroup(platform::kSharedSection);
    store.setValue("zoom", s.zoom);
    store.setValue("boxw", s.box_w);
    store.setValue("boxh", s.box_h);
    store.setValue("mapback", s.background);
    store.setValue("mcol1", s.current_colour);
    store.setValue("mcol2", s.room_colour);
    store.setValue("mfont", QString::fromStdString(s.font_name));
    store.setValue("mapfs", s.font_size);
    store.setValue("mfc", s.font_colour);
    store.setValue("mmode", static_cast<int>(s.focus));
    store.setValue("Map Width", s.width);
    store.setValue("Map Height", s.height);
    store.endGroup();
    if (scope == MapScope::kVisitedRooms) {
        store.beginGroup(platform::kRunnerSection);
        store.setValue("MaponTop", s.on_top ? 1 : 0);
        store.setValue("map.top", s.top);
        store.setValue("map.left", s.left);
        store.endGroup();
    }
}

}  // namespace vortan
