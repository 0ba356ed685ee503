// The two help boxes: the commands help and the adventure's information.
// The typed commands ("help", "about" ...) and the window's Help menu show
// the very same boxes.
#pragma once

#include "model/adventure.h"
#include "model/notice.h"

namespace vortan::runner {

// "Adventure Commands": the typical commands of an adventure.
Notice commands_help_notice();
// The adventure's title, author and the date it was last saved (no title of
// its own: the front end's caption).
Notice adventure_information_notice(const Adventure& adv);

}  // namespace vortan::runner
