/*
 * Implements the front end for a terminal or a script. Text runs go to the output stream, with
 * ANSI codes when styled, and centred or right-aligned lines gather in aligned_line_ until their
 * end so they can be padded to options_.width. Questions, file names and key waits read whole
 * lines from the input stream, while commands come from line_reader when it is set. at_line_start_
 * tracks whether output sits at the start of a line, so that prompts begin on a fresh line, and
 * flush writes out any gathered aligned line first.
 */
#include "runner/terminal/terminal_frontend.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <thread>

#include "platform/clock.h"

namespace vortan::runner {

namespace {

// Columns a UTF-8 text takes (one per code point).
size_t columns(const std::string& text) {
    size_t count = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++count;
    return count;
}

// Builds 24-bit foreground parameters from 0xRRGGBB; for example 0xFF8800 gives "38;2;255;136;0".
std::string ansi_colour(std::uint32_t rgb) {
    return "38;2;" + std::to_string((rgb >> 16) & 0xFF) + ";" + std::to_string((rgb >> 8) & 0xFF) +
           ";" + std::to_string(rgb & 0xFF);
}

// Joins the codes with ';', so bold plus italic gives "\x1b[1;3m". With no attribute it returns
// empty, and write_piece then adds no reset.
std::string ansi_start(const TextStyle& style) {
    std::string codes;
    auto add = [&codes](const std::string& code) { codes += (codes.empty() ? "" : ";") + code; };
    if (style.bold) add("1");
    if (style.italic) add("3");
    if (style.underline) add("4");
    if (style.colour_source != ColourSource::kText) add(ansi_colour(style.colour));
    return codes.empty() ? std::string() : "\x1b[" + codes + "m";
}

// Lower-cases, then trims spaces at both ends and a trailing '\r', so " Yes " compares as "yes".
std::string lower_word(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
}

}  // namespace

TerminalFrontEnd::TerminalFrontEnd(std::istream& in, std::ostream& out, TerminalOptions options)
    : in_(in), out_(out), options_(options), random_(options.seed) {}

// Flushing here keeps a gathered aligned line from being lost.
TerminalFrontEnd::~TerminalFrontEnd() { flush(); }

void TerminalFrontEnd::flush() {
    if (!aligned_line_.empty()) flush_aligned_line(false);
    out_.flush();
}

void TerminalFrontEnd::write_piece(const std::string& text, const TextStyle& style) {
    if (text.empty()) return;
    std::string start = options_.styled ? ansi_start(style) : std::string();
    // Each styled piece is reset right after, so its style never runs into the next piece.
    out_ << start << text << (start.empty() ? "" : "\x1b[0m");
    at_line_start_ = false;
}

void TerminalFrontEnd::end_line() {
    out_ << '\n';
    at_line_start_ = true;
}

void TerminalFrontEnd::flush_aligned_line(bool newline) {
    size_t width = 0;
    for (const Piece& piece : aligned_line_) width += columns(piece.text);
    // Width 80 with a 20-column line leaves 60: centred pads 30, any other alignment pads 60. A
    // line wider than the width gets no padding.
    size_t room = static_cast<size_t>(options_.width) > width ? options_.width - width : 0;
    size_t pad = line_align_ == Align::kCentre ? room / 2 : room;
    if (pad > 0) out_ << std::string(pad, ' ');
    for (const Piece& piece : aligned_line_) write_piece(piece.text, piece.style);
    aligned_line_.clear();
    if (newline) end_line();
}

void TerminalFrontEnd::append_run(const StyledRun& run) {
    // A person at a terminal sees the line typed already.
    if (run.echo && options_.interactive) return;
    // Splits the run at each '\n'; when the text ends in '\n', the final empty piece only sets the
    // next line's alignment.
    size_t pos = 0;
    while (pos <= run.text.size()) {
        size_t lf = run.text.find('\n', pos);
        size_t end = lf == std::string::npos ? run.text.size() : lf;
        std::string piece = run.text.substr(pos, end - pos);
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();
        // A line takes the alignment of the run that starts it, and later runs on the same line
        // follow it.
        if (at_line_start_ && aligned_line_.empty()) line_align_ = run.style.align;
        if (line_align_ == Align::kLeft) {
            write_piece(piece, run.style);
            if (lf != std::string::npos) end_line();
        } else {
            if (!piece.empty()) aligned_line_.push_back({piece, run.style});
            if (lf != std::string::npos) flush_aligned_line(true);
        }
        if (lf == std::string::npos) break;
        pos = lf + 1;
    }
}

void TerminalFrontEnd::clear_pane() {
    flush();
    if (options_.styled) {
        // Clears the screen and moves the cursor to the top left.
        out_ << "\x1b[2J\x1b[H";
        at_line_start_ = true;
    } else if (!at_line_start_) {
        end_line();
    }
}

void TerminalFrontEnd::start_question() {
    flush();
    if (!at_line_start_) end_line();
}

std::optional<std::string> TerminalFrontEnd::read_answer() {
    out_.flush();
    std::string line;
    if (!std::getline(in_, line)) {
        end_line();
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Piped answers are echoed so the transcript shows what was answered.
    if (!options_.interactive) out_ << line;  // show what the script answered
    end_line();
    return line;
}

Answer TerminalFrontEnd::message_box(const Notice& notice, Buttons buttons) {
    start_question();
    std::string text = notice.title.empty() ? notice.text : notice.title + ": " + notice.text;
    for (size_t at = 0; (at = text.find('\r', at)) != std::string::npos;) text.erase(at, 1);
    out_ << text;
    if (buttons == Buttons::kOk) {
        end_line();
        return Answer::kOk;
    }
    const bool cancel = buttons == Buttons::kYesNoCancel;
    // Asks again until a recognised word comes. End of input gives Cancel when cancel is offered,
    // and No otherwise.
    for (;;) {
        out_ << (cancel ? " [yes/no/cancel] " : " [yes/no] ");
        std::optional<std::string> answer = read_answer();
        if (!answer) return cancel ? Answer::kCancel : Answer::kNo;
        std::string word = lower_word(*answer);
        if (word == "y" || word == "yes") return Answer::kYes;
        if (word == "n" || word == "no") return Answer::kNo;
        if (cancel && (word == "c" || word == "cancel")) return Answer::kCancel;
    }
}

std::optional<std::string> TerminalFrontEnd::input_box(const std::string& prompt,
                                                       const std::string& /*title*/,
                                                       const std::string& initial) {
    start_question();
    out_ << prompt << ' ';
    std::optional<std::string> answer = read_answer();
    // An empty answer takes the initial value; end of input stays nothing.
    if (answer && answer->empty() && !initial.empty()) return initial;
    return answer;
}

std::optional<int> TerminalFrontEnd::choose(const std::string& caption,
                                            const std::vector<std::string>& options, int preset) {
    start_question();
    std::string list;
    for (size_t i = 0; i < options.size(); ++i) list += (i ? "/" : "") + options[i];
    for (;;) {
        out_ << caption << " [" << list << "] ";
        std::optional<std::string> answer = read_answer();
        if (!answer) return std::nullopt;
        std::string word = lower_word(*answer);
        // An empty answer returns preset as given, without a range check.
        if (word.empty()) return preset;
        for (size_t i = 0; i < options.size(); ++i) {
            std::string option = lower_word(options[i]);
            // The first option in list order that begins with the answer is taken: with "Save" and
            // "Skip", "s" gives 0. An answer that fits no option asks again.
            if (option == word || option.compare(0, word.size(), word) == 0) return static_cast<int>(i);
        }
    }
}

std::optional<std::string> TerminalFrontEnd::open_file(const FileDialog& dialog) {
    start_question();
    out_ << dialog.title << ": ";
    std::optional<std::string> answer = read_answer();
    // An empty name counts as cancelling.
    if (!answer || answer->empty()) return std::nullopt;
    return answer;
}

std::optional<std::string> TerminalFrontEnd::save_file(const FileDialog& dialog) {
    std::optional<std::string> name = open_file(dialog);
    // Adds the extension only when the last path component has no dot: "saves/game" with "sav"
    // gives "saves/game.sav". With no '/', npos + 1 wraps to 0, so the whole name is searched.
    if (name && !dialog.default_extension.empty() && name->find('.', name->rfind('/') + 1) == std::string::npos)
        *name += "." + dialog.default_extension;
    return name;
}

bool TerminalFrontEnd::wait_key() {
    flush();
    // A script of commands goes straight on; a person presses Enter.
    if (!options_.interactive) return true;
    std::string line;
    bool got = static_cast<bool>(std::getline(in_, line));
    // The Enter the person typed has already ended the line on screen.
    at_line_start_ = true;
    return got;
}

void TerminalFrontEnd::timed_wait(int tenths) {
    flush();
    // Only a styled terminal pauses; plain output goes straight on.
    if (options_.styled) std::this_thread::sleep_for(std::chrono::milliseconds(100) * tenths);
}

ClockReading TerminalFrontEnd::clock() {
    const platform::ClockReading now = platform::local_clock();
    return {now.seconds_since_midnight, now.year, now.month, now.day};
}

bool TerminalFrontEnd::read_command(std::string& line) {
    // Written without a line end, so the prompt follows on the same line.
    if (!aligned_line_.empty()) flush_aligned_line(false);
    // Flushes before reading unless input_ready says a command is already waiting, so piped
    // batches are written in large pieces; interactive input always flushes.
    if (options_.interactive || !options_.input_ready || !options_.input_ready()) out_.flush();
    if (options_.interactive) {
        if (!at_line_start_) end_line();
        out_ << "> " << std::flush;
    }
    if (line_reader) {
        std::optional<std::string> read = line_reader();
        if (!read) {
            flush();
            return false;
        }
        line = *read;
    } else if (!std::getline(in_, line)) {
        flush();
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at_line_start_ = true;
    return true;
}

}  // namespace vortan::runner
