// The Runner's front end for a terminal: styled runs become ANSI styles on a
// colour terminal and plain text otherwise; questions and key waits read
// lines from the input stream.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "runner/state/frontend.h"
#include "runner/state/random_source.h"

namespace vortan::runner {

struct TerminalOptions {
    bool styled = false;        // ANSI styles (the output is a terminal)
    bool interactive = false;   // the input is a terminal: a person types
    int width = 80;             // columns, for centred and right-aligned lines
    std::optional<std::uint64_t> seed;
    // True when the next command can be read without waiting (a file of
    // commands, or lines already in a pipe). The output is then written in
    // large pieces rather than flushed before every command; whatever waits
    // for a reply before typing the next command still gets it at once.
    std::function<bool()> input_ready;
};

class TerminalFrontEnd : public FrontEnd {
public:
    TerminalFrontEnd(std::istream& in, std::ostream& out, TerminalOptions options);
    ~TerminalFrontEnd() override;

    // The next command line; false at the end of input.
    bool read_command(std::string& line);
    // Reads command lines instead of the input stream (the line editor of a
    // terminal); nothing at the end of input.
    std::function<std::optional<std::string>()> line_reader;
    void flush();

    void append_run(const StyledRun& run) override;
    void clear_pane() override;
    Answer message_box(const Notice& notice, Buttons buttons) override;
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& initial) override;
    std::optional<int> choose(const std::string& caption, const std::vector<std::string>& options,
                              int preset) override;
    std::optional<std::string> open_file(const FileDialog& dialog) override;
    std::optional<std::string> save_file(const FileDialog& dialog) override;
    bool wait_key() override;
    void timed_wait(int tenths) override;
    ClockReading clock() override;
    double random() override { return random_.next(); }
    void reseed() override { random_.reseed(); }

private:
    struct Piece {
        std::string text;
        TextStyle style;
    };
    void write_piece(const std::string& text, const TextStyle& style);
    void end_line();
    void flush_aligned_line(bool newline);
    std::optional<std::string> read_answer();
    void start_question();

    std::istream& in_;
    std::ostream& out_;
    TerminalOptions options_;
    RandomSource random_;
    std::vector<Piece> aligned_line_;  // a centred or right-aligned line being gathered
    Align line_align_ = Align::kLeft;
    bool at_line_start_ = true;
};

}  // namespace vortan::runner
