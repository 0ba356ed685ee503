// Reading a command from a terminal with a little line editing: Backspace,
// Ctrl+U, the arrow keys through the 100 most recent lines, and Tab to
// complete the word being typed. Used only when the input is a terminal;
// piped input is read as plain lines.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "runner/tools/completion.h"

namespace vortan::runner {

class LineEditor {
public:
    using Completer = std::function<std::optional<Completion>(const std::string& line)>;
    static constexpr size_t kHistorySize = 100;

    // `fd` is the terminal read from; what is typed is echoed on `out`.
    LineEditor(int fd, std::ostream& out, Completer completer);

    // One line, without its line end; nothing at the end of input (Ctrl+D
    // on an empty line, or the terminal closed). The terminal's own mode is
    // back in place when this returns.
    std::optional<std::string> read_line();

private:
    void show(const std::string& text);
    void erase_columns(size_t count);
    void replace_line(std::string& line, const std::string& by);

    int fd_;
    std::ostream& out_;
    Completer completer_;
    std::deque<std::string> history_;  // front: the most recent line
};

}  // namespace vortan::runner
