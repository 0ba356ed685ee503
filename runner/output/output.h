// The one output routine. Every game text goes through `display`: references
// are substituted, the markup is applied and the text is cut into runs of
// equal style for the front end (and the transcript).
#pragma once

#include <string>

namespace vortan::runner {

struct EngineState;

// Display styles of the callers: 1 the colour of typed commands, anything
// else (0, 2) the normal text colour.
inline constexpr int kCommandStyle = 1;
inline constexpr int kTextStyle = 2;

void display(EngineState& engine, std::string text, int style);
// Shows the typed command (its escapes already applied) in the command colour.
void echo_command(EngineState& engine, const std::string& escaped_line);

// Shows the pending reply and ends its line, unless it already ends with
// "..." and a line break (it trails off into what follows).
void show_reply(EngineState& engine);

void clear_screen(EngineState& engine);
// Waits for a key; the wait state tells the window where keys go meanwhile.
void wait_for_key(EngineState& engine);
void wait_tenths_of_second(EngineState& engine, int tenths);


// Starts or stops the transcript; problems are reported to the player.
bool start_transcript(EngineState& engine, const std::string& path);
void stop_transcript(EngineState& engine);

}  // namespace vortan::runner
