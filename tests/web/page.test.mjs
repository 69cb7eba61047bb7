// The page's own duties in Debian's Chromium: stored values on IndexedDB, sound after the first
// touch, the background when the page is hidden, offline play from the service worker's cache,
// a lost WebGL context, and the letterbox.
import assert from 'node:assert/strict';
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  DESIGN_HEIGHT, DESIGN_WIDTH, GamePage, PageServer, closeBrowsers, comparePictures, freshFolder, launchBrowser,
  launchProfile, paths, runHeadless,
} from './harness.mjs';

const PLAY = [512, 386];
const UPPERCASE = [293, 336];
const LETTER_B = [307, 532];
// A place on the menu with no button under it: the sky.
const SKY = [620, 520];

const server = new PageServer();
before(() => server.start());
after(async () => {
  await closeBrowsers();
  await server.stop();
});

async function menuReady(game) {
  const menu = await game.waitEvent('scene', 'SceneMenu');
  await game.waitClock(menu.time + 1.5);
  return menu;
}

// Opening the uppercase writing scene counts one use of it ("prefs used2 N").
async function useUppercaseWriting(game) {
  await menuReady(game);
  await game.tap(...PLAY);
  await game.waitClock((await game.clock()) + 2.0);  // the ring has opened and come to rest
  await game.tap(...UPPERCASE);
  const chooser = await game.waitEvent('scene', 'ScenePlay02DialogPilihHuruf');
  await game.waitClock(chooser.time + 1.5);
  await game.tap(...LETTER_B);
  return game.waitEvent('prefs', /^used2 \d+$/);
}

async function pageOf(context) {
  return new GamePage(context.pages()[0] || (await context.newPage()));
}

describe('stored values', () => {
  test('a usage counter survives a reload and a browser restart; a fresh profile starts from defaults', async () => {
    const profile = freshFolder('profile');
    let context = await launchProfile(profile);
    let game = await pageOf(context);
    await game.open(server.url('?trace&nocache'));
    assert.equal((await useUppercaseWriting(game)).args, 'used2 1');
    // Reloaded as soon as the page has written the line: the write was already on its way.
    await game.open(server.url('?trace&nocache'));
    assert.equal((await useUppercaseWriting(game)).args, 'used2 2');
    await game.storeFlushed();
    await context.close();

    context = await launchProfile(profile);
    game = await pageOf(context);
    await game.open(server.url('?trace&nocache'));
    assert.equal((await useUppercaseWriting(game)).args, 'used2 3');
    await context.close();

    context = await launchProfile(freshFolder('fresh'));
    game = await pageOf(context);
    await game.open(server.url('?trace&nocache'));
    assert.equal((await useUppercaseWriting(game)).args, 'used2 1');
    await context.close();
  });

  test('a damaged stored file reads as defaults and is kept aside', async () => {
    const context = await launchProfile(freshFolder('damaged'));
    const game = await pageOf(context);
    await game.open(server.url('?trace&nocache'));
    await useUppercaseWriting(game);
    await game.storeFlushed();
    // The stored file as IndexedDB keeps it, and its quick copy in localStorage, overwritten on
    // a page of the same site that does not run the game.
    await game.page.goto(server.url('manifest.webmanifest'));
    await game.page.evaluate(() => new Promise((done, fail) => {
      const opening = indexedDB.open('/menulis');
      opening.onerror = () => fail(opening.error);
      opening.onsuccess = () => {
        const db = opening.result;
        const files = db.transaction('FILE_DATA', 'readwrite');
        const store = files.objectStore('FILE_DATA');
        const reading = store.get('/menulis/prefs.txt');
        reading.onsuccess = () => {
          const entry = reading.result;
          const damaged = 'used2=int:41\nnot a stored value\n';
          entry.contents = new TextEncoder().encode(damaged);
          localStorage.setItem('menulis-copy:/menulis/prefs.txt', damaged);
          store.put(entry, '/menulis/prefs.txt');
        };
        files.oncomplete = () => { db.close(); done(); };
        files.onerror = () => fail(files.error);
      };
    }));
    await game.open(server.url('?trace&nocache'));
    assert.equal((await useUppercaseWriting(game)).args, 'used2 1');
    const folder = await game.page.evaluate(() => FS.readdir('/menulis'));
    assert.ok(folder.includes('prefs.txt.damaged-1'), `the stored folder holds ${folder}`);
    await context.close();
  });

  test('without IndexedDB the game plays with values for the session and says so once', async () => {
    const browser = await launchBrowser();
    const context = await browser.newContext({ viewport: { width: DESIGN_WIDTH, height: DESIGN_HEIGHT } });
    await context.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', {
        get() { throw new DOMException('refused', 'SecurityError'); },
      });
    });
    const game = await pageOf(context);
    await game.open(server.url('?trace&nocache'));
    assert.equal((await useUppercaseWriting(game)).args, 'used2 1');
    const said = game.console.filter((line) => line.includes('stored values are kept for this session only'));
    assert.equal(said.length, 1, game.console.join('\n'));
    await browser.close();
  });
});

