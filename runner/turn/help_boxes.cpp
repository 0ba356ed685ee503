/*
 * Builds the two information notices, both with the information icon: a fixed summary of typical
 * commands, and the adventure's title, author and save date.
 */
#include "runner/turn/help_boxes.h"

#include <string>

#include "runner/text/sentences.h"

namespace vortan::runner {

Notice commands_help_notice() {
    std::string text = "Typical commands used in this adventure:";
    text += kNl;
    text += kNl;
    // Each line, the trailing empty one included, gets a kNl after it. This leaves a blank line
    // before the font and game line, which is appended last and gets no kNl.
    for (const char* line :
         {"[N]orth    [E]ast    [S]outh    [W]est    [U]p    [D]own    [In]    [O]ut   [L]ook   [Exits]",
          "E[x]amine <object>    [Get <object>]    [Drop <object>]    [...it]    [...all]    [Where is <object>]",
          "[Give <object> to <character>]   [Goto <place>]   [Open...]    [Close...]    [Ask <character> about "
          "<subject>]",
          "[Wear <object>]    [Remove <object>]    [I]nventory   [Put <object> into <object>]   [Remove <object> "
          "from <object>]",
          ""}) {
        text += line;
        text += kNl;
    }
    text += "[Inc font]    [Dec font]    [Open game]    [Save game]";
    return Notice{Icon::kInformation, "Adventure Commands", text};
}

Notice adventure_information_notice(const Adventure& adv) {
    // Only the title passes through strip_tags; the author and save date go in as they are stored.
    return Notice{Icon::kInformation, "",
                  "Title: " + strip_tags(adv.title) + kNl + "Author: " + adv.author + kNl + "Last updated: " +
                      adv.save_date};
}

}  // namespace vortan::runner
