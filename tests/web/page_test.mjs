#!/usr/bin/env node
// The web page played in headless Chromium with fingers, over the DevTools protocol, at a phone's
// landscape viewport: the title draws, a tap on New game starts the opening, the movement joystick
// walks the player in the tutorial meadow, a hidden tab holds the game still, a reload continues
// from the save, and a Korean browser starts in Korean. Screenshots go to the output folder.
//
// Usage: node --experimental-websocket tests/web/page_test.mjs [build folder] [output folder]
// (build folder: build-web, made by scripts/build-web.sh; Chromium from PATH or $CHROMIUM)
import fs from 'node:fs';
import path from 'node:path';
import { Browser, decodePng, serveFolder, sleep } from './devtools.mjs';

const buildDir = path.resolve(process.argv[2] || 'build-web');
const outDir = path.resolve(process.argv[3] || path.join(buildDir, 'page-test'));
const viewport = { width: Number(process.env.LV_WIDTH) || 844, height: Number(process.env.LV_HEIGHT) || 390 };
fs.mkdirSync(outDir, { recursive: true });
if (!fs.existsSync(path.join(buildDir, 'lanternvale.html'))) {
  console.error(`no lanternvale.html in ${buildDir}: run scripts/build-web.sh first`);
  process.exit(2);
}

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

// How much of a picture stands out from its commonest colour (a blank canvas: nothing).
function drawnOn(png) {
  const { width, height, rgba } = decodePng(png);
  const buckets = new Map();
  for (let i = 0; i < width * height; i += 7) {
    const key = (rgba[i * 4] >> 4) << 8 | (rgba[i * 4 + 1] >> 4) << 4 | rgba[i * 4 + 2] >> 4;
    buckets.set(key, (buckets.get(key) || 0) + 1);
  }
  const common = [...buckets.entries()].sort((a, b) => b[1] - a[1])[0][0];
  const base = [(common >> 8) * 16 + 8, ((common >> 4) & 15) * 16 + 8, (common & 15) * 16 + 8];
  let standOut = 0, samples = 0;
  for (let i = 0; i < width * height; i += 7, ++samples) {
    const d = Math.max(...[0, 1, 2].map((c) => Math.abs(rgba[i * 4 + c] - base[c])));
    if (d > 32) ++standOut;
  }
  return { colours: buckets.size, standOut: standOut / samples, width, height };
}

async function openPage(browser, origin, query) {
  const page = await browser.newPage();
  await page.send('Emulation.setDeviceMetricsOverride',
                  { ...viewport, deviceScaleFactor: 1, mobile: true,
                    screenOrientation: { type: 'landscapePrimary', angle: 90 } });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.send('Page.navigate', { url: `${origin}/lanternvale.html${query}` });
  await page.waitFor('window.lanternvale && window.lanternvale.started', 60, 'the game to start');
  return page;
}

const status = (page) => page.evaluate('lanternvale.status()');
const locate = (page, name) => page.evaluate(`lanternvale.locate(${JSON.stringify(name)})`);

async function waitForScene(page, name, seconds) {
  return page.waitFor(`lanternvale.status().scene === ${JSON.stringify(name)}`, seconds, `scene ${name}`);
}

// Whether the game gets to the scene within `seconds`.
const reaches = (page, name, seconds) => waitForScene(page, name, seconds).then(() => true, () => false);

// Waits until `seconds` more of game time have passed.
async function waitForGameTime(page, seconds) {
  const from = (await status(page)).gameTime;
  await page.waitFor(`lanternvale.status().gameTime >= ${from + seconds}`, 60, `${seconds} s of game time`);
}

// Waits until the named UI object is shown, then taps its middle with a finger.
async function tapObject(page, name, seconds = 15) {
  await page.waitFor(`(lanternvale.locate(${JSON.stringify(name)}) || {}).active`, seconds, `${name} to show`);
  const r = await locate(page, name);
  await page.tap(r.x + r.width / 2, r.y + r.height / 2);
}

