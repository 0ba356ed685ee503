// Writes the fuzz targets' seed inputs from the bundled adventures:
//   make_seeds OUT_FOLDER EXAMPLES_BUILD_FOLDER EXAMPLES_SOURCE_FOLDER
// OUT_FOLDER/<target>/ gets the plain adventure bodies, saved games of the
// showcase, language resources, expressions and the walkthroughs' commands.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "model/saved_game.h"
#include "model/scrambler.h"
#include "model/taf_reader.h"
#include "model/vlr_file.h"

namespace fs = std::filesystem;

namespace {

// A missing or unreadable file gives an empty string, and main treats an empty result as "not
// found".
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Parent folders are created first, so each target's folder appears on its first write.
void write_file(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Usage: make_seeds OUT_FOLDER EXAMPLES_BUILD_FOLDER EXAMPLES_SOURCE_FOLDER\n";
        return 2;
    }
    const fs::path out = argv[1], built = argv[2], sources = argv[3];
    for (const char* name : {"cloak", "showcase"}) {
        const std::string taf = read_file(built / (std::string(name) + ".taf"));
        if (taf.empty()) {
            std::cerr << "make_seeds: no " << name << ".taf in " << built << "\n";
            return 1;
        }
        // Scrambling the saved file gives the plain body, the form taf_body seeds take, and the
        // target scrambles that again before reading.
        write_file(out / "taf_body" / (std::string(name) + ".txt"), vortan::scrambled(taf));
    }

    vortan::Adventure adv;
    // The random source is fixed at 0.5, so the loaded game, and with it the saved-game seeds,
    // come out the same on every run.
    if (!vortan::load_for_play((built / "showcase.taf").string(), adv, [] { return 0.5; }).ok()) {
        std::cerr << "make_seeds: the showcase does not load\n";
        return 1;
    }
    write_file(out / "saved_game" / "start.txt", vortan::saved_game_text(adv, 0));
    // A game further on: the player elsewhere, things moved, a task done.
    adv.player.room = 5;
    adv.objects.at(1).location = vortan::loc::kHeld;
    adv.objects.at(1).parent = -1;
    adv.tasks.at(0).done = 1;
    adv.variables.at(0).value = 12;
    adv.score = 1;
    adv.turns = 17;
    adv.characters.at(0).location = 2;
    adv.events.at(0).counter = 30;
    // The later game is saved with 420 seconds played, which differs from the start seed's 0.
    write_file(out / "saved_game" / "later.txt", vortan::saved_game_text(adv, 420));

    write_file(out / "vlr" / "rewordings.vlr",
               vortan::format_vlr({{"You can't", "Thou canst not"},
                                   {"I don't understand", "Pardon?"},
                                   {"Time passes...", "The clock ticks."}}));
    // Written by hand to cover a comment line, a blank line, a line ending in LF alone and a bare
    // separator.
    write_file(out / "vlr" / "comments.vlr", "# rewordings\r\n\r\nTaken.|Got it.\r\nDropped.|Put down.\n|\r\n");

    // The expressions cover operators, functions, variables, overflow from %big%+1 and division
    // with negative operands.
    const std::vector<std::string> expressions = {
        "1+2*(3+4)", "%fuel%*2-%score%", "rand(1,6)", "either(3,5,7)", "max(abs(0-9),min(4,8))*2",
        "if(%turns%>10 and %fuel%<>0,1,0)", "%big%+1", "7/2-(-5/2)", "if(1>2||2<3,10,20)", "%version%/1000"};
    for (size_t i = 0; i < expressions.size(); ++i)
        write_file(out / "expression" / ("e" + std::to_string(i) + ".txt"), expressions[i]);

    // Each game of a walkthrough gives one seed of command lines.
    for (const char* name : {"cloak", "showcase"}) {
        // A missing walkthrough yields no lines, so that example adds no turn seeds and gives no
        // error.
        std::ifstream walk(sources / (std::string(name) + ".walk"));
        std::string line, commands;
        int game = 0;
        // An empty game writes nothing but still advances the number; a file that opens with "* "
        // therefore numbers its first seed 1.
        auto flush = [&] {
            if (!commands.empty())
                write_file(out / "turn" / (std::string(name) + "_" + std::to_string(game) + ".txt"), commands);
            commands.clear();
            ++game;
        };
        while (std::getline(walk, line)) {
            // A "* " line closes the game before it, and "> " lines add their command, without the
            // marker, to the current game.
            if (line.rfind("* ", 0) == 0) flush();
            if (line.rfind("> ", 0) == 0) commands += line.substr(2) + "\n";
        }
        flush();
    }
    return 0;
}
