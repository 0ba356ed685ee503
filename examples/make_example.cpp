// Saves one of the bundled adventures: make_example NAME FILE.taf
#include <iostream>
#include <string>

#include "examples/examples.h"
#include "model/taf_file.h"

// Exactly two arguments are needed; a wrong count or an unknown name exits with 2, while a save
// that fails exits with 1.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: make_example cloak|showcase FILE.taf\n";
        return 2;
    }
    const std::string name = argv[1];
    vortan::Adventure adv;
    if (name == "cloak") adv = vortan::examples::cloak_of_darkness();
    else if (name == "showcase") adv = vortan::examples::showcase();
    else {
        std::cerr << "make_example: no adventure called " << name << "\n";
        return 2;
    }
    const vortan::SaveResult saved = vortan::save_adventure(argv[2], adv, "");
    if (!saved.ok) {
        // The save result may carry no notice, so a fixed message stands in for its text.
        std::cerr << "make_example: " << (saved.notice ? saved.notice->text : "could not save") << "\n";
        return 1;
    }
    return 0;
}