describe('sound', () => {
  // Nothing here may evaluate script in the page before the touch: the driver's evaluations
  // count as a user's gesture and would let sound start by itself.
  test('the audio context runs after the first touch, and the menu music starts then', async () => {
    const browser = await launchBrowser({ autoplay: false });
    const context = await browser.newContext({ viewport: { width: DESIGN_WIDTH, height: DESIGN_HEIGHT } });
    const game = await pageOf(context);
    await game.page.goto(server.url('?trace&nocache'));
    const music = await game.waitEvent('music', 'play sfx/theme.ogg loop');
    // The menu's greeting has come and gone: its time passes on the console's trace.
    await game.waitEvent('effect', 'sfx/title_sub1.ogg', { since: game.trace.indexOf(music) });
    assert.deepEqual(await game.page.evaluate(() => [Module.SDL2.audioContext.state,
                                                     Module._menulis_web_audible_samples()]),
                     ['suspended', 0]);
    game.box = await game.page.locator('#canvas').boundingBox();
    const sky = game.toPage(...SKY);
    await game.page.mouse.click(sky.x, sky.y);
    await game.waitConsole('Menulis: sound waits for this first touch (suspended)');
    await game.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 });
    // The theme is heard: a fraction of a second of samples above -40 dB.
    await game.page.waitForFunction(() => Module._menulis_web_audible_samples() > 8000, null, { timeout: 10000 });
    await browser.close();
  });
});

describe('the page hidden and shown', () => {
  test('the game pauses while hidden (no frame advances) and resumes when shown', async () => {
    const browser = await launchBrowser();
    const game = new GamePage(await (await browser.newContext()).newPage());
    await game.open(server.url('?trace&nocache'));
    await menuReady(game);
    const before = game.trace.length;
    await game.setHidden(true);
    await game.waitEvent('music', 'pause', { since: before });
    // Every line of the going away has arrived here: what follows came while hidden.
    await game.consoleBarrier();
    const hidden = { frames: await game.frames(), clock: await game.clock(), lines: game.trace.length };
    await new Promise((done) => setTimeout(done, 1500));
    assert.equal(await game.frames(), hidden.frames);
    assert.equal(await game.clock(), hidden.clock);
    await game.consoleBarrier();
    assert.deepEqual(game.trace.slice(hidden.lines).map((e) => e.line), []);

    const shown = Date.now();
    await game.setHidden(false);
    await game.waitEvent('music', 'resume', { since: hidden.lines });
    await game.waitFrames(5);
    // The hidden 1.5 s are not game time: the clock goes on from where it stopped, by no more
    // than the real time since the page was shown (however slow its frames are).
    const resumed = await game.clock();
    const since = (Date.now() - shown) / 1000;
    assert.ok(resumed > hidden.clock && resumed - hidden.clock <= since + 0.02,
              `${hidden.clock} -> ${resumed} in ${since.toFixed(3)} s shown`);
    await browser.close();
  });
});

