"""Plays the first game of a walkthrough in the Runner's window only through
the accessibility interface, as a blind player with a screen reader does:
the input line is found by its name and given each command through its
EditableText interface, the named OK button is pressed, and the reply is
read from the named output pane. A "[More]" pause is answered with the OK
button as well; the pause and each reply must be announced on the input
line, and the pane must tell a screen reader only the text it gains. The
game must be won: every line the walkthrough expects must appear,
none it forbids.

Run it through run_with_atspi.sh."""

import argparse
import os
import tempfile

import pyatspi

from atspi_session import (Failure, Program, keep_environment, log, normalised, poll, press, run, safe, set_text,
                           text_of)

KEY_WAIT_PROMPT = "Press a key to continue"
MORE = "[More]"


def first_game(walkthrough):
    """The walkthrough's first game: the opening lines it expects, then
    (command, expected lines, forbidden lines) a command."""
    opening, turns = [], []
    started = False
    with open(walkthrough, encoding="cp1252") as file:
        for raw in file:
            line = raw.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("* "):
                if started:
                    break
                started = True
                continue
            if line.startswith("> "):
                turns.append((line[2:], [], []))
            elif line.startswith("!"):
                (turns[-1][2] if turns else []).append(line[1:])
            else:
                (turns[-1][1] if turns else opening).append(line)
    return opening, turns


class Insertions:
    """The texts the output pane reports as inserted, in order."""

    def __init__(self):
        self.texts = []
        pyatspi.Registry.registerEventListener(self.heard, "object:text-changed:insert")

    def heard(self, event):
        if safe(lambda: event.source.name) == "Adventure text":
            self.texts.append(str(event.any_data or ""))


class RunnerWindow:
    def __init__(self, program):
        self.program = program
        self.insertions = Insertions()
        self.pane = program.find("Adventure text", (pyatspi.ROLE_TEXT, pyatspi.ROLE_PARAGRAPH))
        self.command = program.find("Command", (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
        self.ok = program.find("OK", (pyatspi.ROLE_PUSH_BUTTON,))
        self.mores_answered = 0

    def text(self):
        return text_of(self.pane)

    def announced(self):
        return safe(lambda: self.command.description, "") or ""

    def reply_after(self, start, expected, forbidden, what):
        """Waits until the text after `start` holds every expected line,
        answering the "[More]" pauses on the way; returns that text."""

        def probe():
            reply = self.text()[start:]
            flat = normalised(reply)
            if normalised(reply).endswith(MORE) and flat.count(MORE) > self.mores_answered:
                # The pause is announced with the text before it.
                poll("the pause announced on the input line", lambda: KEY_WAIT_PROMPT in self.announced(), 20)
                log("  [More]: answered with OK")
                self.mores_answered += 1
                press(self.ok)
                return None
            if all(normalised(line) in flat for line in expected):
                return reply
            return None

        reply = poll(f"the reply to {what} to show {expected}", probe)
        for line in forbidden:
            if normalised(line) in normalised(reply):
                raise Failure(f'the reply to {what} says "{line}", which it must not:\n{reply}')
        return reply

    def enter(self, command, expected, forbidden):
        start = len(self.text())
        self.mores_answered = 0
        set_text(self.command, command)
        poll(f'the input line to hold "{command}"', lambda: self.command.queryText().getText(0, -1) == command, 20)
        heard_before = len(self.insertions.texts)
        press(self.ok)
        reply = self.reply_after(start, expected, forbidden, f'"{command}"')
        # The pane told the new text as it came, never the text before it again.
        if expected:
            poll(f'the pane to tell the reply to "{command}"', lambda: normalised(expected[-1]) in normalised(
                "".join(self.insertions.texts[heard_before:])), 20)
        for piece in self.insertions.texts[heard_before:]:
            if normalised(piece) not in normalised(reply):
                raise Failure(f'the pane told "{piece}" after "{command}", which is not new text:\n{reply}')
        # The reply is announced on the input line, where the focus stays.
        if expected:
            poll(f'the reply to "{command}" announced on the input line',
                 lambda: normalised(expected[-1]) in normalised(self.announced()), 20)
        return reply


def answer_dialog(program, fragment, button):
    dialog = program.dialog_with_text(fragment)
    log(f'  dialog "{fragment}": {button}')
    press(program.find(button, (pyatspi.ROLE_PUSH_BUTTON,), within=dialog))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--taleplay", required=True)
    parser.add_argument("--adventure", required=True)
    parser.add_argument("--walkthrough", required=True)
    args = parser.parse_args()

    opening, turns = first_game(args.walkthrough)
    if not turns:
        raise Failure("the walkthrough has no commands")
    with tempfile.TemporaryDirectory() as home:
        config = os.path.join(home, "config")
        os.makedirs(os.path.join(config, "VORTAN"))
        # No start-up question about file types, no high-score table at the end.
        with open(os.path.join(config, "VORTAN", "VORTAN.conf"), "w", encoding="utf-8") as settings:
            settings.write("[Runner]\nCheck=false\nhiscore=false\n")
        env = keep_environment({"XDG_CONFIG_HOME": config, "HOME": home})
        program = Program([args.taleplay, "--seed", "1", args.adventure], env)
        try:
            window = RunnerWindow(program)
            window.reply_after(0, opening, [], "the start")
            log("opening shown")
            for command, expected, forbidden in turns:
                window.enter(command, expected, forbidden)
                log(f"> {command}: ok")
            # The status panels say what they are.
            names = [safe(lambda n=n: n.name, "") for n in pyatspi.findAllDescendants(
                program.app, lambda n: safe(lambda: n.getRole()) == pyatspi.ROLE_LABEL)]
            if not any(n.startswith("Score") for n in names) or not any(n.startswith("Room") for n in names):
                raise Failure(f"the status panels are not named Room and Score: {names}")
            log("won")
            # The next line ends the game; its questions come in dialogs,
            # answered by their buttons' names.
            press(window.ok)
            answer_dialog(program, "play this adventure again", "No")
            answer_dialog(program, "quit VORTAN Runner", "Yes")
            status = program.wait_for_exit()
            if status != 0:
                raise Failure(f"the Runner did not end when told to (status {status})")
        finally:
            program.stop()


if __name__ == "__main__":
    run(main)
