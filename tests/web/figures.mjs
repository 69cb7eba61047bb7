// The web build's figures (not a test): download sizes, the time from navigation to the first
// frame in headless Chromium, and what a frame of the busiest screens costs the page against the
// desktop build's frame benchmarks measured in the same run.
//   node tests/web/figures.mjs [WEB_DIR [DESKTOP_BUILD]]
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { GamePage, PageServer, closeBrowsers, launchBrowser, paths, strokePoints, traceCharacter } from './harness.mjs';

const web = process.argv[2] || paths.web;
const desktop = process.argv[3] || paths.desktop;

function files(folder) {
  return readdirSync(folder, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? files(join(folder, entry.name)) : [join(folder, entry.name)]);
}

const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
let raw = 0;
let packed = 0;
console.log('file                      size   gzip -9');
for (const file of files(web).sort()) {
  const bytes = readFileSync(file);
  const gzip = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gzip;
  console.log(`${relative(web, file).padEnd(24)} ${kib(bytes.length).padStart(9)} ${kib(gzip).padStart(9)}`);
}
console.log(`${'all'.padEnd(24)} ${kib(raw).padStart(9)} ${kib(packed).padStart(9)}`);

const server = await new PageServer(web).start();
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// From navigation to the splash's first frame: a fresh profile each time (nothing cached), then
// once more from the offline copy.
const firstFrames = [];
for (let run = 0; run < 3; ++run) {
  const browser = await launchBrowser();
  const game = new GamePage(await (await browser.newContext()).newPage());
  await game.open(server.url('?nocache'));
  firstFrames.push(await game.page.evaluate(() => menulis.firstFrameAt));
  await browser.close();
}
console.log(`first frame after navigation: ${firstFrames.map((ms) => ms.toFixed(0)).join(', ')} ms (median ${median(firstFrames).toFixed(0)})`);

// A frame's cost to the page's thread on the busy screens (the game's own work, as the desktop
// benchmarks' CPU time is).
async function frameCost(game, seconds) {
  const read = () => game.page.evaluate(() => [Module._menulis_web_game_ms(), Module._menulis_web_frames()]);
  const [ms0, frames0] = await read();
  await game.waitClock((await game.clock()) + seconds);
  const [ms1, frames1] = await read();
  return (ms1 - ms0) / (frames1 - frames0);
}

const figuresStarted = Date.now();
const progress = (text) => console.log(`  (${((Date.now() - figuresStarted) / 1000).toFixed(0)} s) ${text}`);
const browser = await launchBrowser();
async function newGame() {
  const game = new GamePage(await (await browser.newContext({ hasTouch: true })).newPage());
  game.page.on('crash', () => console.log('the page crashed'));
  await game.open(server.url('?trace&nocache'));
  const menu = await game.waitEvent('scene', 'SceneMenu');
  await game.waitClock(menu.time + 1.5);
  return game;
}
const web_ms = {};
let game = await newGame();
await game.tap(512, 386);
web_ms.menu_ring = await frameCost(game, 2);
await game.tap(293, 336);
const chooser = await game.waitEvent('scene', 'ScenePlay02DialogPilihHuruf');
await game.waitClock(chooser.time + 1.5);
web_ms.uppercase_chooser = await frameCost(game, 3);
await game.tap(307, 532);
const writing = await game.waitEvent('scene', 'ScenePlay02MenulisHurufBesar');
await game.waitEvent('effect', 'sfx/huruf2.ogg', { since: game.trace.indexOf(writing) });
web_ms.uppercase = await frameCost(game, 2);
// Ink: 20,000 dots on the writing screen, put there as the desktop build's ink benchmark puts
// them (its spiral over the middle; scribbling them through the page's touch input takes many
// minutes, one dot a touch sample), then the frames with all that ink.
const inkDots = () => game.page.evaluate(() => Module._menulis_web_ink_dots());
if (!(await game.page.evaluate(() => Module._menulis_web_add_ink(20000)))) throw new Error('the writing screen has no ink');
await game.waitFrames(2);  // the new dots go into the canvas once
const dots = await inkDots();
web_ms.uppercase_with_ink = await frameCost(game, 2);
progress('the writing screen with ink measured');

