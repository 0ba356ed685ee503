// The Runner's page: the front end of the engine (vortan-runner.js, built
// from runner/web) in a web browser. The engine calls the methods of `page`
// below; those that wait for the player return promises, and the engine is
// suspended until they settle.
//
// Everything the adventure shows reaches the page as text nodes, never as
// markup; links are made only for http, https and mailto addresses.
//
// The page keeps a transcript of everything shown, laid out as `taleplay
// --text` lays it out (centred and right-aligned lines within 80 columns,
// questions and their answers on lines of their own), for the player to
// download.
'use strict';

(function () {
  const TRANSCRIPT_WIDTH = 80;
  const ALIGN_CLASS = ['left', 'right', 'centre'];
  const BUTTONS_OK = 0, BUTTONS_YES_NO = 1, BUTTONS_YES_NO_CANCEL = 2;
  const ANSWER_NONE = 0, ANSWER_YES = 1, ANSWER_NO = 2, ANSWER_CANCEL = 3;
  const STORAGE = '/storage';

  const element = (id) => document.getElementById(id);
  const output = element('output');
  const commandInput = element('command');
  const promptLabel = element('prompt');
  const questionBar = element('question');

  // ---- the output pane and the transcript ---------------------------------

  const pane = {
    atLineStart: true,
    lineAlign: 0,
    lineElement: null,   // the line being written, or null before its first text
    lineText: '',
    transcript: [],      // finished lines, laid out
    pauseMark: null,     // the first line shown since the last command
  };

  function codePoints(text) { return Array.from(text).length; }

  function laidOut(text, align) {
    if (align === 0) return text;
    const room = Math.max(0, TRANSCRIPT_WIDTH - codePoints(text));
    return ' '.repeat(align === 2 ? Math.floor(room / 2) : room) + text;
  }

  function currentLine() {
    if (!pane.lineElement) {
      const line = document.createElement('div');
      line.className = 'line ' + ALIGN_CLASS[pane.lineAlign];
      output.appendChild(line);
      pane.lineElement = line;
      pane.lineText = '';
      if (!pane.pauseMark) pane.pauseMark = line;
    }
    return pane.lineElement;
  }

  function endLine() {
    currentLine();
    pane.transcript.push(laidOut(pane.lineText, pane.lineAlign));
    pane.lineElement = null;
    pane.lineText = '';
    pane.atLineStart = true;
  }

  // An address the player may open from the text: http, https and mailto only.
  function linkFor(word) {
    let address = word.replace(/[.,;:!?)']+$/, '').replace(/^[('"]+/, '');
    if (!address) return null;
    if (/^www\./i.test(address)) address = 'http://' + address;
    else if (!/^(https?:\/\/|mailto:)/i.test(address)) {
      const at = address.indexOf('@');
      if (at <= 0 || address.indexOf('.', at) < 0 || address.endsWith('.')) return null;
      address = 'mailto:' + address;
    }
    let url;
    try { url = new URL(address); } catch (error) { return null; }
    if (url.protocol === 'mailto:') return { text: word, href: url.href };
    if ((url.protocol !== 'http:' && url.protocol !== 'https:') || !url.hostname) return null;
    return { text: word, href: url.href };
  }

  // Appends `text` (no line breaks) to the line, as text, with links.
  function appendText(target, text) {
    const parts = text.split(/(\s+)/);
    let plain = '';
    for (const part of parts) {
      const link = /\S/.test(part) && /[.@:]/.test(part) ? linkFor(part) : null;
      if (!link) { plain += part; continue; }
      if (plain) { target.appendChild(document.createTextNode(plain)); plain = ''; }
      const anchor = document.createElement('a');
      anchor.href = link.href;
      anchor.rel = 'noopener noreferrer';
      anchor.target = '_blank';
      anchor.textContent = part;
      target.appendChild(anchor);
    }
    if (plain) target.appendChild(document.createTextNode(plain));
  }

  function hexColour(rgb) { return '#' + (rgb & 0xFFFFFF).toString(16).padStart(6, '0'); }

  function styledSpan(style) {
    const span = document.createElement('span');
    if (style.face) span.style.fontFamily = '"' + style.face.replace(/["\\\n\r]/g, '') + '", Arial, sans-serif';
    const points = Math.min(72, Math.max(6, style.size || 12));
    span.style.fontSize = 'calc(' + points + 'pt * var(--scale))';
    span.style.color = hexColour(style.colour);
    if (style.bold) span.style.fontWeight = 'bold';
    if (style.italic) span.style.fontStyle = 'italic';
    if (style.underline) span.style.textDecoration = 'underline';
    return span;
  }

  function writePiece(text, style, className) {
    if (!text) return;
    const line = currentLine();
    const span = style ? styledSpan(style) : document.createElement('span');
    if (className) span.className = className;
    appendText(span, text);
    line.appendChild(span);
    pane.lineText += text;
    pane.atLineStart = false;
  }

  // Text of the Runner's own (questions, answers), always left-aligned.
  function writePlain(text, className) {
    const lines = text.replace(/\r\n/g, '\n').replace(/\r/g, '').split('\n');
    lines.forEach((piece, index) => {
      if (pane.atLineStart && !pane.lineElement) pane.lineAlign = 0;
      writePiece(piece, null, className);
      if (index < lines.length - 1) endLine();
    });
  }

  function startQuestion() { if (!pane.atLineStart) endLine(); }

  function scrollToUnread() {
    // Text too long for the pane starts at its first new line, as a page to
    // read down; shorter text leaves the end in view.
    const mark = pane.pauseMark;
    if (mark && mark.isConnected && output.scrollHeight - mark.offsetTop > output.clientHeight)
      output.scrollTop = mark.offsetTop - output.offsetTop;
    else
      output.scrollTop = output.scrollHeight;
  }

  // ---- waiting for the player ---------------------------------------------

  let waiting = null;  // {onLine(text), onCancel()} while the page waits
  const history = [];
  let historyAt = 0;
  let firstCommandShownAt = null;

  function setState(state) { document.body.dataset.state = state; }

  function wait(state, promptText, handlers) {
    const promise = new Promise((resolve) => { waiting = { resolve, ...handlers }; });
    promptLabel.textContent = promptText;
    commandInput.disabled = false;
    updateButtons();
    scrollToUnread();
    commandInput.focus({ preventScroll: true });
    setState(state);
    return promise;
  }

  function finishWait(value) {
    const current = waiting;
    waiting = null;
    questionBar.hidden = true;
    questionBar.replaceChildren();
    commandInput.value = '';
    promptLabel.textContent = '>';
    setState('busy');
    updateButtons();
    current.resolve(value);
  }

  function answerButtons(labels, onChoice) {
    questionBar.replaceChildren();
    labels.forEach((label, index) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      button.addEventListener('click', () => onChoice(index));
      questionBar.appendChild(button);
    });
    questionBar.hidden = labels.length === 0;
  }

  // A question answered by a line: the answer is shown after the question,
  // as the terminal shows it; `decide` turns it into the result, or
  // undefined when the question is to be asked again.
  function askLine(promptText, labels, decide, cancelValue, initial) {
    return new Promise((resolve) => {
      const ask = () => {
        const done = (line) => {
          writePlain(line, 'answer');
          endLine();
          const result = decide(line);
          if (result === undefined) { writePlain(promptText, 'question'); ask(); return; }
          resolve(result);
        };
        answerButtons(labels, (index) => { const line = labels[index]; finishWait(null); done(line); });
        wait('question', promptText.trim() || '?', {
          onLine: (line) => { finishWait(null); done(line); },
          onCancel: () => { finishWait(null); endLine(); resolve(cancelValue); },
        });
        if (initial) { commandInput.value = initial; commandInput.select(); }
      };
      writePlain(promptText, 'question');
      ask();
    });
  }

  function lowerWord(text) { return text.toLowerCase().trim(); }

  commandInput.addEventListener('keydown', (event) => {
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      if (!waiting || !waiting.isCommand || history.length === 0) return;
      event.preventDefault();
      historyAt = Math.max(0, Math.min(history.length, historyAt + (event.key === 'ArrowUp' ? -1 : 1)));
      commandInput.value = historyAt < history.length ? history[historyAt] : '';
    } else if (event.key === 'Tab') {
      if (!waiting || !waiting.isCommand) return;
      event.preventDefault();
      const completed = completeLine(commandInput.value);
      if (completed !== null) {
        const typedLength = commandInput.value.length;
        commandInput.value = completed;
        commandInput.setSelectionRange(completed.length, completed.length);
        if (completed.length > typedLength) commandInput.setSelectionRange(typedLength, completed.length);
      }
    } else if (event.key === 'Escape') {
      if (waiting && waiting.onCancel) { event.preventDefault(); waiting.onCancel(); }
    }
  });

  element('input-form').addEventListener('submit', (event) => {
    event.preventDefault();
    if (!waiting) return;
    if (waiting.isKey) { finishWait(1); return; }
    waiting.onLine(commandInput.value);
  });

  // A key or a click goes on after "[More]".
  document.addEventListener('keydown', (event) => {
    if (waiting && waiting.isKey && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      finishWait(1);
    }
  });
  output.addEventListener('click', () => { if (waiting && waiting.isKey) finishWait(1); });

  // ---- the menu and the saved games ---------------------------------------

  function typeCommand(text) {
    if (waiting && waiting.isCommand) waiting.onLine(text);
  }

  function updateButtons() {
    const commandWaits = Boolean(waiting && waiting.isCommand);
    for (const id of ['save-button', 'restore-button', 'undo-button'])
      element(id).disabled = !commandWaits;
  }

  element('save-button').addEventListener('click', () => typeCommand('save'));
  element('restore-button').addEventListener('click', () => typeCommand('restore'));
  element('undo-button').addEventListener('click', () => typeCommand('undo'));
  element('transcript-button').addEventListener('click', () => {
    const text = transcriptText().replace(/\n/g, '\r\n');
    download(new Blob([text], { type: 'text/plain;charset=utf-8' }), 'transcript.txt');
  });
  // The player's own text size, over the sizes the adventure chooses.
  let scale = 1;
  function setScale(value) {
    scale = Math.min(3, Math.max(0.5, value));
    document.documentElement.style.setProperty('--scale', String(scale));
  }
  element('smaller-button').addEventListener('click', () => setScale(scale - 0.1));
  element('larger-button').addEventListener('click', () => setScale(scale + 0.1));

  function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const anchor = document.createElement('a');
    anchor.href = url;
    anchor.download = name;
    document.body.appendChild(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function transcriptText() {
    const lines = pane.transcript.slice();
    if (pane.lineElement) lines.push(laidOut(pane.lineText, pane.lineAlign));
    return lines.join('\n');
  }

  let module = null;

  function savedGames() {
    if (!module) return [];
    return module.FS.readdir(STORAGE).filter((name) => /\.tas$/i.test(name)).sort();
  }

  // The browser's storage follows the files after every command.
  let syncing = false, syncAgain = false;
  function keepStorage() {
    if (!module) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    module.FS.syncfs(false, () => {
      syncing = false;
      if (syncAgain) { syncAgain = false; keepStorage(); }
    });
  }

  function refreshSaveList() {
    const list = element('save-list');
    list.replaceChildren();
    for (const name of savedGames()) {
      const item = document.createElement('li');
      const label = document.createElement('span');
      label.textContent = name;
      const get = document.createElement('button');
      get.type = 'button';
      get.textContent = 'Download';
      get.setAttribute('aria-label', 'Download ' + name);
      get.addEventListener('click', () => {
        const bytes = module.FS.readFile(STORAGE + '/' + name);
        download(new Blob([bytes], { type: 'application/octet-stream' }), name);
      });
      const remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = 'Delete';
      remove.setAttribute('aria-label', 'Delete ' + name);
      remove.addEventListener('click', () => {
        if (!window.confirm('Delete the saved game ' + name + '?')) return;
        module.FS.unlink(STORAGE + '/' + name);
        keepStorage();
        refreshSaveList();
      });
      item.append(label, get, remove);
      list.appendChild(item);
    }
  }

  // A name the page may store a file under: its last part, without
  // characters a file name cannot hold.
  function storageName(name) {
    return name.replace(/^.*[\\/]/, '').replace(/[\u0000-\u001f]/g, '').trim();
  }

  element('upload').addEventListener('change', async (event) => {
    const file = event.target.files[0];
    event.target.value = '';
    if (!file || !module) return;
    const name = storageName(file.name);
    if (!name || name === '.' || name === '..') return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    module.FS.writeFile(STORAGE + '/' + name, bytes);
    keepStorage();
    refreshSaveList();
    // An open question for a saved game takes the upload as its answer.
    if (waiting && waiting.isFileQuestion) waiting.onLine(name);
  });

  // ---- media ----------------------------------------------------------------

  let game = { media: {} };
  const sounds = [];

  function mediaAddress(name) {
    return Object.prototype.hasOwnProperty.call(game.media, name) ? game.media[name] : null;
  }

  function completeLine(typed) {
    if (!module) return null;
    const typedCopy = page.toNewUTF8(typed);
    const result = module._vortan_complete(typedCopy);
    module._free(typedCopy);
    if (!result) return null;
    const line = module.UTF8ToString(result);
    module._free(result);
    return line;
  }

  // ---- the engine's front end ----------------------------------------------

  const page = {
    appendRun(text, style) {
      const pieces = text.split('\n');
      pieces.forEach((raw, index) => {
        const piece = raw.endsWith('\r') ? raw.slice(0, -1) : raw;
        if (pane.atLineStart && !pane.lineElement) pane.lineAlign = style.align;
        writePiece(piece, style, style.echo ? 'echo' : '');
        if (index < pieces.length - 1) endLine();
      });
    },
    clearPane() {
      if (!pane.atLineStart) endLine();
      output.replaceChildren();
      pane.lineElement = null;
      pane.pauseMark = null;
    },
    setCaption(text) {
      element('caption').textContent = text;
      document.title = text;
    },
    setStatus(panel, text) {
      const id = ['status-room', 'status-score', 'status-saved'][panel - 1];
      if (id) element(id).textContent = text;
    },
    markPausePoint() { pane.pauseMark = null; },

    messageBox(title, text, buttons) {
      startQuestion();
      const shown = (title ? title + ': ' + text : text).replace(/\r/g, '');
      if (buttons === BUTTONS_OK) {
        writePlain(shown, 'question');
        endLine();
        return Promise.resolve(ANSWER_YES);
      }
      const cancel = buttons === BUTTONS_YES_NO_CANCEL;
      writePlain(shown, 'question');
      const labels = cancel ? ['Yes', 'No', 'Cancel'] : ['Yes', 'No'];
      return askLine(cancel ? ' [yes/no/cancel] ' : ' [yes/no] ', labels, (line) => {
        const word = lowerWord(line);
        if (word === 'y' || word === 'yes') return ANSWER_YES;
        if (word === 'n' || word === 'no') return ANSWER_NO;
        if (cancel && (word === 'c' || word === 'cancel')) return ANSWER_CANCEL;
        return undefined;
      }, cancel ? ANSWER_CANCEL : ANSWER_NO);
    },
    inputBox(prompt, title, initial) {
      startQuestion();
      return askLine(prompt + ' ', [], (line) => (line === '' && initial ? initial : line), null, initial);
    },
    choose(caption, options, preset) {
      startQuestion();
      return askLine(caption + ' [' + options.join('/') + '] ', options, (line) => {
        const word = lowerWord(line);
        if (!word) return preset;
        const index = options.findIndex((option) => lowerWord(option).startsWith(word));
        return index < 0 ? undefined : index;
      }, -1);
    },
    fileQuestion(title, extension, initial, saving) {
      startQuestion();
      // The saved games in this browser are offered as buttons.
      const names = saving ? [] : savedGames();
      const asked = askLine(title + ': ', names, (line) => (line.trim() ? line : null), null, saving ? initial : '');
      if (waiting) waiting.isFileQuestion = !saving;
      return asked;
    },
    waitKey() {
      const more = document.createElement('span');
      more.className = 'more';
      more.textContent = '[More]';
      output.appendChild(more);
      return wait('key', 'Press a key', { isKey: true }).then((value) => { more.remove(); return value; });
    },
    timedWait(tenths) {
      setState('busy');
      scrollToUnread();
      return new Promise((resolve) => setTimeout(resolve, Math.max(0, tenths) * 100));
    },
    readCommand() {
      if (firstCommandShownAt === null) {
        firstCommandShownAt = performance.now();
        window.vortanFirstCommandAt = firstCommandShownAt;
      }
      historyAt = history.length;
      const promise = wait('command', '>', {
        isCommand: true,
        onLine: (line) => {
          if (line && history[history.length - 1] !== line) history.push(line);
          pane.atLineStart = true;
          finishWait(line);
        },
      });
      return promise;
    },

    playSound(name) {
      const looping = name.endsWith('##');
      const address = mediaAddress(looping ? name.slice(0, -2) : name);
      if (!address) return;
      const sound = new Audio(address);
      sound.loop = looping;
      sound.play().catch(() => {});  // a browser may refuse sound before the first click
      sounds.push(sound);
    },
    stopSounds() {
      for (const sound of sounds.splice(0)) { sound.pause(); sound.src = ''; }
    },
    showPicture(name) {
      const address = mediaAddress(name);
      if (!address) return;
      const picture = element('picture');
      picture.src = address;
      picture.alt = name;
      element('media').hidden = false;
    },
    fontChanged() {},  // the runs that follow carry the new size
    adventureLoaded() {},
    commandDone() {
      keepStorage();
      refreshSaveList();
    },
    gameOver(played) {
      waiting = null;
      commandInput.disabled = true;
      updateButtons();
      promptLabel.textContent = played ? 'The game has ended.' : 'The adventure could not be played.';
      scrollToUnread();
      keepStorage();
      setState('over');
    },
  };
  window.vortanTranscript = transcriptText;

  function showFailure(message) {
    writePlain(message, 'question');
    endLine();
    setState('over');
  }

  // ---- start ---------------------------------------------------------------

  async function start() {
    const response = await fetch('game.json', { cache: 'no-cache' });
    if (!response.ok) throw new Error('game.json could not be read');
    game = await response.json();
    if (!game.media || typeof game.media !== 'object') game.media = {};
    const adventureName = storageName(String(game.adventure || ''));
    if (!adventureName) throw new Error('game.json names no adventure');
    const adventureResponse = await fetch(encodeURIComponent(adventureName));
    if (!adventureResponse.ok) throw new Error(adventureName + ' could not be read');
    const adventure = new Uint8Array(await adventureResponse.arrayBuffer());

    // "?seed=N" makes the game repeat as taleplay --seed N does.
    const seed = new URLSearchParams(window.location.search).get('seed');
    const args = ['/adventure/' + adventureName];
    if (seed !== null && /^\d+$/.test(seed)) args.push(seed);

    module = await createVortanRunner({
      page,
      noInitialRun: true,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    });
    module.FS.mkdir('/adventure');
    module.FS.writeFile(args[0], adventure);
    module.FS.mkdir(STORAGE);
    module.FS.mount(module.IDBFS, {}, STORAGE);
    await new Promise((resolve) => module.FS.syncfs(true, () => resolve()));
    refreshSaveList();
    setState('busy');
    module.callMain(args);
  }

  // The engine fills in page.toNewUTF8, which copies a text into its memory.
  start().catch((error) => showFailure(window.location.protocol === 'file:'
    ? 'This page plays only from a web server: browsers do not let a page opened from the disk load the engine.'
    : 'The adventure could not be started: ' + error.message));
})();
