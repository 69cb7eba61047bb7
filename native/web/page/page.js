// Everything of the page outside the game's canvas: the loading bar, the letterbox, the
// full-screen button, the browser's Back, the first touch that lets sound play, the host object
// that takes the game's host calls, and the offline cache.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = loading.querySelector('.fill');

  // What the page and its tests can read.
  const menulis = window.menulis = {
    startedAt: performance.now(),
    firstFrameAt: null,
    ended: false,
  };

  function showProgress(text) {
    // The asset package reports "Downloading data... (DONE/TOTAL)".
    const numbers = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (numbers && Number(numbers[2]) > 0) {
      fill.style.width = Math.round(100 * Number(numbers[1]) / Number(numbers[2])) + '%';
    }
  }

  function fail(text) {
    loading.style.display = '';
    loading.classList.add('failed');
    loading.querySelector('.text').textContent = text;
  }

  // The game's calls to its host. By default each is written to the console; a link opens in a
  // new tab, but only right after a real touch or click (never by itself).
  const storePage = (id) => 'https://play.google.com/store/apps/details?id=' + encodeURIComponent(id);
  const host = {
    // Pages for the calls without an address; a site that has them sets them here.
    pages: { showRate: null, showMore: null, showFacebook: null, showMail: null },
    linkFor(method, arg) {
      if (method === 'showUrl') return arg;
      if (method === 'openOtherApps' && arg) return storePage(arg);
      return this.pages[method] || null;
    },
    call(method, arg) {
      console.log('Menulis host: ' + method + (arg === null ? '' : ' ' + arg));
      const link = this.linkFor(method, arg);
      if (!link || !/^(https?:|mailto:)/.test(link)) return;
      const gesture = navigator.userActivation ? navigator.userActivation.isActive : false;
      if (gesture) window.open(link, '_blank', 'noopener');
      else console.log('Menulis host: not opening ' + link + ' without a touch');
    },
  };

  window.Module = {
    canvas: canvas,
    menulisHost: host,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: showProgress,
    menulisPage(what) {
      if (what === 'first-frame') {
        menulis.firstFrameAt = performance.now();
        loading.style.display = 'none';
        placeFullscreenButton();
      } else if (what === 'ended') {
        menulis.ended = true;
      } else if (what === 'failed') {
        fail('Permainan ini memerlukan WebGL.');
      }
    },
    onAbort: () => fail('Permainan berhenti.'),
  };

  // Sound: browsers start a page's audio context only from a touch, click or key. Effects asked
  // for before that are dropped; music that should play starts now.
  let audioStarted = false;
  function unlockAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context || audioStarted) return;
    audioStarted = true;
    if (context.state === 'running') return;
    console.log('Menulis: sound waits for this first touch (' + context.state + ')');
    if (Module._menulis_web_drop_early_effects) Module._menulis_web_drop_early_effects();
    context.resume().then(() => console.log('Menulis: sound started'));
  }
  for (const type of ['pointerdown', 'touchstart', 'keydown']) {
    document.addEventListener(type, unlockAudio, { capture: true, passive: true });
  }

  // No page zoom, scrolling or menus.
  document.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('gesturestart', (event) => event.preventDefault());
  document.addEventListener('wheel', (event) => { if (event.ctrlKey) event.preventDefault(); },
                            { passive: false });
  document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });

  // The full-screen button sits in a letterbox bar, never over the game's own buttons: while
  // the game runs it is shown only where a bar is wide enough for it. Where the page cannot go
  // full screen it is not shown at all.
  const fullscreen = document.getElementById('fullscreen');
  if (!document.fullscreenEnabled) document.documentElement.classList.add('no-fullscreen');
  const buttonRoom = 56;
  function placeFullscreenButton() {
    const box = canvas.getBoundingClientRect();
    const right = window.innerWidth - box.right;
    const top = box.top;
    const running = menulis.firstFrameAt !== null;
    fullscreen.style.visibility = !running || right >= buttonRoom || top >= buttonRoom ? '' : 'hidden';
  }
  window.addEventListener('resize', placeFullscreenButton);
  fullscreen.addEventListener('click', () => {
    document.documentElement.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
    canvas.focus();
  });

  // The Back key is Escape (SDL hands it to the game). The Android back gesture walks the
  // page's history: one extra entry catches it, becomes the game's Back, and is put back.
  if (history.state !== 'menulis-back') history.pushState('menulis-back', '');
  window.addEventListener('popstate', () => {
    history.pushState('menulis-back', '');
    if (Module._menulis_web_back) Module._menulis_web_back();
  });

  // Offline: the service worker keeps the game's files (not on file: pages, nor in tests that
  // ask for none).
  if ('serviceWorker' in navigator && location.protocol !== 'file:' && !params.has('nocache')) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((error) => {
        console.warn('Menulis: no offline copy (' + error + ')');
      });
    });
    // A new build's worker taking over a page that runs the old one: the game here goes on
    // with the build it started with (a child's letter is never cut off); the next start is
    // the new build, from the new worker's cache.
    // (The first worker taking over a page that had none is no new build.)
    let controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (controlled) console.log('Menulis: a new build has taken over; the next start shows it');
      controlled = true;
    });
  }
})();
