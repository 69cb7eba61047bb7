// The web build in Debian's Chromium: the game played through the page as a child would, held to
// the headless runner's trace and pictures, and the page's own duties (stored values, sound, the
// background, offline play, the letterbox).
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  DESIGN_HEIGHT, DESIGN_WIDTH, GamePage, PageServer, closeBrowsers, comparePictures, freshFolder, launchBrowser,
  launchProfile, paths, runHeadless, strokePoints, traceCharacter,
} from './harness.mjs';

// The menu's Play button, the ring's uppercase button, B in the uppercase chooser.
const PLAY = [512, 386];
const UPPERCASE = [293, 336];
const LETTER_B = [307, 532];
// The writing scene's Home button; "Nanti saja" on the exit question.
const HOME = [85, 702];
const NOT_NOW = [130, 720];

// The road into the uppercase writing scene with B, as the runner's typical road takes it.
async function openUppercaseB(game) {
  const menu = await game.waitEvent('scene', 'SceneMenu');
  await game.waitClock(menu.time + 1.5);
  await game.tap(...PLAY);
  await game.waitClock((await game.clock()) + 2.0);  // the ring has opened and come to rest
  await game.tap(...UPPERCASE);
  const chooser = await game.waitEvent('scene', 'ScenePlay02DialogPilihHuruf');
  await game.waitClock(chooser.time + 1.5);
  await game.tap(...LETTER_B);
  return game.waitEvent('scene', 'ScenePlay02MenulisHurufBesar');
}

async function newGame(browser, viewport = { width: DESIGN_WIDTH, height: DESIGN_HEIGHT }) {
  const context = await browser.newContext({ viewport, hasTouch: true });
  return new GamePage(await context.newPage());
}

const server = new PageServer();
before(() => server.start());
after(async () => {
  await closeBrowsers();
  await server.stop();
});

