#!/usr/bin/env node
// The web page's speed: frames per second in the tutorial meadow while the player walks, in
// headless Chromium (software-rendered), at phone and laptop sizes; and the page's download size.
// Usage: node --experimental-websocket bench/web/page_speed.mjs [build folder] [--require FPS]
//   (sizes: LV_SIZES="844x390 1280x720"; the download must stay under 15 MB, and with --require
//    every size's median frame rate must reach FPS)
import fs from 'node:fs';
import path from 'node:path';
import { Browser, serveFolder, sleep } from '../../tests/web/devtools.mjs';

const args = process.argv.slice(2);
const requireAt = args.indexOf('--require');
const required = requireAt >= 0 ? Number(args.splice(requireAt, 2)[1]) : 0;
const buildDir = path.resolve(args[0] || 'build-web');
const sizes = (process.env.LV_SIZES || '844x390 1280x720').split(/\s+/).map((s) => s.split('x').map(Number));
let failed = false;

const files = ['lanternvale.html', 'lanternvale.js', 'lanternvale.wasm', 'lanternvale.data'];
const bytes = files.reduce((sum, f) => sum + fs.statSync(path.join(buildDir, f)).size, 0);
console.log(`download: ${(bytes / 1e6).toFixed(2)} MB (${files.join(', ')})`);
if (bytes >= 15e6) { console.log('FAIL the page is 15 MB or more'); failed = true; }

const { server, origin } = await serveFolder(buildDir);
try {
  for (const [width, height] of sizes) {
    const browser = await Browser.launch({ width, height });
    try {
      const page = await browser.newPage();
      await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: true });
      await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
      await page.send('Page.navigate', { url: `${origin}/lanternvale.html?args=--scene%203` });
      await page.waitFor('window.lanternvale && lanternvale.started && lanternvale.status().scene === "TutorialMeadow"', 60, 'the meadow');
      for (const b of ['Page1/Next', 'Page2/Next', 'Page3/Done']) {
        const name = JSON.stringify(`GameSystems/HudCanvas/Tutorial/${b}`);
        await page.waitFor(`(lanternvale.locate(${name}) || {}).active`, 20, b);
        const r = await page.evaluate(`lanternvale.locate(${name})`);
        await page.tap(r.x + r.width / 2, r.y + r.height / 2);
        await sleep(300);
      }
      const stick = await page.evaluate('lanternvale.locate("Movement")');
      const cx = stick.x + stick.width / 2, cy = stick.y + stick.height / 2;
      await page.touch('touchStart', [{ x: cx, y: cy }]);
      await page.touch('touchMove', [{ x: cx + 20, y: cy - 60 }]);
      const samples = [];
      let last;
      for (let i = 0; i < 10; ++i) {
        await sleep(1000);
        last = await page.evaluate('lanternvale.status()');
        samples.push(last.fps);
      }
      await page.touch('touchEnd', []);
      samples.sort((a, b) => a - b);
      const median = samples[samples.length >> 1];
      console.log(`${width}x${height}: median ${median} fps, slowest second ${samples[0]} fps, ` +
                  `drawn at ${last.canvas.join('x')} (scale ${last.renderScale}), ` +
                  `update ${last.updateMs} ms, draw calls ${last.drawMs} ms a frame`);
      if (required && median < required) { console.log(`FAIL below ${required} fps`); failed = true; }
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
process.exit(failed ? 1 : 0);
