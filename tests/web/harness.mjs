// What the browser tests share: the built page served on 127.0.0.1, Debian's Chromium driven by
// playwright-core, a game page that reads the game's console trace and touches the canvas as a
// finger or a mouse would, and the headless runner of the desktop build for comparison.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from 'playwright-core';
import { serveFolder } from '../../tools/web-serve.mjs';

export const DESIGN_WIDTH = 1024;
export const DESIGN_HEIGHT = 768;
const FRAME = 1 / 60;
// Design points between two touch samples at most.
const SAMPLE_SPACING = 6;

// Set by tests/web/run.sh.
export const paths = {
  web: resolve(process.env.MENULIS_WEB_DIR || 'build-web/web'),
  desktop: resolve(process.env.MENULIS_DESKTOP_BUILD || 'build'),
  out: resolve(process.env.MENULIS_WEB_TEST_OUT || 'build-web/browser-tests'),
  chromium: process.env.MENULIS_CHROMIUM || '/usr/bin/chromium',
};
mkdirSync(paths.out, { recursive: true });

// Chromium without a GPU: ANGLE over SwiftShader gives WebGL; sound plays without a gesture only
// where a test asks for it.
export function launchArgs({ autoplay = true } = {}) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
  // Without a policy named, Chromium driven like this lets sound start by itself; the rule
  // of a desktop Chromium is a touch, click or key on the page first.
  args.push(autoplay ? '--autoplay-policy=no-user-gesture-required' : '--autoplay-policy=document-user-activation-required');
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

let consoleMarks = 0;

// The service workers of a browser context as the browser reports them: each version's state
// and running status, its errors and its console, written to `note`. Once per context.
const watchedContexts = new WeakSet();
function watchWorkers(context, note) {
  if (watchedContexts.has(context)) return;
  watchedContexts.add(context);
  context.on('serviceworker', (worker) => {
    note(`worker started: ${worker.url()}`);
    worker.on('console', (message) => note(`worker says: ${message.text()}`));
    worker.on('close', () => note(`worker closed: ${worker.url()}`));
  });
  context.on('page', (page) => attachWorkerEvents(page, note));
  for (const page of context.pages()) attachWorkerEvents(page, note);
}

async function attachWorkerEvents(page, note) {
  try {
    const session = await page.context().newCDPSession(page);
    session.on('ServiceWorker.workerVersionUpdated', ({ versions }) => {
      for (const v of versions) note(`worker version ${v.versionId}: ${v.status}, ${v.runningStatus}`);
    });
    session.on('ServiceWorker.workerErrorReported', ({ errorMessage }) => {
      note(`worker error: ${errorMessage.errorMessage} (${errorMessage.sourceURL}:${errorMessage.lineNumber})`);
    });
    await session.send('ServiceWorker.enable');
  } catch (error) {
    note(`no worker events: ${error.message.split('\n')[0]}`);
  }
}

// Every browser still open; a test file closes them all at its end, also after a failure.
const openBrowsers = new Set();

function opened(browser) {
  openBrowsers.add(browser);
  browser.on('close', () => openBrowsers.delete(browser));
  return browser;
}

export async function closeBrowsers() {
  for (const browser of [...openBrowsers]) await browser.close().catch(() => {});
}

export async function launchBrowser(options = {}) {
  return opened(await chromium.launch({ executablePath: paths.chromium, args: launchArgs(options) }));
}

// A profile folder that survives the browser, for stored values across restarts.
export async function launchProfile(folder, options = {}) {
  return opened(await chromium.launchPersistentContext(folder, {
    executablePath: paths.chromium, args: launchArgs(options),
    viewport: { width: DESIGN_WIDTH, height: DESIGN_HEIGHT }, ...options.context,
  }));
}

export function freshFolder(name) {
  return mkdtempSync(join(tmpdir(), `menulis-web-${name}-`));
}

// The built folder on 127.0.0.1; stop() and start() again keep the same port (the same origin,
// so the same IndexedDB and service worker).
export class PageServer {
  constructor(folder = paths.web) { this.folder = folder; }
  async start() {
    this.server = await serveFolder(this.folder, { address: '127.0.0.1', port: this.port || 0 });
    this.port = this.server.address().port;
    return this;
  }
  url(query = '') { return `http://127.0.0.1:${this.port}/${query}`; }
  async stop() {
    if (!this.server) return;
    const server = this.server;
    this.server = null;
    await new Promise((done) => { server.close(done); server.closeAllConnections(); });
  }
}