// The lowercase chooser, from the menu's ring.
game = await newGame();
await game.tap(512, 386);
await game.waitClock((await game.clock()) + 2.0);
await game.tap(444, 185);
const lowercase = await game.waitEvent('scene', 'ScenePlay03DialogPilihHuruf');
await game.waitClock(lowercase.time + 1.5);
web_ms.lowercase_chooser = await frameCost(game, 3);
progress('the lowercase chooser measured');

// The keypad's dance: the ten digits written right lead to the keypad; its Call key starts
// the tune (six seconds), measured from 2 s in, as the desktop benchmark does.
game = await newGame();
await game.tap(512, 386);
await game.waitClock((await game.clock()) + 2.0);
await game.tap(352, 518);
const digitsScene = await game.waitEvent('scene', 'ScenePlay01MenulisAngka');
const digits = strokePoints('digits', [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]);
let since = game.trace.indexOf(digitsScene);
for (let digit = 0; digit <= 9; ++digit) {
  // Written once the game has named it, as the road writes B.
  const named = await game.waitEvent('effect', `sfx/angka${digit}.ogg`, { since });
  await game.waitClock(named.time + 0.5);
  since = game.trace.length;
  await traceCharacter(game, digits[String(digit)]);
  await game.waitEvent('effect', 'sfx/star.ogg', { since, timeout: 20000 }).catch(async (error) => {
    console.log(`digit ${digit} not taken:\n${await game.describe()}`);
    throw error;
  });
  progress(`digit ${digit} written`);
}
const keypad = await game.waitEvent('scene', 'ScenePlay01MenulisAngkaHasil');
await game.waitClock(keypad.time + 2.0);
await game.tap(419, 433);
await game.waitClock((await game.clock()) + 2.0);
web_ms.keypad_dance = await frameCost(game, 3);
await closeBrowsers();
await server.stop();
console.log(`ink on the writing screen measured: ${dots} dots`);

// The desktop build's frame benchmarks of the same screens, now.
const bench = join(desktop, 'bench', 'game', 'game_bench');
let desktop_ms = {};
try {
  const report = JSON.parse(execFileSync(bench, [
    '--benchmark_filter=BM_ScreenFrame/(menu_ring|uppercase_chooser|uppercase|lowercase_chooser|keypad_dance)$|BM_WritingFrameWithInk',
    '--benchmark_format=json', '--benchmark_min_time=0.5'], { encoding: 'utf8', maxBuffer: 16 << 20 }));
  for (const run of report.benchmarks) {
    const scale = { us: 1e-3, ms: 1, ns: 1e-6 }[run.time_unit];
    desktop_ms[run.name.replace('BM_ScreenFrame/', '').replace('BM_WritingFrameWithInk/', 'ink_')] = run.cpu_time * scale;
  }
} catch (error) {
  console.log(`no desktop benchmark (${bench}): ${error.message.split('\n')[0]}`);
}
console.log('screen                 page ms/frame   desktop CPU ms/frame   ratio');
const pairs = { menu_ring: 'menu_ring', uppercase_chooser: 'uppercase_chooser', uppercase: 'uppercase',
                uppercase_with_ink: 'ink_20000', lowercase_chooser: 'lowercase_chooser', keypad_dance: 'keypad_dance' };
for (const [screen, benchName] of Object.entries(pairs)) {
  const here = web_ms[screen];
  const there = desktop_ms[benchName];
  console.log(`${screen.padEnd(22)} ${here.toFixed(2).padStart(13)} ${there ? there.toFixed(2).padStart(22) : '-'.padStart(22)}` +
              `   ${there ? (here / there).toFixed(1) + ' x' : '-'}`);
}
