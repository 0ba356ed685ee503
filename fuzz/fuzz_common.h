// What the fuzz targets share: the showcase adventure in play form, loaded
// once, and a way to stop on a broken promise.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/adventure.h"
#include "model/taf_reader.h"

namespace vortan::fuzz {

// A promise of the code under test did not hold: report and abort, so that
// the fuzzer keeps the input.
[[noreturn]] inline void broken(const char* what) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// The bundled showcase in play form; its path is fixed when the targets are
// built (the build saves it before the targets run).
inline const Adventure& showcase_in_play() {
    static const Adventure adv = [] {
        Adventure loaded;
        const PlayLoad load = load_for_play(VORTAN_SHOWCASE_TAF, loaded, [] { return 0.5; });
        if (!load.ok()) {
            std::fprintf(stderr, "cannot load %s\n", VORTAN_SHOWCASE_TAF);
            std::exit(2);
        }
        return loaded;
    }();
    return adv;
}

}  // namespace vortan::fuzz
