/*
 * Connects the engine's front-end interface to the browser page's script. Each output call (text
 * runs, status, sounds, pictures) passes its arguments to the page and returns at once. Each call
 * that needs the player (a command, a message box, an input box, a choice, a file name, a key, a
 * timed wait) awaits the page's promise; the engine waits until the page answers. Texts the page
 * returns come back as malloc'ed UTF-8 and become std::optional strings, with null meaning no
 * answer. File names are cut to their last part and put under the storage folder.
 */
#include "runner/web/web_frontend.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/clock.h"

namespace vortan::runner {

namespace {

// ---- the page's side of each call (runner/web/page/runner.js) ------------
// Texts cross as UTF-8; a text the page returns is allocated with malloc and
// freed here. A page answer of null stands for "no answer" (the player closed
// the question).

EM_JS(void, page_append_run,
      (const char* text, const char* face, int size, int colour, int colour_source, int bold, int italic,
       int underline, int align, int echo),
      {
          Module.page.appendRun(UTF8ToString(text), {
              face : UTF8ToString(face),
              size : size,
              colour : colour,
              colourSource : colour_source,
              bold : bold != 0,
              italic : italic != 0,
              underline : underline != 0,
              align : align,
              echo : echo != 0
          });
      });
// These calls return at once; the engine does not wait for the page to finish drawing or playing.
EM_JS(void, page_clear_pane, (), { Module.page.clearPane(); });
EM_JS(void, page_set_caption, (const char* text), { Module.page.setCaption(UTF8ToString(text)); });
EM_JS(void, page_set_status, (int panel, const char* text), { Module.page.setStatus(panel, UTF8ToString(text)); });
EM_JS(void, page_mark_pause_point, (), { Module.page.markPausePoint(); });
EM_JS(void, page_play_sound, (const char* name), { Module.page.playSound(UTF8ToString(name)); });
EM_JS(void, page_stop_sounds, (), { Module.page.stopSounds(); });
EM_JS(void, page_show_picture, (const char* name), { Module.page.showPicture(UTF8ToString(name)); });
EM_JS(void, page_font_changed, (int size), { Module.page.fontChanged(size); });
EM_JS(void, page_adventure_loaded, (), { Module.page.adventureLoaded(); });
EM_JS(void, page_command_done, (), { Module.page.commandDone(); });

// Returns a malloc'ed UTF-8 copy of `text`, or 0 for null.
EM_JS(void, page_define_helpers, (), {
    Module.page.toNewUTF8 = function(text) {
        if (text === null || text === undefined) return 0;
        // One byte more than the UTF-8 length, for the terminating zero that stringToUTF8 writes.
        var length = lengthBytesUTF8(text) + 1;
        var copy = _malloc(length);
        stringToUTF8(text, copy, length);
        return copy;
    };
});

// EM_ASYNC_JS: the awaited promise suspends the engine until the page answers, so these calls
// never return before the player has acted.
EM_ASYNC_JS(char*, page_read_command, (), {
    return Module.page.toNewUTF8(await Module.page.readCommand());
});
EM_ASYNC_JS(int, page_message_box, (const char* title, const char* text, int buttons), {
    return await Module.page.messageBox(UTF8ToString(title), UTF8ToString(text), buttons);
});
EM_ASYNC_JS(char*, page_input_box, (const char* prompt, const char* title, const char* initial), {
    return Module.page.toNewUTF8(
        await Module.page.inputBox(UTF8ToString(prompt), UTF8ToString(title), UTF8ToString(initial)));
});
// The options cross as one newline-joined text. An empty text becomes an empty list, because
// splitting "" would give one empty option.
EM_ASYNC_JS(int, page_choose, (const char* caption, const char* options, int preset), {
    var list = UTF8ToString(options);
    return await Module.page.choose(UTF8ToString(caption), list.length ? list.split('\n') : [], preset);
});
EM_ASYNC_JS(char*, page_file_question,
            (const char* title, const char* extension, const char* initial, int saving), {
    return Module.page.toNewUTF8(await Module.page.fileQuestion(
        UTF8ToString(title), UTF8ToString(extension), UTF8ToString(initial), saving != 0));
});
EM_ASYNC_JS(int, page_wait_key, (), { return await Module.page.waitKey(); });
EM_ASYNC_JS(void, page_timed_wait, (int tenths), { await Module.page.timedWait(tenths); });

// Turns a text from the page (see toNewUTF8) into a std::string and frees the page's copy; null,
// the closed question, becomes nullopt.
std::optional<std::string> take_page_text(char* text) {
    if (!text) return std::nullopt;
    std::string copy(text);
    std::free(text);
    return copy;
}

// The last part of a name the player typed: saved games live in one folder
// of the browser's storage and nowhere else.
std::string file_name_part(const std::string& typed) {
    // Both '/' and '\' count as separators, so "saves/castle" and "saves\castle" both give
    // "castle".
    const size_t slash = typed.find_last_of("/\\");
    std::string name = slash == std::string::npos ? typed : typed.substr(slash + 1);
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // "." and ".." would name a folder, not a file; empty means no name, as does a name of blanks
    // only.
    if (name == "." || name == "..") return {};
    return name;
}

}  // namespace

// The helpers must exist before the first call that returns text from the page, because the async
// calls use Module.page.toNewUTF8.
WebFrontEnd::WebFrontEnd(std::optional<std::uint64_t> seed) : random_(seed) { page_define_helpers(); }

std::optional<std::string> WebFrontEnd::read_command() { return take_page_text(page_read_command()); }

void WebFrontEnd::append_run(const StyledRun& run) {
    const TextStyle& style = run.style;
    page_append_run(run.text.c_str(), style.face.c_str(), style.size, static_cast<int>(style.colour),
                    static_cast<int>(style.colour_source), style.bold, style.italic, style.underline,
                    static_cast<int>(style.align), run.echo);
}

void WebFrontEnd::clear_pane() { page_clear_pane(); }
void WebFrontEnd::set_caption(const std::string& text) { page_set_caption(text.c_str()); }
void WebFrontEnd::set_status(int panel, const std::string& text) { page_set_status(panel, text.c_str()); }
void WebFrontEnd::mark_pause_point() { page_mark_pause_point(); }

// The page answers with the number of the button pressed: 1 the first, 2 the second, 3 the third;
// anything else, such as a closed box, falls to default.
Answer WebFrontEnd::message_box(const Notice& notice, Buttons buttons) {
    const int answer = page_message_box(notice.title.c_str(), notice.text.c_str(), static_cast<int>(buttons));
    switch (answer) {
    // With a single OK button the first button is OK; otherwise it is Yes.
    case 1: return buttons == Buttons::kOk ? Answer::kOk : Answer::kYes;
    case 2: return Answer::kNo;
    // A third button is Cancel only in a yes/no/cancel box; in any other box it is read as No.
    case 3: return buttons == Buttons::kYesNoCancel ? Answer::kCancel : Answer::kNo;
    // A closed box counts as OK when OK is the only button; otherwise it counts as No, never Yes.
    default: return buttons == Buttons::kOk ? Answer::kOk : Answer::kNo;
    }
}

std::optional<std::string> WebFrontEnd::input_box(const std::string& prompt, const std::string& title,
                                                  const std::string& initial) {
    return take_page_text(page_input_box(prompt.c_str(), title.c_str(), initial.c_str()));
}

std::optional<int> WebFrontEnd::choose(const std::string& caption, const std::vector<std::string>& options,
                                       int preset) {
    std::string list;
    // For {"north", "south"} the list is "north\nsouth", with no trailing newline.
    for (size_t i = 0; i < options.size(); ++i) list += (i ? "\n" : "") + options[i];
    const int chosen = page_choose(caption.c_str(), list.c_str(), preset);
    // Any index outside the options, including a negative answer from a closed list, means nothing
    // was chosen.
    if (chosen < 0 || chosen >= static_cast<int>(options.size())) return std::nullopt;
    return chosen;
}

// The initial name is cut to its last part before it is shown, so the page never offers a folder.
std::optional<std::string> WebFrontEnd::file_question(const FileDialog& dialog, bool saving) {
    std::optional<std::string> typed = take_page_text(page_file_question(
        dialog.title.c_str(), dialog.default_extension.c_str(), file_name_part(dialog.initial_name).c_str(), saving));
    if (!typed) return std::nullopt;
    std::string name = file_name_part(*typed);
    if (name.empty()) return std::nullopt;
    // The default extension is added only when saving and the name has no dot: "games\castle" with
    // extension "sav" becomes "/storage/castle.sav". When opening, the name is kept as typed.
    if (saving && !dialog.default_extension.empty() && name.find('.') == std::string::npos)
        name += "." + dialog.default_extension;
    return std::string(kWebStorageFolder) + "/" + name;
}

std::optional<std::string> WebFrontEnd::open_file(const FileDialog& dialog) { return file_question(dialog, false); }
std::optional<std::string> WebFrontEnd::save_file(const FileDialog& dialog) { return file_question(dialog, true); }

// A nonzero answer from the page counts as a key; zero gives false.
bool WebFrontEnd::wait_key() { return page_wait_key() != 0; }
void WebFrontEnd::timed_wait(int tenths) { page_timed_wait(tenths); }

void WebFrontEnd::play_sound(const std::string& name) { page_play_sound(name.c_str()); }
void WebFrontEnd::stop_sounds() { page_stop_sounds(); }
void WebFrontEnd::show_picture(const std::string& name) { page_show_picture(name.c_str()); }
void WebFrontEnd::font_changed(int size) { page_font_changed(size); }
void WebFrontEnd::adventure_loaded() { page_adventure_loaded(); }
void WebFrontEnd::command_done() { page_command_done(); }

ClockReading WebFrontEnd::clock() {
    // The C library takes the time zone from the browser.
    const platform::ClockReading now = platform::local_clock();
    // Only the seconds since midnight and the date are passed on from the platform reading.
    return {now.seconds_since_midnight, now.year, now.month, now.day};
}

}  // namespace vortan::runner
