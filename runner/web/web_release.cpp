/*
 * Builds a folder that plays an adventure in a browser. The folder holds the web Runner's files,
 * the adventure, each picture and sound it names copied once under media/, and a game.json that
 * gives the adventure's file and maps each media name to its address. release_for_web first checks
 * that the adventure loads and that the Runner is complete. It then copies file by file and stops
 * at the first failure, with the reason in error. find_web_runner looks for a complete Runner
 * folder beside the program, in a share folder above it, or in the build folder.
 */
#include "runner/web/web_release.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "model/adventure.h"
#include "model/taf_reader.h"
#include "runner/tools/media_lookup.h"

namespace vortan::runner {

namespace fs = std::filesystem;

namespace {

// The error_code overload makes an absent or unreadable entry count as missing instead of
// throwing.
bool has_every_runner_file(const fs::path& folder) {
    std::error_code error;
    for (const char* name : kWebRunnerFiles)
        if (!fs::is_regular_file(folder / name, error)) return false;
    return true;
}

std::string json_string(const std::string& text) {
    std::string out = "\"";
    for (unsigned char ch : text) {
        switch (ch) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (ch < 0x20) {
                static const char digits[] = "0123456789abcdef";
                out += "\\u00";
                out += digits[ch >> 4];
                out += digits[ch & 0xF];
            } else {
                out += static_cast<char>(ch);
            }
        }
    }
    return out + "\"";
}

// A file name as a relative address: every byte but the unreserved ones
// percent-encoded, so that blanks, '#' and '?' stay part of the name.
std::string url_path(const std::string& name) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char ch : name) {
        // '/' is kept so a name in a subfolder stays a path; "my song #2.ogg" becomes
        // "my%20song%20%232.ogg".
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~' || ch == '/') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += digits[ch >> 4];
            out += digits[ch & 0xF];
        }
    }
    return out;
}

// Writes `bytes` to `target` through a temporary file beside it.
bool write_whole(const fs::path& target, const std::string& bytes) {
    // The file is first written as "<target>.partial" and renamed over the target once complete,
    // so an existing target is replaced in one step.
    const fs::path partial = target.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        // A failed write or flush removes the partial file and leaves any existing target
        // untouched.
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(partial, target, error);
    if (error) fs::remove(partial, error);
    return !error;
}

// Reads the whole source into memory and writes it through write_whole; a missing source or a read
// error gives false before anything is written.
bool copy_whole(const fs::path& from, const fs::path& target) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    return write_whole(target, bytes);
}

// Sorting by name and then by kind keeps one name used both as a sound and as a picture as two
// entries, each looked up as its own kind.
struct MediaName {
    std::string name;  // as the adventure gives it (a sound without its looping marker)
    MediaKind kind;
    bool operator<(const MediaName& other) const {
        return name != other.name ? name < other.name : kind < other.kind;
    }
};

// Collects the sound and picture names given by rooms, objects, events, characters, tasks and the
// intro and win; the set keeps each name and kind once, and empty names are skipped.
std::set<MediaName> media_names(const Adventure& adv) {
    std::set<MediaName> names;
    auto sound = [&names](const std::string& name) {
        bool looping = false;
        // The name without its looping marker is what gets looked up and copied.
        const std::string file = sound_file_part(name, looping);
        if (!file.empty()) names.insert({file, MediaKind::kSound});
    };
    auto picture = [&names](const std::string& name) {
        if (!name.empty()) names.insert({name, MediaKind::kPicture});
    };
    auto both = [&](const auto& sounds, const auto& pictures) {
        for (const std::string& name : sounds) sound(name);
        for (const std::string& name : pictures) picture(name);
    };
    for (const Room& room : adv.rooms) both(room.sounds, room.pictures);
    for (const Object& object : adv.objects) both(object.sounds, object.pictures);
    for (const Event& event : adv.events) both(event.sounds, event.pictures);
    for (const Character& character : adv.characters) both(character.sounds, character.pictures);
    for (const Task& task : adv.tasks) {
        sound(task.sound);
        picture(task.picture);
    }
    sound(adv.intro_sound);
    sound(adv.win_sound);
    picture(adv.intro_picture);
    picture(adv.win_picture);
    return names;
}

}  // namespace

