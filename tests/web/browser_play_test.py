#!/usr/bin/env python3
"""The web Runner played in headless Chromium, as a player plays it.

Each bundled adventure is released for the web with `taleforge --export-web`
and served from a local web server. Every game of its walkthrough is typed
into the page (the questions answered as the walkthrough answers them) and
the page's transcript must equal what `taleplay --text` shows for the same
commands and seed; the output pane must show the same lines. A game saved in
the page restores in `taleplay --text`, and one saved there restores in the
page. The size of the released page and the time to its first room are
printed.

Chromium is driven through chromedriver's WebDriver protocol (plain HTTP).
"""
import argparse
import base64
import functools
import gzip
import http.server
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

ENTER = '\ue007'
ESCAPE = '\ue00c'
TAB = '\ue004'
ARROW_UP = '\ue013'
TIMEOUT = 60
PRIVATE_HOME = None  # the settings and high scores of taleplay and taleforge, in the test's folder


class WebDriver:
    def __init__(self, chromedriver, chromium, profile, downloads):
        with socket.socket() as probe:
            probe.bind(('127.0.0.1', 0))
            self.port = probe.getsockname()[1]
        self.process = subprocess.Popen([chromedriver, f'--port={self.port}'],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = f'http://127.0.0.1:{self.port}'
        deadline = time.time() + TIMEOUT
        while True:
            try:
                self.request('GET', '/status')
                break
            except OSError:
                if time.time() > deadline:
                    raise
                time.sleep(0.1)
        options = {
            'binary': chromium,
            'args': ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                     f'--user-data-dir={profile}', '--window-size=1100,760', '--no-first-run'],
            'prefs': {'download.default_directory': downloads, 'download.prompt_for_download': False},
        }
        session = self.request('POST', '/session', {
            'capabilities': {'alwaysMatch': {'browserName': 'chrome', 'goog:chromeOptions': options}}})
        self.session = f"/session/{session['sessionId']}"

    def request(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={'Content-Type': 'application/json'})
        try:
            with urllib.request.urlopen(request, timeout=TIMEOUT) as response:
                return json.loads(response.read() or b'{}').get('value')
        except urllib.error.HTTPError as error:
            raise RuntimeError(f'{method} {path}: {error.read().decode(errors="replace")}') from None

    def command(self, method, path, body=None):
        return self.request(method, self.session + path, body)

    def open(self, url):
        self.command('POST', '/url', {'url': url})

    def script(self, source, *args):
        return self.command('POST', '/execute/sync', {'script': source, 'args': list(args)})

    def element(self, css):
        found = self.command('POST', '/element', {'using': 'css selector', 'value': css})
        return next(iter(found.values()))

    def type_into(self, css, text):
        self.command('POST', f'/element/{self.element(css)}/value', {'text': text})

    def click(self, css):
        self.command('POST', f'/element/{self.element(css)}/click', {})

    def screenshot(self, path):
        with open(path, 'wb') as out:
            out.write(base64.b64decode(self.command('GET', '/screenshot')))

    def close(self):
        try:
            self.request('DELETE', self.session)
        finally:
            self.process.terminate()
            self.process.wait(timeout=TIMEOUT)


class Page:
    """The Runner's page in the browser, typed into as a player types."""

    def __init__(self, driver, url):
        self.driver = driver
        driver.open(url)
        self.state()

    def state(self, wanted=('command', 'question', 'key', 'over')):
        deadline = time.time() + TIMEOUT
        while True:
            state = self.driver.script('return document.body.dataset.state')
            if state in wanted:
                return state
            if time.time() > deadline:
                raise RuntimeError(f'the page stayed "{state}"; it shows:\n{self.transcript()}')
            time.sleep(0.02)

    def type_line(self, line, answers=()):
        """Types a line and answers the questions it asks; returns the state then."""
        self.driver.type_into('#command', line + ENTER)
        answers = list(answers)
        while True:
            state = self.state()
            if state == 'question' and answers:
                self.driver.type_into('#command', answers.pop(0) + ENTER)
            elif state == 'key':
                self.driver.type_into('#command', ENTER)
            else:
                return state

    def end_of_input(self):
        """Leaves every question unanswered, as taleplay does at the end of its input."""
        while True:
            state = self.state()
            if state == 'question':
                self.driver.type_into('#command', ESCAPE)
            elif state == 'key':
                self.driver.type_into('#command', ENTER)
            else:
                return state

    def transcript(self):
        return self.driver.script('return window.vortanTranscript ? window.vortanTranscript() : ""')

    def pane_lines(self):
        return self.driver.script('return document.getElementById("output").innerText')


def normalised(text):
    lines = [line.rstrip() for line in text.replace('\r\n', '\n').split('\n')]
    while lines and not lines[-1]:
        lines.pop()
    return '\n'.join(lines)