const { server, origin } = await serveFolder(buildDir);
const browser = await Browser.launch({ ...viewport, language: 'en-US' });
try {
  // A first visit: an empty browser storage.
  let page = await openPage(browser, origin, '');
  await waitForScene(page, 'Title', 20);
  await page.waitFor('(lanternvale.locate("NewGame") || {}).active', 20, 'the title menu');
  await waitForGameTime(page, 3); // the title fades in, in game time (slow frames make it slower)
  const title = await page.screenshot();
  fs.writeFileSync(path.join(outDir, 'title.png'), title);
  const seen = drawnOn(title);
  check(seen.width === viewport.width && seen.height === viewport.height,
        `the screenshot is the viewport's size (${seen.width}x${seen.height})`);
  check(seen.colours >= 6 && seen.standOut > 0.03,
        `the title is drawn (${seen.colours} colours, ${(seen.standOut * 100).toFixed(1)}% of it stands out)`);
  check(/Save Language: English/.test((await page.evaluate('lanternvale.log()')).join('\n')),
        'an English browser starts in English');
  const st = await status(page);
  check(st.page[0] === viewport.width && st.page[1] === viewport.height &&
        Math.abs(st.canvas[0] / st.canvas[1] - viewport.width / viewport.height) < 0.02,
        `the canvas fills the window (${st.page} on the page, drawn at ${st.canvas})`);

  await tapObject(page, 'NewGame');
  check(await reaches(page, 'Opening', 15), 'a tap on New game starts the opening');
  await sleep(500);
  fs.writeFileSync(path.join(outDir, 'opening.png'), await page.screenshot());

  // The meadow straight away (the opening's story is long); entering it saves it as the continue point.
  await page.send('Page.navigate', { url: `${origin}/lanternvale.html?args=--log%20-%20--scene%203` });
  await page.waitFor('window.lanternvale && window.lanternvale.started', 60, 'the game to start');
  await waitForScene(page, 'TutorialMeadow', 20);
  for (const button of ['Page1/Next', 'Page2/Next', 'Page3/Done']) {
    await tapObject(page, `GameSystems/HudCanvas/Tutorial/${button}`, 15);
    await sleep(400);
  }
  await sleep(500);
  const before = (await status(page)).player;
  const stick = await locate(page, 'Movement');
  const cx = stick.x + stick.width / 2, cy = stick.y + stick.height / 2;
  // Thumb down on the stick and pushed up (forward), held, while the camera stick is left alone.
  await page.touch('touchStart', [{ id: 1, x: cx, y: cy }]);
  for (let i = 1; i <= 6; ++i) {
    await page.touch('touchMove', [{ id: 1, x: cx, y: cy - i * 12 }]);
    await sleep(30);
  }
  await sleep(2500);
  const walking = await status(page);
  fs.writeFileSync(path.join(outDir, 'meadow.png'), await page.screenshot());
  await page.touch('touchEnd', []);
  await sleep(800);
  const after = (await status(page)).player;
  const moved = Math.hypot(after[0] - before[0], after[2] - before[2]);
  check(before && after && moved > 1.5,
        `the joystick walks the player (${before?.map((v) => v.toFixed(2))} -> ${after?.map((v) => v.toFixed(2))}, ${moved.toFixed(2)} m)`);
  console.log(`     meadow at ${walking.page.join('x')} (drawn at ${walking.canvas.join('x')}): ${walking.fps} fps ` +
              `(update ${walking.updateMs} ms, draw calls ${walking.drawMs} ms a frame)`);
  // The tab hidden (headless Chromium has no other tab to switch to, so the page is told as a
  // browser tells it): the game holds still, and goes on once the tab is back.
  const setHidden = (hidden) => page.evaluate(`(() => {
    if (${hidden}) {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    } else {
      delete document.hidden;
      delete document.visibilityState;
    }
    document.dispatchEvent(new Event('visibilitychange'));
    return document.hidden;
  })()`);
  await setHidden(true);
  const hiddenAt = await status(page);
  await sleep(1500);
  const stillHidden = await status(page);
  check(hiddenAt.hidden && stillHidden.hidden && stillHidden.gameTime - hiddenAt.gameTime < 0.05,
        `a hidden tab holds the game still (game time ${hiddenAt.gameTime.toFixed(2)} -> ${stillHidden.gameTime.toFixed(2)} s)`);
  await setHidden(false);
  await sleep(1500);
  const shownAgain = await status(page);
  check(!shownAgain.hidden && shownAgain.gameTime - stillHidden.gameTime > 0.5,
        `the game goes on when the tab is back (game time ${shownAgain.gameTime.toFixed(2)} s)`);

  check((await page.evaluate('lanternvale.flush()')) === true, 'the save is written to the browser storage');
  const saveSize = () => page.evaluate(`(() => { try { return Module.FS.stat('/persist/Lanternvale/levelToLoad').size; }
                                                 catch (e) { return -1; } })()`);
  check((await saveSize()) === 16, 'the continue point is the game\'s 16-byte save record');

  // A reload: the title offers Continue, which goes back to the meadow.
  await page.send('Page.navigate', { url: `${origin}/lanternvale.html` });
  await page.waitFor('window.lanternvale && window.lanternvale.started', 60, 'the game to start');
  await waitForScene(page, 'Title', 20);
  check((await saveSize()) === 16, 'after a reload the save record is back from the browser storage, whole');
  await tapObject(page, 'Continue', 20);
  check(await reaches(page, 'TutorialMeadow', 20), 'after a reload, Continue goes back to the tutorial meadow');

  // A Korean browser on a first visit (a fresh profile) starts in Korean.
  await browser.close();
  const korean = await Browser.launch({ ...viewport, language: 'ko-KR' });
  try {
    page = await openPage(korean, origin, '');
    await waitForScene(page, 'Title', 20);
    await page.waitFor('(lanternvale.locate("NewGame") || {}).active', 20, 'the title menu');
    await waitForGameTime(page, 3);
    fs.writeFileSync(path.join(outDir, 'title-korean.png'), await page.screenshot());
    const log = (await page.evaluate('lanternvale.log()')).join('\n');
    check(/Save Language: Korean/.test(log),
          `a Korean browser (${await page.evaluate('navigator.language')}) starts in Korean`);
  } finally {
    await korean.close();
  }
} catch (e) {
  failures.push(e.message);
  console.log('FAIL ' + e.message);
} finally {
  await browser.close();
  server.close();
}
console.log(failures.length ? `${failures.length} failure(s); screenshots in ${outDir}` : `all passed; screenshots in ${outDir}`);
process.exit(failures.length ? 1 : 0);