const TRACE_LINE = /^(\d+\.\d{3}) (\S+)(?: (.*))?$/;

export function parseTrace(text) {
  const events = [];
  for (const line of text.split('\n')) {
    const match = TRACE_LINE.exec(line);
    if (match) events.push({ time: Number(match[1]), kind: match[2], args: match[3] || '', line });
  }
  return events;
}

// One page of the game. Everything a test does to the game goes through real input events of
// the browser, at places given in the game's design points (y up); each is also written down as
// a line of a runner script with its time on the game's clock, so that the headless runner can
// play the same script.
export class GamePage {
  constructor(page) {
    this.page = page;
    this.trace = [];
    this.console = [];
    this.script = [];
    this.unsettled = [];
    this.errors = [];
    page.on('console', (message) => {
      const text = message.text();
      this.console.push(text);
      const events = parseTrace(text);
      if (events.length) this.trace.push(...events);
    });
    page.on('pageerror', (error) => this.errors.push(String(error)));
    // What a failure tells: the requests of the page not yet answered, and the service
    // workers' lives (their states as the browser reports them, and their console).
    this.pending = new Map();
    this.workerLog = [];
    const started = Date.now();
    this.note_ = (text) => this.workerLog.push(`${((Date.now() - started) / 1000).toFixed(2)} s ${text}`);
    page.on('request', (request) => this.pending.set(request, Date.now()));
    page.on('requestfinished', (request) => this.pending.delete(request));
    page.on('requestfailed', (request) => {
      this.pending.delete(request);
      this.note_(`request failed: ${request.url()} (${request.failure() && request.failure().errorText})`);
    });
    watchWorkers(page.context(), this.note_);
  }

  // Everything the page and its workers said, for a failure's message.
  async describe() {
    const lines = [`page: ${this.page.url()}`];
    const now = Date.now();
    for (const [request, since] of this.pending) {
      lines.push(`still waiting ${((now - since) / 1000).toFixed(1)} s for ${request.method()} ${request.url()}` +
                 (request.serviceWorker() ? ' (from the worker)' : ''));
    }
    const worker = await Promise.race([
      this.page.evaluate(async () => {
        if (!navigator.serviceWorker) return 'no service worker here';
        const registration = await navigator.serviceWorker.getRegistration();
        const state = (w) => (w ? w.state : '-');
        return `controller ${state(navigator.serviceWorker.controller)}, registration ` +
          (registration ? `active ${state(registration.active)} waiting ${state(registration.waiting)} ` +
                          `installing ${state(registration.installing)}` : 'none') +
          `, caches ${(await caches.keys()).join(' ') || 'none'}`;
      }).catch((error) => `the page does not answer (${error.message.split('\n')[0]})`),
      new Promise((done) => setTimeout(() => done('the page does not answer within 5 s'), 5000)),
    ]);
    lines.push(`the page's view of its worker: ${worker}`);
    lines.push('workers:', ...this.workerLog.slice(-40));
    lines.push('page errors:', ...this.errors);
    lines.push('console (last 40 lines):', ...this.console.slice(-40));
    return lines.join('\n');
  }

  // Runs `step`; a failure carries the page's and its workers' story.
  async explained(what, step) {
    try {
      return await step();
    } catch (error) {
      const story = await this.describe().catch((e) => `no description: ${e}`);
      error.message = `${what}: ${error.message}\n--- what the page showed ---\n${story}`;
      throw error;
    }
  }