def last_reply(text):
    """The reply to the last command shown in a transcript."""
    lines = normalised(text).split('\n')
    last_command = max(i for i, line in enumerate(lines) if line == 'look')
    return '\n'.join(lines[last_command + 1:]).strip()


def walkthrough_games(path):
    """The games of a walkthrough: (name, [(command, [answers])])."""
    games = []
    answers = []
    with open(path, encoding='utf-8') as walk:
        for raw in walk:
            line = raw.strip()
            if line.startswith('* '):
                games.append((line[2:], []))
                answers = []
            elif line.startswith('< '):
                answers.append(line[2:].strip())
            elif line.startswith('> '):
                if not games:
                    games.append(('game', []))
                games[-1][1].append((line[2:].strip(), answers))
                answers = []
    return games


def taleplay_text(taleplay, adventure, lines, seed=1):
    stdin = ''.join(line + '\n' for line in lines)
    done = subprocess.run([taleplay, '--text', '--seed', str(seed), adventure], input=stdin.encode(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=TIMEOUT,
                          env=dict(os.environ, NO_COLOR='1', XDG_CONFIG_HOME=PRIVATE_HOME, XDG_DATA_HOME=PRIVATE_HOME))
    if done.returncode != 0:
        raise RuntimeError(f'taleplay failed: {done.stderr.decode(errors="replace")}')
    return done.stdout.decode('utf-8', errors='replace')


def serve(folder):
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                              **{'.wasm': 'application/wasm', '.js': 'text/javascript'})

        def log_message(self, *args):
            pass

    handler = functools.partial(Handler, directory=folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Failures:
    def __init__(self):
        self.count = 0

    def check(self, condition, message):
        if not condition:
            self.count += 1
            print('FAILED: ' + message)
        return condition


def difference(expected, got):
    import difflib
    return '\n'.join(difflib.unified_diff(expected.split('\n'), got.split('\n'), 'taleplay --text', 'page', lineterm='', n=2))


def play_walkthroughs(page_url, driver, adventure, walk, taleplay, failures):
    for name, steps in walkthrough_games(walk):
        page = Page(driver, page_url + '?seed=1')
        stdin = []
        for command, answers in steps:
            page.type_line(command, answers)
            stdin.append(command)
            stdin.extend(answers)
        page.end_of_input()
        expected = normalised(taleplay_text(taleplay, adventure, stdin))
        got = normalised(page.transcript())
        label = f'{os.path.basename(adventure)} "{name}"'
        if failures.check(expected == got, f'{label}: the page and taleplay --text differ\n' + difference(expected, got)):
            print(f'ok: {label}: {len(steps)} commands, the same {len(got.splitlines())} lines')
        # What the pane shows (since it was last cleared) is the end of the transcript.
        shown = [line.strip() for line in page.pane_lines().split('\n') if line.strip()]
        kept = [line.strip() for line in got.split('\n') if line.strip()]
        failures.check(shown and kept[-len(shown):] == shown,
                       f'{label}: the pane does not show the transcript\'s lines:\n' + '\n'.join(shown[-10:]))


def wait_for_file(path):
    deadline = time.time() + TIMEOUT
    while not os.path.exists(path):
        if time.time() > deadline:
            raise RuntimeError(f'{path} was not downloaded')
        time.sleep(0.05)
    time.sleep(0.2)  # the download is renamed into place when complete


def saves_cross_over(page_url, driver, adventure, taleplay, downloads, work, failures):
    # A game saved in the page restores in taleplay --text.
    page = Page(driver, page_url + '?seed=1')
    page.type_line('x me')
    page.type_line('w')
    page.type_line('save', ['from the page'])
    driver.script('document.getElementById("saves").open = true')
    driver.click('#save-list button[aria-label="Download from the page.tas"]')
    saved = os.path.join(downloads, 'from the page.tas')
    wait_for_file(saved)
    restored = taleplay_text(taleplay, adventure, ['restore', saved, 'look'])
    played_on = taleplay_text(taleplay, adventure, ['x me', 'w', 'look'])
    failures.check('Loading game... done.' in restored and last_reply(restored) == last_reply(played_on),
                   'a game saved in the page does not restore in taleplay --text:\n' + restored[-800:])

    # One saved by taleplay --text restores in the page (uploaded as the
    # answer to the page's restore question).
    from_terminal = os.path.join(work, 'from the terminal.tas')
    taleplay_text(taleplay, adventure, ['w', 'save', from_terminal])
    failures.check(os.path.exists(from_terminal), 'taleplay --text saved no game')
    page = Page(driver, page_url + '?seed=1')
    driver.type_into('#command', 'restore' + ENTER)
    failures.check(page.state() == 'question', 'the page asked no saved game to restore')
    driver.type_into('#upload', from_terminal)
    page.state(('command',))
    page.type_line('look')
    expected = last_reply(taleplay_text(taleplay, adventure, ['w', 'look']))
    got = last_reply(page.transcript())
    failures.check('Loading game... done.' in page.transcript() and expected == got,
                   'a game saved by taleplay --text does not restore in the page:\n' + got + '\nexpected:\n' + expected)

    # Undo in the page's header takes the move back.
    page.type_line('e')
    driver.click('#undo-button')
    page.state(('command',))
    page.type_line('look')
    failures.check(last_reply(page.transcript()) == expected, 'Undo did not take the move back:\n'
                   + last_reply(page.transcript()))

    # The input line completes words and brings back earlier commands.
    driver.type_into('#command', 'invent' + TAB)
    completed = driver.script('return document.getElementById("command").value')
    driver.script('document.getElementById("command").value = ""')
    driver.type_into('#command', ARROW_UP)
    recalled = driver.script('return document.getElementById("command").value')
    failures.check(completed == 'inventory' and recalled == 'look',
                   f'Tab completed "invent" to "{completed}"; Up brought back "{recalled}"')
    driver.script('document.getElementById("command").value = ""')

    # Text typed by the player stays text: nothing of it becomes markup.
    page.type_line('x <img src=x onerror=document.title="hacked">')
    images = driver.script('return document.querySelectorAll("#output img, #output script").length')
    shown = page.pane_lines()
    failures.check(images == 0 and '<img src=x' in shown and driver.script('return document.title') != 'hacked',
                   'typed text was shown as markup')


def measure(release, page_url, driver):
    packed = 0
    for name in ('index.html', 'runner.js', 'runner.css', 'vortan-runner.js', 'vortan-runner.wasm'):
        with open(os.path.join(release, name), 'rb') as file:
            packed += len(gzip.compress(file.read(), 9))
    starts = []
    for _ in range(3):
        page = Page(driver, page_url + '?seed=1')
        page.state(('command',))
        starts.append(driver.script('return window.vortanFirstCommandAt'))
    print(f'measured: page and engine {packed / 1024:.0f} KiB compressed (gzip -9); '
          f'first room shown {min(starts):.0f} ms after the page started loading '
          f'(runs: {", ".join(f"{s:.0f}" for s in starts)} ms)')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--taleforge', required=True)
    parser.add_argument('--taleplay', required=True)
    parser.add_argument('--adventures', required=True, help='folder of the built example adventures')
    parser.add_argument('--walkthroughs', required=True, help='folder of the walkthroughs')
    parser.add_argument('--chromium', required=True)
    parser.add_argument('--chromedriver', required=True)
    parser.add_argument('--screenshot', help='save a picture of the page here')
    options = parser.parse_args()

    global PRIVATE_HOME
    work = tempfile.mkdtemp(prefix='vortan-web-')
    PRIVATE_HOME = os.path.join(work, 'home')
    failures = Failures()
    driver = None
    try:
        releases = {}
        for name in ('cloak', 'showcase'):
            release = os.path.join(work, 'site', name)
            done = subprocess.run([options.taleforge, '--export-web', os.path.join(options.adventures, name + '.taf'),
                                   release], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=TIMEOUT,
                                  env=dict(os.environ, XDG_CONFIG_HOME=PRIVATE_HOME, XDG_DATA_HOME=PRIVATE_HOME))
            if not failures.check(done.returncode == 0, f'taleforge --export-web {name}: {done.stdout.decode()}'):
                return 1
            releases[name] = release
        server = serve(os.path.join(work, 'site'))
        site = f'http://127.0.0.1:{server.server_address[1]}'
        downloads = os.path.join(work, 'downloads')
        os.makedirs(downloads)
        driver = WebDriver(options.chromedriver, options.chromium, os.path.join(work, 'profile'), downloads)

        for name in ('cloak', 'showcase'):
            play_walkthroughs(f'{site}/{name}/index.html', driver, os.path.join(options.adventures, name + '.taf'),
                              os.path.join(options.walkthroughs, name + '.walk'), options.taleplay, failures)
        saves_cross_over(f'{site}/cloak/index.html', driver, os.path.join(options.adventures, 'cloak.taf'),
                         options.taleplay, downloads, work, failures)
        measure(releases['showcase'], f'{site}/showcase/index.html', driver)
        if options.screenshot:
            page = Page(driver, f'{site}/showcase/index.html?seed=1')
            for command in ('ask tam about lighthouse', 'ne', 'x crates'):
                page.type_line(command)
            driver.screenshot(options.screenshot)
        server.shutdown()
    finally:
        if driver:
            driver.close()
        shutil.rmtree(work, ignore_errors=True)
    print(f'{failures.count} failed' if failures.count else 'all passed')
    return 1 if failures.count else 0


if __name__ == '__main__':
    sys.exit(main())
