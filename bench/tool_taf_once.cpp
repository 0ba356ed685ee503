// One operation on the large adventure file, for measuring peak memory with
// /usr/bin/time -v:
//   tool_taf_once write FILE   saves the large adventure to FILE
//   tool_taf_once load FILE    the Runner's load of FILE
//   tool_taf_once read FILE    reads and unscrambles FILE only
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "large_adventure.h"
#include "model/scrambler.h"
#include "model/taf_file.h"
#include "model/taf_reader.h"

int main(int argc, char** argv) {
    using namespace vortan;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s write|load|read FILE\n", argv[0]);
        return 2;
    }
    const std::string path = argv[2];
    if (std::strcmp(argv[1], "write") == 0) {
        const SaveResult saved = save_adventure(path, bench::make_large_adventure(), "");
        if (!saved.ok) std::fprintf(stderr, "%s\n", saved.notice->text.c_str());
        return saved.ok ? 0 : 1;
    }
    if (std::strcmp(argv[1], "load") == 0) {
        Adventure adv;
        const PlayLoad load = load_for_play(path, adv, [] { return 0.5; });
        if (!load.ok()) std::fprintf(stderr, "%s\n", load.notice ? load.notice->text.c_str() : "failed");
        std::printf("%zu rooms, %zu objects, %zu tasks\n", adv.rooms.size(), adv.objects.size(),
                    adv.tasks.size());
        return load.ok() ? 0 : 1;
    }
    if (std::strcmp(argv[1], "read") == 0) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        scramble_in_place(bytes);
        std::printf("%zu bytes\n", bytes.size());
        return 0;
    }
    std::fprintf(stderr, "unknown operation %s\n", argv[1]);
    return 2;
}