// Candidates in order: "web" beside the program, ../share/vortan/web, then the build folder when
// one was compiled in. The first with every Runner file wins. Without /proc/self/exe only the
// build folder is tried. The result is empty when none is complete.
std::string find_web_runner() {
    std::vector<fs::path> candidates;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        candidates.push_back(program.parent_path() / "web");
        candidates.push_back(program.parent_path() / ".." / "share" / "vortan" / "web");
    }
#ifdef VORTAN_WEB_RUNNER_BUILT
    // A program run from its build folder finds the web Runner built there.
    candidates.emplace_back(VORTAN_WEB_RUNNER_BUILT);
#endif
    for (const fs::path& folder : candidates)
        if (has_every_runner_file(folder)) return fs::weakly_canonical(folder, error).string();
    return {};
}

WebRelease release_for_web(const std::string& adventure_path, const std::string& runner_folder,
                           const std::string& out_folder) {
    WebRelease release;
    Adventure adv;
    // The adventure is loaded only to check that it plays and to list its media; the random source
    // given to the loader always answers 0.0.
    const PlayLoad load = load_for_play(adventure_path, adv, [] { return 0.0; });
    if (!load.ok()) {
        release.error = adventure_path + " cannot be played" +
                        (load.notice ? ": " + load.notice->text : std::string());
        return release;
    }
    if (!has_every_runner_file(runner_folder)) {
        release.error = "the web Runner is not complete in " + runner_folder;
        return release;
    }
    std::error_code error;
    const fs::path out(out_folder);
    fs::create_directories(out, error);
    // is_directory also catches a plain file already standing at that path.
    if (error || !fs::is_directory(out)) {
        release.error = "cannot make the folder " + out_folder;
        return release;
    }

    for (const char* name : kWebRunnerFiles) {
        if (!copy_whole(fs::path(runner_folder) / name, out / name)) {
            release.error = std::string("cannot write ") + (out / name).string();
            return release;
        }
    }
    // The adventure is copied under its own file name, the name game.json gives for it.
    const std::string adventure_name = fs::path(adventure_path).filename().string();
    if (!copy_whole(adventure_path, out / adventure_name)) {
        release.error = "cannot write " + (out / adventure_name).string();
        return release;
    }

    // Each picture and sound once, under media/ with the name of its file;
    // two files of one name from different folders are told apart.
    std::map<std::string, std::string> address_of_name;  // the adventure's name -> address
    // Keyed by the file found, so two adventure names that lead to the same file share one copy.
    std::map<std::string, std::string> name_of_source;     // found file -> its name under media/
    std::set<std::string> names_used;
    for (const MediaName& media : media_names(adv)) {
        const std::optional<std::string> found = find_media_file(media.name, adventure_path, media.kind);
        if (!found) {
            // Media that cannot be found are listed for the caller; the release goes on without
            // them and they get no address.
            release.missing_media.push_back(media.name);
            continue;
        }
        std::string& stored = name_of_source[*found];
        if (stored.empty()) {
            const std::string file_name = fs::path(*found).filename().string();
            stored = file_name;
            // A clash gets a number in front: three different "door.png" files become "door.png",
            // "2-door.png" and "3-door.png".
            for (int number = 2; names_used.count(stored); ++number) stored = std::to_string(number) + "-" + file_name;
            names_used.insert(stored);
            // The error from making media/ is not checked here; a failure shows up in the copy
            // that follows.
            fs::create_directories(out / "media", error);
            if (!copy_whole(*found, out / "media" / stored)) {
                release.error = "cannot write " + (out / "media" / stored).string();
                return release;
            }
            ++release.media_copied;
        }
        address_of_name[media.name] = "media/" + url_path(stored);
    }

    // std::map keeps the media entries sorted by the adventure's name, so the same adventure
    // always gives the same game.json.
    std::string game = "{\n  \"adventure\": " + json_string(adventure_name) + ",\n  \"media\": {";
    bool first = true;
    for (const auto& [name, address] : address_of_name) {
        game += std::string(first ? "\n" : ",\n") + "    " + json_string(name) + ": " + json_string(address);
        first = false;
    }
    // With no media the object stays empty: "media": {}.
    game += first ? "}\n}\n" : "\n  }\n}\n";
    if (!write_whole(out / "game.json", game)) {
        release.error = "cannot write " + (out / "game.json").string();
        return release;
    }
    // ok is set only here, after every file has been written.
    release.ok = true;
    return release;
}

}  // namespace vortan::runner
