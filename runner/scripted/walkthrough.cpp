/*
 * Replays a walkthrough against an adventure and counts the checks that pass. check_walkthrough
 * makes the text UTF-8, splits it into lines and hands them to a Checker, which acts on each line
 * by its first character. A game's engine and scripted front end are built only at its first
 * command or check, so answers queued before then meet the questions of the start. Each command
 * replaces the stored reply, and every later check tests that reply until the next command.
 */
#include "runner/scripted/walkthrough.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>

#include "model/line_io.h"
#include "runner/game/engine.h"
#include "runner/scripted/pattern_search.h"
#include "runner/scripted/scripted_frontend.h"

namespace vortan::runner {

namespace {

// Walkthroughs written on Linux are UTF-8; older tools write Windows-1252.
bool valid_utf8(const std::string& text) {
    // Checks only the shape of UTF-8: each lead byte sets how many continuation bytes (10xxxxxx)
    // follow, and the last of them must lie inside the text. A Windows-1252 "é" is the single byte
    // 0xE9, whose top four bits 0xE ask for two continuation bytes, so it fails unless two such
    // bytes follow.
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int follow = lead < 0x80 ? 0
                           : (lead >> 5) == 0x6  ? 1
                           : (lead >> 4) == 0xE  ? 2
                           : (lead >> 3) == 0x1E ? 3
                                                 : -1;
        if (follow < 0 || i + static_cast<size_t>(follow) >= text.size() + (follow == 0 ? 1 : 0))
            return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) >> 6) != 0x2) return false;
        i += static_cast<size_t>(follow) + 1;
    }
    return true;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// CR, LF and CR LF each end a line, and empty lines are kept so that the index plus 1 is the
// file's line number in reports: "a\r\n\nb" gives "a", "", "b". A final line break adds no empty
// line.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\n' || ch == '\r') {
            lines.push_back(line);
            line.clear();
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += ch;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The reply, indented, for the report.
std::string quoted_reply(const std::string& reply) {
    std::string out;
    std::istringstream lines(reply);
    std::string line;
    bool any = false;
    // take_shown gives line breaks as "\n", so getline splits the reply into its shown lines; an
    // empty reply yields none and becomes "(no reply)".
    while (std::getline(lines, line)) {
        out += "    | " + line + "\n";
        any = true;
    }
    if (!any) out = "    (no reply)\n";
    return out;
}

// One game of the walkthrough in progress.
struct Game {
    // The engine is built on a reference to front, so front is declared first: members are
    // destroyed in reverse order, and the engine goes before the front end it uses.
    std::unique_ptr<ScriptedFrontEnd> front;
    std::unique_ptr<Engine> engine;
    std::string name;
    std::string reply;           // the reply the checks look at
    std::string reply_to;        // "> command" or "start of play", for the report
    bool ended_reported = false;
};

class Checker {
public:
    Checker(std::string walk_name, std::string adventure, std::optional<std::uint64_t> seed,
            std::ostream& report)
        : walk_name_(std::move(walk_name)), adventure_(std::move(adventure)), seed_(seed), report_(report) {}

    WalkthroughResult run(const std::vector<std::string>& lines) {
        // Stops at the first line after which result_.error is set, which only a failed start of
        // play does; failed checks do not stop the run.
        for (size_t i = 0; i < lines.size() && result_.error.empty(); ++i) {
            line_number_ = static_cast<int>(i) + 1;
            const std::string line = trimmed(lines[i]);
            if (line.empty() || line[0] == '#') continue;
            switch (line[0]) {
                case '*': new_game(trimmed(line.substr(1))); break;
                case '<': answer(trimmed(line.substr(1))); break;
                case '>': command(trimmed(line.substr(1))); break;
                case '!': check(trimmed(line.substr(1)), Kind::kAbsent); break;
                // The '/' and '=' texts are not trimmed again, so "= x" looks for " x"; '=' lets a
                // text start with a prefix character, as in "=> north".
                case '/': check(line.substr(1), Kind::kRegex); break;
                case '=': check(line.substr(1), Kind::kPresent); break;
                default: check(line, Kind::kPresent); break;
            }
        }
        return result_;
    }

private:
    enum class Kind { kPresent, kAbsent, kRegex };

    void new_game(std::string name) {
        // Dropping the game here destroys its engine; the next one starts only at the next command
        // or check, with the answers queued after this line.
        game_.reset();
        pending_answers_.clear();
        game_name_ = name.empty() ? "game at line " + std::to_string(line_number_) : std::move(name);
    }

    void answer(const std::string& text) {
        if (game_) game_->front->answers.push_back(text);
        else pending_answers_.push_back(text);
    }