describe('a child plays a letter', () => {
  let browser;
  let game;
  let runner;
  let pageFrameSeconds;
  let longestStep;
  const moments = {};
  before(async () => {
    browser = await launchBrowser();
    game = await newGame(browser);
    await game.open(server.url('?trace&nocache'));

    const menu = await game.waitEvent('scene', 'SceneMenu');
    await game.waitClock(menu.time + 2.0);
    moments.menu = await game.picture('menu');
    const writing = await openUppercaseB(game);
    const named = await game.waitEvent('effect', 'sfx/huruf2.ogg', { since: game.trace.indexOf(writing) });
    await game.waitClock(named.time + 0.5);
    moments.letter = await game.picture('letter_b');

    const letters = strokePoints('uppercase', [2, 3]);
    await traceCharacter(game, letters['2']);
    const star = await game.waitEvent('effect', 'sfx/star.ogg');
    await game.waitClock(star.time + 1.0);
    moments.star = await game.picture('star');

    // C comes next; a scribble beside it is wrong and C comes back.
    const next = await game.waitEvent('effect', 'sfx/huruf3.ogg');
    await game.waitClock(next.time + 0.6);
    await traceCharacter(game, letters['3'], [230, 0]);
    const wrong = await game.waitEvent('effect', 'sfx/salah.ogg');
    await game.waitEvent('effect', 'sfx/huruf3.ogg', { since: game.trace.indexOf(wrong) });
    await game.waitClock((await game.clock()) + 0.5);

    // Home to the menu, the Back key (Escape) to the exit question, then the farewell and the end.
    let since = game.trace.length;
    await game.tap(...HOME);
    const menuAgain = await game.waitEvent('scene', 'SceneMenu', { since });
    // Past the menu's spoken greeting (1.5 s after it opens): Back close to it would race it.
    await game.waitEvent('effect', /^sfx\/title_sub\d\.ogg$/, { since: game.trace.indexOf(menuAgain) });
    await game.waitClock((await game.clock()) + 1.0);
    since = game.trace.length;
    await game.back();
    const exit = await game.waitEvent('scene', 'SceneExit', { since });
    await game.waitClock(exit.time + 1.2);
    await game.tap(...NOT_NOW);
    await game.waitEvent('scene', 'SceneBye');
    await game.waitEvent('end');
    await game.waitInPage('the page to see the game end', () => menulis.ended === true, null, { timeout: 10000 });

    writeFileSync(join(paths.out, 'browser_road.trace'), game.trace.map((e) => e.line).join('\n') + '\n');
    pageFrameSeconds = (await game.clock()) / (await game.frames());
    longestStep = await game.page.evaluate(() => Module._menulis_web_longest_step());
    const script = await game.runnerScript({ tail: 0.5 });
    writeFileSync(join(paths.out, 'browser_road.script'), script);
    runner = runHeadless('road', script);
  });
  after(() => browser && browser.close());

  test('the trace shows the road: splash, menu, chooser, writing, the star, the wrong C and C again, Back to the exit question, the farewell, the end', () => {
    const line = (kind, args) => game.trace.findIndex((e) => e.kind === kind && e.args === args);
    const order = [line('scene', 'SceneSplash'), line('scene', 'SceneMenu'), line('scene', 'ScenePlay02DialogPilihHuruf'),
                   line('prefs', 'used2 1'), line('scene', 'ScenePlay02MenulisHurufBesar'),
                   line('effect', 'sfx/star.ogg'), line('effect', 'sfx/huruf3.ogg'),
                   line('effect', 'sfx/salah.ogg'), line('scene', 'SceneExit'), line('scene', 'SceneBye'),
                   game.trace.findIndex((e) => e.kind === 'end')];
    assert.ok(order.every((index) => index >= 0), `missing a step:\n${order}`);
    assert.deepEqual([...order].sort((a, b) => a - b), order);
    assert.deepEqual(game.errors, []);
  });

  test('its scene, effect, prefs and end lines are the headless run of the same script, within a few frames', () => {
    const kinds = new Set(['scene', 'effect', 'prefs', 'end']);
    // The parents' progress counts characters per calendar day: the page has today's date, the
    // runner a fixed one, so the day keys alone differ.
    const dated = (e) => e.kind === 'prefs' && /^progress\.day/.test(e.args);
    const pick = (trace) => trace.filter((e) => kinds.has(e.kind) && !dated(e));
    const browserLines = pick(game.trace);
    const runnerLines = pick(runner.trace);
    assert.deepEqual(browserLines.map((e) => `${e.kind} ${e.args}`), runnerLines.map((e) => `${e.kind} ${e.args}`));
    // The page's frames are long here (software GL: 40-80 ms on a loaded machine). An event
    // shows at the first page frame after its game time, and a finger's move is known to have
    // been taken within a page frame, so the traces may differ by two page frames and more
    // when frames vary. Presses, releases and keys carry the clock at which they reached the
    // page. Measured: every line within 0.034 s. (Before, a press's time was read from the
    // test's side after a frame had run; a busy page answered late, and the lines after the
    // ring's uppercase button came 0.08-0.17 s apart.)
    const late = browserLines.map((e, i) => Math.abs(e.time - runnerLines[i].time));
    const worst = Math.max(...late);
    // A single slow page frame (the machine busy with other work) moves the events of that
    // frame together, by as much as that frame's step of the clock: measured 0.13-0.17 s on a
    // machine at a load of 30-100, 0.25 s on two cores shared with two busy loops. So the
    // allowance is the longest step the page's clock took (and two runner frames), at least
    // 0.2 s (12 game frames); a real drift, which grows along the road, still fails.
    const allowed = Math.max(0.2, 2.5 * pageFrameSeconds, longestStep + 2 / 60) + 0.001;
    writeFileSync(join(paths.out, 'trace_time_differences.txt'), late.map((d) => d.toFixed(3)).join('\n') + '\n');
    const at = browserLines[late.indexOf(worst)];
    assert.ok(worst <= allowed, `the traces drift apart by ${worst.toFixed(3)} s at "${at.line}" (allowed ` +
              `${allowed.toFixed(3)} s; page frames ${pageFrameSeconds.toFixed(3)} s on average, the longest ${longestStep.toFixed(3)} s)`);
  });

  // The same moment of the game drawn by two GL implementations (ANGLE over SwiftShader here,
  // Mesa for the runner). Still images come out within 1 of 255 (measured: the letter set up,
  // max 1). What moves differs at its edges: the browser's clock is not a whole number of
  // frames, and the page's events come up to a page frame later, so a pulsing or fading image
  // is a little further (measured: the menu's title and Play button, 0.6-1.1 % of the pixels
  // over 24, mean 0.3-0.6; the star a second after it came, 0.1 %, mean 0.1).
  for (const name of ['menu', 'letter_b', 'star']) {
    test(`the canvas at "${name}" is the runner's picture of that moment`, () => {
      const key = name === 'letter_b' ? 'letter' : name;
      const browserShot = moments[key].file;
      const runnerShot = join(runner.folder, `${name}.png`);
      const figures = comparePictures(browserShot, runnerShot, 24, join(paths.out, `diff_${name}.png`));
      writeFileSync(join(paths.out, `diff_${name}.json`), JSON.stringify(figures) + '\n');
      assert.equal(figures.width, DESIGN_WIDTH);
      assert.equal(figures.height, DESIGN_HEIGHT);
      assert.ok(figures.mean <= 1.5, `mean difference ${figures.mean}`);
      assert.ok(figures.over <= 0.02, `${(figures.over * 100).toFixed(2)} % of the pixels differ by more than 24`);
    });
  }
});
