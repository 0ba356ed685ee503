/*
 * Reads one command line from a terminal key by key. read_line puts the terminal into raw mode
 * through RawMode for the length of the call, takes single bytes with read_byte, and edits the
 * line in place: it echoes through show and erases with backspace, space, backspace sequences
 * sized by columns. Each non-empty line entered goes on the front of history_, which the up and
 * down arrows browse, and Tab appends text from the completer. The saved terminal mode returns
 * when RawMode is destroyed, or, for Ctrl+C, before the interrupt is raised.
 */
#include "runner/terminal/line_editor.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ostream>

namespace vortan::runner {

namespace {

// The control bytes as they arrive in raw mode. With ISIG and ICANON off, Ctrl+C, Ctrl+D and
// Ctrl+U reach the editor as these bytes instead of acting as terminal signals or editing keys.
constexpr char kCtrlC = 3, kCtrlD = 4, kBackspace = 8, kTab = 9, kCtrlU = 21, kEscape = 27, kDelete = 127;

// Columns a UTF-8 text takes (one per code point).
size_t columns(const std::string& text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte character
    // such as é counts once.
    size_t count = 0;
    for (unsigned char ch : text)
        if ((ch & 0xC0) != 0x80) ++count;
    return count;
}

// The terminal reads key by key without echoing while a line is edited,
// and is put back however the reading ends.
class RawMode {
public:
    explicit RawMode(int fd) : fd_(fd) {
        // When the descriptor's attributes cannot be read, active_ stays false and restore does
        // nothing.
        if (tcgetattr(fd_, &saved_) != 0) return;
        termios raw = saved_;
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
        // With ICRNL off, Enter arrives as '\r', which read_line takes as a line end just as it
        // takes '\n'.
        raw.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL));
        // Each read returns after a single byte, with no timeout.
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        active_ = tcsetattr(fd_, TCSANOW, &raw) == 0;
    }
    ~RawMode() { restore(); }
    void restore() {
        // Clearing active_ lets restore be called twice, once before SIGINT and again from the
        // destructor, with only the first call touching the terminal.
        if (active_) tcsetattr(fd_, TCSANOW, &saved_);
        active_ = false;
    }

private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

bool read_byte(int fd, char& ch) {
    for (;;) {
        const ssize_t got = ::read(fd, &ch, 1);
        if (got == 1) return true;
        // A read interrupted by a signal is retried; end of input (0) and other errors give false.
        if (got < 0 && errno == EINTR) continue;
        return false;
    }
}

}  // namespace

LineEditor::LineEditor(int fd, std::ostream& out, Completer completer)
    : fd_(fd), out_(out), completer_(std::move(completer)) {}

void LineEditor::show(const std::string& text) { out_ << text << std::flush; }

void LineEditor::erase_columns(size_t count) {
    std::string erase;
    for (size_t i = 0; i < count; ++i) erase += "\b \b";
    show(erase);
}

void LineEditor::replace_line(std::string& line, const std::string& by) {
    erase_columns(columns(line));
    line = by;
    show(line);
}

std::optional<std::string> LineEditor::read_line() {
    RawMode raw(fd_);
    std::string line;
    int browsing = 0;  // 0: the line being typed; n: history_[n - 1]
    std::string typed_before_browsing;
    char ch = 0;
    for (;;) {
        if (!read_byte(fd_, ch)) {
            // The end of input: a last line without its line end still counts.
            if (line.empty()) return std::nullopt;
            break;
        }
        if (ch == '\r' || ch == '\n') break;
        // Ctrl+D ends input only on an empty line; on a non-empty line it is ignored.
        if (ch == kCtrlD) {
            if (line.empty()) return std::nullopt;
            continue;
        }
        if (ch == kCtrlC) {
            // The mode is put back before SIGINT is raised, so the terminal is usable if the
            // signal ends the process. If a handler returns, the line is abandoned as end of
            // input.
            raw.restore();
            show("\n");
            std::raise(SIGINT);
            return std::nullopt;
        }
        if (ch == kDelete || ch == kBackspace) {
            if (line.empty()) continue;
            // Steps back over continuation bytes so a whole multi-byte character is removed,
            // matching the one column erased.
            size_t cut = line.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
            line.erase(cut);
            erase_columns(1);
            continue;
        }
        if (ch == kCtrlU) {
            replace_line(line, "");
            continue;
        }
        if (ch == kTab) {
            if (!completer_) continue;
            if (std::optional<Completion> done = completer_(line)) {
                line += done->added;
                show(done->added);
            }
            continue;
        }
        if (ch == kEscape) {
            // An arrow key: ESC [ A (up) or ESC [ B (down); other sequences are skipped.
            char next = 0;
            // Both ESC [ and ESC O carry arrow keys; after any other byte, the ESC and that byte
            // are both dropped.
            if (!read_byte(fd_, next) || (next != '[' && next != 'O')) continue;
            char final = 0;
            // Skips parameter bytes up to a final byte in 0x40..0x7E, so a sequence with
            // parameters is consumed whole.
            while (read_byte(fd_, final) && !(final >= 0x40 && final <= 0x7E)) {}
            const int step = final == 'A' ? 1 : final == 'B' ? -1 : 0;
            if (step == 0) continue;
            // With 3 lines in history, up moves browsing from 1 to 3 and stops there, and down
            // stops at 0, the line being typed.
            const int target = std::clamp(browsing + step, 0, static_cast<int>(history_.size()));
            if (target == browsing) continue;
            // The unfinished line is saved on leaving it, so stepping back down to 0 brings it
            // back.
            if (browsing == 0) typed_before_browsing = line;
            browsing = target;
            replace_line(line, browsing == 0 ? typed_before_browsing : history_[static_cast<size_t>(browsing - 1)]);
            continue;
        }
        if (static_cast<unsigned char>(ch) < 32) continue;  // other control keys
        line += ch;
        out_ << ch;
        out_.flush();
    }
    show("\n");
    if (!line.empty()) {
        // A line recalled from history and entered again is stored again at the front; the oldest
        // line drops off the back past kHistorySize.
        history_.push_front(line);
        if (history_.size() > kHistorySize) history_.pop_back();
    }
    return line;
}

}  // namespace vortan::runner