    // The game starts at its first command or check, so that the answers
    // given before it are there for the questions of the start.
    bool ensure_started() {
        if (game_) return true;
        game_ = std::make_unique<Game>();
        game_->name = game_name_;
        game_->front = std::make_unique<ScriptedFrontEnd>(seed_);
        for (std::string& a : pending_answers_) game_->front->answers.push_back(std::move(a));
        pending_answers_.clear();
        game_->engine = std::make_unique<Engine>(*game_->front);
        game_->engine->start("");
        game_->front->take_shown();  // the banner is the program's, not the adventure's
        // A failed load sets error, which ends run(); whatever the front end showed at that point
        // is reported as the reason.
        if (!game_->engine->open_adventure(adventure_)) {
            result_.error = "could not play " + adventure_ + ": " + trimmed(game_->front->take_shown());
            return false;
        }
        game_->reply = game_->front->take_shown();
        game_->reply_to = "start of play";
        return true;
    }

    void command(const std::string& text) {
        if (!ensure_started()) return;
        game_->reply_to = "> " + text;
        // Once the engine has finished, the reply is emptied, so later checks see nothing: text
        // checks fail and '!' checks pass until a new game starts.
        if (game_->engine->finished()) {
            game_->reply.clear();
            fail("the program has ended before this command");
            return;
        }
        game_->engine->enter(text);
        game_->reply = game_->front->take_shown();
    }

    void check(const std::string& text, Kind kind) {
        if (!ensure_started()) return;
        const std::string& reply = game_->reply;
        bool passed = false;
        std::string expectation;
        switch (kind) {
            case Kind::kPresent:
                passed = reply.find(text) != std::string::npos;
                expectation = "expected \"" + text + "\"";
                break;
            case Kind::kAbsent:
                passed = reply.find(text) == std::string::npos;
                expectation = "did not expect \"" + text + "\"";
                break;
            case Kind::kRegex:
                expectation = "expected a match of /" + text + "/";
                {
                    const PatternSearch search = search_pattern(reply, text);
                    passed = search.found;
                    if (!search.error.empty()) expectation = "bad pattern /" + text + "/ (" + search.error + ")";
                }
                break;
        }
        if (passed) ++result_.passed;
        else fail(expectation);
    }

    // Only called once ensure_started has succeeded, so game_ is set; each failure is written as
    // "walk:line: [game] > command: expected ..." followed by the quoted reply.
    void fail(const std::string& what) {
        ++result_.failed;
        report_ << walk_name_ << ":" << line_number_ << ": [" << game_->name << "] " << game_->reply_to
                << ": " << what << "\n  reply:\n" << quoted_reply(game_->reply);
    }

    std::string walk_name_;
    std::string adventure_;
    std::optional<std::uint64_t> seed_;
    std::ostream& report_;
    WalkthroughResult result_;
    std::unique_ptr<Game> game_;
    std::string game_name_ = "game";
    std::vector<std::string> pending_answers_;
    int line_number_ = 0;
};

}  // namespace

WalkthroughResult check_walkthrough(const std::string& walkthrough_name,
                                    const std::string& walkthrough_text,
                                    const std::string& adventure_path,
                                    std::optional<std::uint64_t> seed, std::ostream& report) {
    // The whole text is tested at once, so a single byte that is not valid UTF-8 makes the entire
    // file be read as Windows-1252, before it is split into lines.
    const std::string text = valid_utf8(walkthrough_text) ? walkthrough_text : cp1252_to_utf8(walkthrough_text);
    Checker checker(walkthrough_name, adventure_path, seed, report);
    return checker.run(split_lines(text));
}

int run_walkthrough_check(const std::string& walkthrough_path, const std::string& adventure_path,
                          std::optional<std::uint64_t> seed, std::ostream& out, std::ostream& err) {
    // Binary mode keeps CR bytes as they are, so split_lines alone decides where lines end.
    std::ifstream file(walkthrough_path, std::ios::binary);
    if (!file) {
        err << "taleplay: cannot read the walkthrough " << walkthrough_path << "\n";
        return 2;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        err << "taleplay: cannot read the walkthrough " << walkthrough_path << "\n";
        return 2;
    }
    const WalkthroughResult result = check_walkthrough(walkthrough_path, text, adventure_path, seed, out);
    // A run that could not start still prints the counts gathered so far, and exits with 2 rather
    // than 1.
    if (!result.error.empty()) {
        err << "taleplay: " << result.error << "\n";
        out << result.passed << " passed, " << result.failed << " failed\n";
        return 2;
    }
    out << result.passed << " passed, " << result.failed << " failed\n";
    return result.failed == 0 ? 0 : 1;
}

}  // namespace vortan::runner