describe('offline', () => {
  test('after one load the game starts and plays with the server stopped', async () => {
    const browser = await launchBrowser();
    const game = new GamePage(await (await browser.newContext()).newPage());
    await game.open(server.url('?trace'));
    await waitForOfflineCopy(game);
    await server.stop();
    try {
      await game.open(server.url('?trace'));
      await menuReady(game);
      const since = game.trace.length;
      await game.tap(...PLAY);
      await game.waitEvent('effect', 'sfx/touch.ogg', { since });
      assert.deepEqual(game.errors, []);
    } finally {
      await server.start();
      await browser.close();
    }
  });

  test('a new build replaces the old offline copy, from the first load after its worker took over', async () => {
    const folder = freshFolder('site');
    cpSync(paths.web, folder, { recursive: true });
    const site = await new PageServer(folder).start();
    const browser = await launchBrowser();
    try {
      const game = new GamePage(await (await browser.newContext()).newPage());
      await game.open(site.url());
      const first = await waitForOfflineCopy(game);
      // What a new build changes: a file, and with it the worker's cache name.
      const worker = join(folder, 'sw.js');
      writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const CACHE = '[^']*'/, "const CACHE = 'menulis-next-build'"));
      writeFileSync(join(folder, 'page.js'), readFileSync(join(folder, 'page.js'), 'utf8') + '\nwindow.menulisNextBuild = true;\n');
      await game.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      // Taken over: the new worker is the active one and controls the running page (which
      // says so), and it has deleted the old build's cache.
      await game.waitInPage('the new worker to take over the page', async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        const names = await caches.keys();
        return registration.active && registration.active.state === 'activated' && !registration.waiting &&
          !registration.installing && navigator.serviceWorker.controller === registration.active &&
          names.join() === 'menulis-next-build';
      }, null, { timeout: 60000 });
      await game.waitConsole('Menulis: a new build has taken over; the next start shows it');
      assert.notEqual(first, 'menulis-next-build');
      await game.open(site.url());
      assert.equal(await game.page.evaluate(() => window.menulisNextBuild), true, await game.describe());
      // Its cache is whole, and no other is left.
      assert.equal(await waitForOfflineCopy(game), 'menulis-next-build');
      assert.deepEqual(game.errors, []);
    } finally {
      await browser.close();
      await site.stop();
    }
  });
});

// Waits until the service worker controls the page and its cache holds every file it lists;
// resolves to the cache's name.
async function waitForOfflineCopy(game) {
  return game.waitInPage('the offline copy', async () => {
    if (navigator.serviceWorker.controller === null) return false;
    const names = (await caches.keys()).filter((name) => name.startsWith('menulis-'));
    if (names.length !== 1) return false;
    const cached = await (await caches.open(names[0])).keys();
    return cached.length >= 9 ? names[0] : false;
  }, null, { timeout: 60000 });
}

describe('the Back key and the farewell', () => {
  test('Escape is Back: the exit question, then the farewell ends the game', async () => {
    const browser = await launchBrowser();
    const game = new GamePage(await (await browser.newContext()).newPage());
    await game.open(server.url('?trace&nocache'));
    await menuReady(game);
    await game.back();
    await game.waitEvent('scene', 'SceneExit');
    await game.waitClock((await game.clock()) + 1.2);
    await game.tap(130, 720);
    await game.waitEvent('scene', 'SceneBye');
    await game.waitEvent('end');
    await game.page.waitForFunction(() => menulis.ended === true, null, { timeout: 10000 });
    assert.deepEqual(game.errors, []);
    await browser.close();
  });

  test("the browser's back (Android's back gesture) is Back and stays on the page", async () => {
    const browser = await launchBrowser();
    const game = new GamePage(await (await browser.newContext()).newPage());
    const address = server.url('?trace&nocache');
    await game.open(address);
    await menuReady(game);
    await game.page.evaluate(() => history.back());
    await game.waitEvent('scene', 'SceneExit');
    assert.equal(game.page.url(), address);
    await browser.close();
  });
});