  async open(url, { timeout = 90000 } = {}) {
    this.trace = [];
    this.script = [];
    this.unsettled = [];
    await this.explained(`opening ${url}`, async () => {
      this.note_(`opening ${url}`);
      if (!this.watchingInputs) {
        // The game's clock when each press, release or key reaches the page: the game takes it
        // at its next frame. Read here, not afterwards from the test's side, where the reply
        // may come frames later on a busy page. An init script, not an evaluation: those count
        // as a user's gesture (and would let sound start by itself).
        await this.page.addInitScript(() => {
          const taken = window.menulisInputsTakenAt = [];
          const clock = () => (window.Module && Module._menulis_web_clock ? Module._menulis_web_clock() : 0);
          for (const type of ['mousedown', 'mouseup', 'touchstart', 'touchend', 'keydown']) {
            window.addEventListener(type, () => taken.push([type, clock()]), { capture: true, passive: true });
          }
        });
        this.watchingInputs = true;
      }
      await this.page.goto(url);
      await this.page.waitForFunction(() => window.menulis && window.menulis.firstFrameAt !== null,
                                      null, { timeout });
    });
    this.box = await this.page.locator('#canvas').boundingBox();
  }

  // Polls `condition` in the page until it gives a value other than false, null or undefined,
  // and returns that value. Unlike waitForFunction it waits for a promise's own answer
  // (waitForFunction takes any promise for true at once).
  async waitInPage(what, condition, arg, { timeout = 60000, interval = 200 } = {}) {
    return this.explained(`waiting for ${what}`, async () => {
      const started = Date.now();
      for (;;) {
        const value = await this.page.evaluate(condition, arg);
        if (value !== false && value !== null && value !== undefined) return value;
        if (Date.now() - started > timeout) throw new Error(`not within ${timeout / 1000} s`);
        await new Promise((done) => setTimeout(done, interval));
      }
    });
  }

  // Resolves once every console line the page wrote before now has reached this side.
  async consoleBarrier() {
    const mark = `menulis-test-mark ${++consoleMarks}`;
    await this.page.evaluate((text) => console.log(text), mark);
    await this.waitConsole(mark);
  }

  clock() { return this.page.evaluate(() => Module._menulis_web_clock()); }

  // Resolves once every preference write so far has reached IndexedDB.
  async storeFlushed(count = 1) {
    await this.page.waitForFunction((n) => Module.menulisStore && Module.menulisStore.flushes >= n &&
                                      !Module.menulisStore.running, count, { timeout: 30000 });
  }
  frames() { return this.page.evaluate(() => Module._menulis_web_frames()); }

  // Resolves once the game's clock has reached `seconds`.
  async waitClock(seconds, timeout = 60000) {
    await this.explained(`waiting for the game's clock to reach ${seconds.toFixed(3)} s`, () =>
      this.page.waitForFunction((s) => Module._menulis_web_clock() >= s, seconds, { polling: 'raf', timeout }));
  }

  // Waits until `count` game frames have run after frame `base` (default: the frames now). A
  // finger's base is read before its move is sent, so that the frame that takes it is not
  // missed (a move's time is that frame's).
  async waitFrames(count = 1, base = undefined) {
    const target = (base === undefined ? await this.frames() : base) + count;
    await this.explained(`waiting for game frame ${target}`, () =>
      this.page.waitForFunction((n) => Module._menulis_web_frames() >= n, target, { polling: 'raf', timeout: 30000 }));
    if (this.unsettled.length) {
      // Presses, releases and keys at the clock the page saw them come; moves (which the
      // browser may fold into one event a frame) at the frame before the one that has run.
      const [arrived, clock] = await this.page.evaluate(() => [window.menulisInputsTakenAt.splice(0),
                                                                Module._menulis_web_clock()]);
      const taken = clock - FRAME;
      for (const entry of this.unsettled) {
        const type = domEventOf(entry.command);
        const at = type ? arrived.findIndex(([seen]) => seen === type) : -1;
        entry.time = at >= 0 ? arrived.splice(at, 1)[0][1] : taken;
      }
      this.unsettled = [];
    }
  }

  // Waits for a trace line "KIND ARGS" (args a string or a RegExp) after `since` lines.
  async waitEvent(kind, args, { since = 0, timeout = 60000 } = {}) {
    const matches = (event) => event.kind === kind &&
      (args === undefined || (args instanceof RegExp ? args.test(event.args) : event.args === args));
    const started = Date.now();
    for (;;) {
      const found = this.trace.slice(since).find(matches);
      if (found) return found;
      if (Date.now() - started > timeout) {
        throw new Error(`no "${kind} ${args}" in the trace:\n` +
                        this.trace.map((event) => event.line).join('\n'));
      }
      await new Promise((done) => setTimeout(done, 20));
    }
  }

