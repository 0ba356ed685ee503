"""Changes a room's short description in the Generator only through the
accessibility interface, as a blind author with a screen reader does: the
"Rooms" list is found by its name, the room's line by its text, the editor
opened through the Help menu's "Search..." (the room's name as the text
to find, "Find Next"), the "Short room description:" box filled through
its EditableText interface, "Update room" pressed by its name, and the adventure saved with the File menu's "Save"
found by its name. The saved file must then hold the new description.

Run it through run_with_atspi.sh."""

import argparse
import os
import shutil
import subprocess
import tempfile

import pyatspi

from atspi_session import Failure, Program, keep_environment, log, poll, press, run, safe, set_text

ROOM = "Foyer of the Opera House"
RENAMED = "Grand Foyer Heard Aloud"
LIST_ROLES = (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--taleforge", required=True)
    parser.add_argument("--adventure", required=True)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as home:
        config = os.path.join(home, "config")
        os.makedirs(os.path.join(config, "VORTAN"))
        # No start-up question about file types.
        with open(os.path.join(config, "VORTAN", "VORTAN.conf"), "w", encoding="utf-8") as settings:
            settings.write("[Generator]\nCheck=false\n")
        adventure = os.path.join(home, "cloak.taf")
        shutil.copyfile(args.adventure, adventure)
        env = keep_environment({"XDG_CONFIG_HOME": config, "XDG_DATA_HOME": os.path.join(home, "data"),
                                "HOME": home})
        program = Program([args.taleforge, adventure], env)
        try:
            rooms = program.find("Rooms", LIST_ROLES)
            line = program.find(ROOM, None, within=rooms)
            log("found the line", ROOM)
            # The line chosen through the list's accessibility interface.
            try:
                rooms.querySelection().selectChild(line.getIndexInParent())
            except NotImplementedError:  # a list without the Selection interface: the line's own action
                press(line)
            poll("the line chosen", lambda: line.getState().contains(pyatspi.STATE_SELECTED), 20)
            # The editor opened from the Help menu's "Search...": the room's
            # name typed into "Find what:", "List entries" chosen, "Find Next".
            press(program.find("Search...", (pyatspi.ROLE_MENU_ITEM,), showing=False))
            search = program.find("Find what:", (pyatspi.ROLE_COMBO_BOX,))
            typed = poll("the box of the search text", lambda: pyatspi.findDescendant(
                search, lambda n: safe(lambda: n.getRole()) in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)), 20)
            set_text(typed, ROOM)
            press(program.find("List entries", (pyatspi.ROLE_RADIO_BUTTON,)))
            press(program.find("Find Next", (pyatspi.ROLE_PUSH_BUTTON,)))
            box = program.find("Short room description:", (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
            log("editor open")
            set_text(box, RENAMED)
            poll("the new description in its box", lambda: box.queryText().getText(0, -1) == RENAMED, 20)
            press(program.find("Update room", (pyatspi.ROLE_PUSH_BUTTON,)))
            poll("the list to show the new description",
                 lambda: safe(lambda: program.find(RENAMED, None, within=rooms, timeout=1)))
            log("room renamed")

            save = program.find("Save", (pyatspi.ROLE_MENU_ITEM,), showing=False)
            press(save)

            def saved():
                result = subprocess.run([args.taleforge, "--export-text", adventure, os.path.join(home, "texts.txt")],
                                        env=env, capture_output=True, text=True)
                if result.returncode != 0:
                    return False
                with open(os.path.join(home, "texts.txt"), encoding="cp1252", errors="replace") as texts:
                    return RENAMED in texts.read()

            poll("the saved adventure to hold the new description", saved)
            log("saved")
        finally:
            program.stop()


if __name__ == "__main__":
    run(main)