describe('a lost WebGL context', () => {
  test('the game holds still while the context is lost and draws the same picture as the runner once it is back', async () => {
    const browser = await launchBrowser();
    const context = await browser.newContext({ viewport: { width: DESIGN_WIDTH, height: DESIGN_HEIGHT } });
    const game = new GamePage(await context.newPage());
    await game.open(server.url('?trace&nocache'));
    await useUppercaseWriting(game);
    const writing = await game.waitEvent('scene', 'ScenePlay02MenulisHurufBesar');
    const named = await game.waitEvent('effect', 'sfx/huruf2.ogg', { since: game.trace.indexOf(writing) });
    await game.waitClock(named.time + 0.5);

    await game.page.evaluate(() => {
      window.menulisLoseContext = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
      window.menulisLoseContext.loseContext();
    });
    await game.waitConsole('Menulis: the WebGL context is lost; the game holds still until it comes back');
    const lost = { frames: await game.frames(), clock: await game.clock() };
    await new Promise((done) => setTimeout(done, 800));
    assert.deepEqual({ frames: await game.frames(), clock: await game.clock() }, lost);

    const restored = Date.now();
    await game.page.evaluate(() => window.menulisLoseContext.restoreContext());
    await game.waitConsole('Menulis: the WebGL context is back; textures and GL objects made again');
    await game.waitFrames(3);
    // No time passed for the game while it had no picture: its clock went on by no more than
    // the real time since the context came back.
    const since = (Date.now() - restored) / 1000;
    const clock = await game.clock();
    assert.ok(clock - lost.clock <= since + 0.02, `${lost.clock} -> ${clock} in ${since.toFixed(3)} s`);
    await game.waitClock((await game.clock()) + 0.5);
    const after = await game.picture('context_restored');
    const runner = runHeadless('context_restored', await game.runnerScript());
    const figures = comparePictures(after.file, join(runner.folder, 'context_restored.png'), 24,
                                    join(paths.out, 'diff_context_restored.png'));
    // The same bounds as the road's still pictures: a canvas drawn without its textures (or
    // not at all) is far outside them.
    assert.ok(figures.mean <= 1.5, `mean difference ${figures.mean}`);
    assert.ok(figures.over <= 0.02, `${(figures.over * 100).toFixed(2)} % of the pixels differ by more than 24`);
    assert.deepEqual(game.errors, []);
    await browser.close();
  });
});

describe('the letterbox', () => {
  const windows = [
    { width: 1280, height: 720, scale: 1 },
    { width: 720, height: 1280, scale: 1 },
    { width: 1280, height: 720, scale: 2 },
  ];
  for (const { width, height, scale } of windows) {
    test(`a ${width} x ${height} window at ${scale} pixels a point: 4:3, centred, sharp, no scrolling`, async () => {
      const browser = await launchBrowser();
      const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: scale });
      const game = new GamePage(await context.newPage());
      await game.open(server.url('?nocache'));
      await game.waitFrames(3);
      const box = game.box;
      assert.ok(Math.abs(box.width / box.height - 4 / 3) < 0.01, `${box.width} x ${box.height}`);
      assert.ok(Math.abs(box.x - (width - box.width) / 2) <= 1, `left ${box.x}`);
      assert.ok(Math.abs(box.y - (height - box.height) / 2) <= 1, `top ${box.y}`);
      // As large as the window allows: it touches two opposite sides.
      assert.ok(Math.abs(box.width - width) <= 1 || Math.abs(box.height - height) <= 1);
      const page = await game.page.evaluate(() => ({
        width: document.getElementById('canvas').width, height: document.getElementById('canvas').height,
        scrollWidth: document.documentElement.scrollWidth, scrollHeight: document.documentElement.scrollHeight,
      }));
      // One canvas pixel per screen pixel, and the game's frame is the whole canvas.
      assert.ok(Math.abs(page.width - box.width * scale) <= 1, `canvas ${page.width} for ${box.width * scale}`);
      assert.ok(Math.abs(page.height - box.height * scale) <= 1, `canvas ${page.height} for ${box.height * scale}`);
      assert.ok(page.scrollWidth <= width && page.scrollHeight <= height);
      await game.page.screenshot({ path: join(paths.out, `letterbox_${width}x${height}@${scale}.png`) });
      await browser.close();
    });
  }
});