  // Waits for a console line of the page (not the trace) equal to `text`.
  async waitConsole(text, timeout = 10000) {
    const started = Date.now();
    while (!this.console.includes(text)) {
      if (Date.now() - started > timeout) throw new Error(`no "${text}" on the console:\n${this.console.join('\n')}`);
      await new Promise((done) => setTimeout(done, 20));
    }
  }

  toPage(x, y) {
    return { x: this.box.x + (x * this.box.width) / DESIGN_WIDTH,
             y: this.box.y + ((DESIGN_HEIGHT - y) * this.box.height) / DESIGN_HEIGHT };
  }

  // Writes an input down for the runner. An input the game takes at its next frame gets its
  // time when that frame has run (waitFrames): the runner delivers it at its own next frame, so
  // it goes in the script one frame before. Others (the page hidden or shown) take effect at
  // once, at the clock now.
  async note(command, { now = false } = {}) {
    const entry = { time: now ? await this.clock() : null, command };
    this.script.push(entry);
    if (!now) this.unsettled.push(entry);
  }

  // A click: down, at least one game frame, up. The frames are counted after each input has
  // reached the page, so the game has taken the press before the release comes.
  async tap(x, y) {
    const point = this.toPage(x, y);
    await this.page.mouse.move(point.x, point.y);
    await this.note(`down ${x} ${y} 0`);
    await this.page.mouse.down();
    await this.waitFrames(1);
    await this.note(`up ${x} ${y} 0`);
    await this.page.mouse.up();
    await this.waitFrames(1);
  }

  async back() {
    await this.note('back');
    await this.page.keyboard.press('Escape');
    await this.waitFrames(1);
  }

  // One finger along a polyline at constant speed, lifted at its end `seconds` after it went
  // down. Each frame the finger moves to the place the game's clock has reached, through points
  // at most SAMPLE_SPACING apart (a touch screen samples faster than a slow page draws).
  async finger(seconds, points) {
    const along = polyline(points);
    const touch = await this.touchSession();
    const send = async (type, [x, y]) => {
      const point = this.toPage(x, y);
      const name = { touchStart: 'down', touchMove: 'move', touchEnd: 'up' }[type];
      await this.note(`${name} ${x.toFixed(1)} ${y.toFixed(1)} 1`);
      return touch.send('Input.dispatchTouchEvent', {
        type, touchPoints: type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 1 }],
      });
    };
    const length = along.length_;
    const moveTo = async (from, to) => {
      const steps = Math.max(1, Math.ceil(((to - from) * length) / SAMPLE_SPACING));
      for (let i = 1; i <= steps; ++i) await send('touchMove', along(from + ((to - from) * i) / steps));
    };
    const start = await this.clock();
    let base = await this.frames();
    await send('touchStart', points[0]);
    let done = 0;
    for (;;) {
      await this.waitFrames(1, base);
      const reached = Math.min(1, ((await this.clock()) - start) / seconds);
      base = await this.frames();
      await moveTo(done, reached);
      done = reached;
      if (reached >= 1) break;
    }
    await this.waitFrames(1, base);
    base = await this.frames();
    await send('touchEnd', points[points.length - 1]);
    await this.waitFrames(1, base);
  }

  async touchSession() {
    if (!this.cdp) {
      this.cdp = await this.page.context().newCDPSession(this.page);
      await this.cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    }
    return this.cdp;
  }

  // Holds the game still (the page reads as hidden: the game goes to the background and no
  // frame advances), so that a picture belongs to one moment of the game's clock.
  async setHidden(hidden) {
    await this.note(hidden ? 'background' : 'foreground', { now: true });
    await this.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    // Hidden, no game frame runs: one animation frame of the page is enough.
    if (hidden) await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
    else await this.waitFrames(1);
  }

  // The canvas as the browser shows it, at the game's clock; the game held still meanwhile.
  async picture(name) {
    await this.setHidden(true);
    const time = await this.clock();
    const file = join(paths.out, `browser_${name}.png`);
    await this.page.screenshot({ path: file, clip: this.box });
    await this.note(`shot ${name}`, { now: true });
    await this.setHidden(false);
    return { file, time };
  }

  // The script as the runner reads it: each event at the game time it had here (the runner
  // delivers an event at its next frame, as the page does), and frames up to the clock now and
  // `tail` seconds more (a game that has ended here stopped its clock at its last frame; the
  // runner's lines may come a few frames later).
  async runnerScript({ tail = 0 } = {}) {
    const lines = [];
    let frame = 0;
    const waitUntil = (time) => {
      const frames = Math.round(time / FRAME) - frame;
      if (frames > 0) lines.push(`wait ${(frames * FRAME).toFixed(5)}`);
      frame += Math.max(0, frames);
    };
    const now = await this.clock();
    for (const { time, command } of this.script) {
      waitUntil(time === null ? now : time);
      lines.push(command);
    }
    waitUntil(now + tail);
    return lines.join('\n') + '\n';
  }
}

// The page's event that carries a runner command to the game (none for moves).
function domEventOf(command) {
  const [name, , , touch] = command.split(' ');
  if (name === 'back') return 'keydown';
  if (name === 'down') return touch === '1' ? 'touchstart' : 'mousedown';
  if (name === 'up') return touch === '1' ? 'touchend' : 'mouseup';
  return null;
}

// Point at fraction f (0..1) of the length along the polyline.
export function polyline(points) {
  const lengths = [0];
  for (let i = 1; i < points.length; ++i) {
    lengths.push(lengths[i - 1] + Math.hypot(points[i][0] - points[i - 1][0], points[i][1] - points[i - 1][1]));
  }
  const total = lengths[lengths.length - 1];
  const pointAt = (f) => {
    const at = Math.min(Math.max(f, 0), 1) * total;
    let i = 1;
    while (i < points.length - 1 && lengths[i] < at) ++i;
    const span = lengths[i] - lengths[i - 1] || 1;
    const t = (at - lengths[i - 1]) / span;
    return [points[i - 1][0] + (points[i][0] - points[i - 1][0]) * t,
            points[i - 1][1] + (points[i][1] - points[i - 1][1]) * t];
  };
  pointAt.length_ = total;
  return pointAt;
}

// Runs the desktop build's headless runner on a script; returns its trace.
export function runHeadless(name, script) {
  const folder = join(paths.out, `headless_${name}`);
  mkdirSync(folder, { recursive: true });
  const scriptFile = join(folder, 'script.txt');
  writeFileSync(scriptFile, script);
  const output = execFileSync(join(paths.desktop, 'menulis'),
    ['--headless', '--script', scriptFile, '--shots', folder, '--data-dir', freshFolder('runner')],
    { encoding: 'utf8', maxBuffer: 64 << 20 });
  writeFileSync(join(folder, 'trace.txt'), output);
  return { trace: parseTrace(output), folder };
}

export function comparePictures(a, b, threshold, diff) {
  const args = [join(new URL('.', import.meta.url).pathname, 'compare_pictures.py'),
                a, b, String(threshold)];
  if (diff) args.push(diff);
  return JSON.parse(execFileSync('/usr/bin/python3', args, { encoding: 'utf8' }));
}

export function strokePoints(table, numbers) {
  const here = new URL('.', import.meta.url).pathname;
  return JSON.parse(execFileSync('/usr/bin/python3',
    [join(here, 'stroke_points.py'), join(paths.desktop, 'assets', 'strokes', `${table}.strokes`),
     ...numbers.map(String)], { encoding: 'utf8' }));
}

// A character's strokes one finger each, a short lift between them; `shift` moves every stroke
// off the letter (a wrong trace).
export async function traceCharacter(game, character, shift = [0, 0]) {
  for (const stroke of character.strokes) {
    const points = stroke.map(([x, y]) => [Math.round(x + shift[0]), Math.round(y + shift[1])]);
    let length = 0;
    for (let i = 1; i < points.length; ++i) {
      length += Math.hypot(points[i][0] - points[i - 1][0], points[i][1] - points[i - 1][1]);
    }
    await game.finger(Math.max(0.4, Math.round(length / 40) / 10), points);
    await game.waitClock((await game.clock()) + 0.15);
  }
}
