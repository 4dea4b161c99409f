// The web page played in headless Chromium, as a player would: the intro appears, the
// chapter menu opens, level 1 is played to three stars by clicks (and taps) at its
// differences, the stars are still there after a reload; hiding the page pauses the game
// and Escape and the browser's back key go back. Every step's screenshot is checked for
// drawn content and kept in test-shots/ beside the site (build-web/test-shots/).
//
//   node tests/web/browser_test.mjs SITE     (scripts/web.sh --test runs it)
//
// Where to click comes from the native build's headless driver (the same scenes and
// layout), so a moved button moves the clicks with it. Chromium is the system's
// (CHROMIUM=path, else chromium on PATH); Playwright's driver comes from npm.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { decodePng } from './png.mjs';
import { serve } from '../../scripts/web/serve.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const SITE = resolve(process.argv[2] || join(ROOT, 'build-web/site'));
const NATIVE = process.env.DT_NATIVE_BIN || join(ROOT, 'build/doubletake');
const SHOTS = join(dirname(SITE), 'test-shots');
const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const CHAPTER_MENU = 'magicKingdom_MainMenu';
const LEVEL = 'magicKingdomLevel1';
const CARD = 'Canvas/LevelSelectMenu/Pages/Page1/1';

// ---- where things are, from the headless driver -------------------------------------------
// The commands run once the scene has laid itself out (its grids place their cards in the
// first frames).
function driver(scene, commands) {
  commands = ['wait 1', ...commands];
  const data = mkdtempSync(join(tmpdir(), 'dt-web-positions-'));
  try {
    return execFileSync(NATIVE, ['--headless', '--data-dir', data, '--scene', scene, '--script', '-'],
      { input: commands.join('\n') + '\n', encoding: 'utf8', stdio: ['pipe', 'pipe', 'pipe'] });
  } catch (e) {
    const why = String(e.stderr || e.message).trim().split('\n').pop();
    throw new Error(`the headless driver (${NATIVE}) could not show ${scene}: ${why}`);
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}
// "PATH active x y components..." -> {PATH: [x, y]} (UI objects: screen units from the centre, y up)
function treePositions(text) {
  const out = {};
  for (const line of text.split('\n')) {
    const m = line.match(/^(\S+) (true|false) (-?[\d.]+) (-?[\d.]+)/);
    if (m) out[m[1]] = [Number(m[3]), Number(m[4])];
  }
  return out;
}
function layout() {
  const menu = treePositions(driver(CHAPTER_MENU, [`dump-tree ${CARD}`]));
  const level = treePositions(driver(LEVEL, ['dump-tree Canvas/CanvasTutorial/PlayButton', 'dump-tree Canvas/CanvasComplete/HomeButton']));
  const ortho = Number(readFileSync(join(ROOT, 'content/scenes/level.json'), 'utf8').match(/"orthographicSize":\s*([\d.]+)/)[1]);
  const unit = 540 / ortho;  // screen units per world unit
  // Differences on the left picture: "ObjFirst/DiffNN x y w h hittable", world units.
  const diffs = driver(LEVEL, ['dump-colliders']).split('\n').filter((l) => l.startsWith('ObjFirst/Diff'))
    .map((l) => l.split(' ')).map((p) => [Number(p[1]) * unit, Number(p[2]) * unit]);
  const need = (table, path) => table[path] || fail(`the driver did not show ${path}`);
  return {
    card: need(menu, CARD),
    stars: [1, 2, 3].map((i) => need(menu, `${CARD}/StarsHolder/Slot${i}`)),
    play: need(level, 'Canvas/CanvasTutorial/PlayButton'),
    home: need(level, 'Canvas/CanvasComplete/HomeButton'),
    diffs: diffs.length === 15 ? diffs : fail(`the driver showed ${diffs.length} differences, not 15`),
  };
}

// ---- checks --------------------------------------------------------------------------------
function fail(message) { throw new Error(message); }

// The game's 1920x1080 screen letterboxed into the page's viewport.
function screenBox(viewport) {
  const scale = Math.min(viewport.width / 1920, viewport.height / 1080);
  return { scale, x: (viewport.width - 1920 * scale) / 2, y: (viewport.height - 1080 * scale) / 2 };
}
function toPage(viewport, [x, y]) {
  const b = screenBox(viewport);
  return { x: b.x + (960 + x) * b.scale, y: b.y + (540 - y) * b.scale };
}

// Drawn content: many colours and little black inside the game's screen.
function checkDrawn(image, viewport, what) {
  const b = screenBox(viewport);
  const colours = new Set();
  let black = 0, n = 0;
  for (let y = Math.ceil(b.y); y < b.y + 1080 * b.scale - 1; y += 3) {
    for (let x = Math.ceil(b.x); x < b.x + 1920 * b.scale - 1; x += 3) {
      const i = (y * image.width + x) * 4;
      const [r, g, bl] = [image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]];
      colours.add((r >> 4) << 8 | (g >> 4) << 4 | bl >> 4);
      if (r + g + bl < 24) black++;
      n++;
    }
  }
  if (colours.size < 64 || black / n > 0.5)
    fail(`${what}: the screenshot shows no drawn game (${colours.size} colours, ${Math.round(100 * black / n)}% black)`);
}

// Mean colour of a small square around a screen point.
function sample(image, viewport, at) {
  const p = toPage(viewport, at);
  const sum = [0, 0, 0];
  let n = 0;
  for (let y = Math.round(p.y) - 6; y <= Math.round(p.y) + 6; y++)
    for (let x = Math.round(p.x) - 6; x <= Math.round(p.x) + 6; x++) {
      const i = (y * image.width + x) * 4;
      for (let c = 0; c < 3; c++) sum[c] += image.rgba[i + c];
      n++;
    }
  return sum.map((s) => s / n);
}
const distance = (a, b) => Math.max(...a.map((v, i) => Math.abs(v - b[i])));

// ---- the run ---------------------------------------------------------------------------------
const results = [];
async function step(name, body) {
  const start = Date.now();
  try {
    const note = await body();
    results.push([name, true]);
    console.log(`ok   ${name} (${Date.now() - start} ms)${note ? ': ' + note : ''}`);
  } catch (e) {
    results.push([name, false]);
    console.log(`FAIL ${name}: ${e.message}`);
    throw e;
  }
}

const chromiumPath = process.env.CHROMIUM ||
  execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
let where;
try {
  where = layout();
} catch (e) {
  console.log(`FAIL where to click: ${e.message}`);
  console.log('0 passed, 1 failed');
  process.exit(1);
}
mkdirSync(SHOTS, { recursive: true });
const server = await serve(SITE, 0);
const url = `http://127.0.0.1:${server.address().port}/?ads=off`;
const profile = mkdtempSync(join(tmpdir(), 'dt-web-profile-'));
const viewport = { width: 1280, height: 720 };
const context = await chromium.launchPersistentContext(profile, {
  executablePath: chromiumPath,
  headless: true,
  viewport,
  hasTouch: true,
  // WebGL through Chromium's software rasteriser; no traffic but the page's own.
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--no-first-run'],
});
const page = context.pages()[0] || await context.newPage();
const errors = [];
page.on('pageerror', (e) => { if (!/\bunwind\b/.test(e.message)) errors.push(e.message); });
page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });

const scene = () => page.evaluate(() => document.body.dataset.scene || '');
async function waitScene(name, seconds = 30) {
  await page.waitForFunction((n) => document.body.dataset.scene === n, name, { timeout: seconds * 1000 })
    .catch(() => fail(`the page did not reach ${name} in ${seconds} s (it shows ${JSON.stringify(errors.slice(-3))})`));
}
async function shot(name) {
  const png = await page.screenshot();
  writeFileSync(join(SHOTS, `${name}.png`), png);
  const image = decodePng(png);
  checkDrawn(image, viewport, name);
  return image;
}
// A press held for a few frames, as a hand would: by mouse, or by a finger on the screen.
const click = (at) => { const p = toPage(viewport, at); return page.mouse.click(p.x, p.y, { delay: 80 }); };
const cdp = await context.newCDPSession(page);
async function tap(at) {
  const p = toPage(viewport, at);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y }] });
  await settle(80);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
const settle = (ms) => page.waitForTimeout(ms);
const measures = {};
let emptyStars, levelStars;

try {
  await step('the intro appears', async () => {
    await page.goto(url);
    await waitScene('Intro');
    await page.waitForFunction(() => Module.dtFirstFrameAt !== undefined);
    measures.introMs = Math.round(await page.evaluate(() => Module.dtFirstFrameAt));
    // What the page had downloaded by its first frame (the page itself included).
    measures.firstDownloadMB = (await page.evaluate(() => performance.getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource'))
      .filter((r) => r.responseEnd <= Module.dtFirstFrameAt)
      .reduce((sum, r) => sum + (r.encodedBodySize || 0), 0)) / 1e6).toFixed(1);
    await settle(500);
    await shot('1-intro');
    return `first frame ${measures.introMs} ms after the page was asked for`;
  });

  await step('the chapter menu opens', async () => {
    await waitScene(CHAPTER_MENU);
    await settle(1500);
    await shot('2-chapter-menu-welcome');
    await click([0, -480]);  // the welcome note goes with a tap anywhere
    await settle(1000);
    const image = await shot('3-chapter-menu');
    emptyStars = where.stars.map((s) => sample(image, viewport, s));
  });

  await step('level 1 is played to three stars by clicks and taps at its differences', async () => {
    const asked = await page.evaluate(() => performance.now());
    await click(where.card);
    await waitScene(LEVEL);
    await page.waitForFunction(() => Module.dtFrameTimes.length > 0);
    measures.levelMs = Math.round(await page.evaluate((t) => Module.dtScenes.at(-1)[1] - t, asked));
    await settle(1500);
    await shot('4-level-tutorial');
    await click(where.play);
    await settle(800);
    await shot('5-level');
    await page.evaluate(() => { Module.dtFrameTimes.length = 0; });
    // Half of them by mouse, half by touch.
    for (const [i, d] of where.diffs.entries()) {
      await (i % 2 ? tap(d) : click(d));
      await settle(250);
    }
    const times = (await page.evaluate(() => Module.dtFrameTimes.slice())).sort((a, b) => a - b);
    measures.frameMedianMs = times[Math.floor(times.length / 2)].toFixed(1);
    measures.frameP95Ms = times[Math.floor(times.length * 0.95)].toFixed(1);
    await settle(4000);
    await shot('6-level-complete');
    await click(where.home);
    await waitScene(CHAPTER_MENU);
    await settle(1500);
    const image = await shot('7-chapter-menu-after-level');
    levelStars = where.stars.map((s) => sample(image, viewport, s));
    const unchanged = levelStars.filter((c, i) => distance(c, emptyStars[i]) < 40).length;
    if (unchanged) fail(`${unchanged} of the level's three star slots still look empty`);
  });

  await step('a reload keeps the stars', async () => {
    await page.reload();
    await waitScene(CHAPTER_MENU, 40);
    await settle(2000);
    const image = await shot('8-chapter-menu-after-reload');
    const stars = where.stars.map((s) => sample(image, viewport, s));
    const lost = stars.filter((c, i) => distance(c, levelStars[i]) > 40).length;
    if (lost) fail(`${lost} of the three stars look different after the reload`);
  });

  await step('hiding the page pauses the game and showing it resumes it', async () => {
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const before = await page.screenshot();
    await setHidden(true);
    await settle(300);
    await setHidden(false);
    // Back from the background, the loading cover shows for a moment, then goes.
    const cover = decodePng(await page.screenshot());
    const menu = decodePng(before);
    const centre = [0, 0];
    if (distance(sample(cover, viewport, centre), sample(menu, viewport, centre)) < 40)
      fail('no loading cover after the page came back');
    await settle(2500);
    await shot('9-after-resume');
  });

  await step('the back key pauses a level (the browser\'s back) and leaves a menu (Escape)', async () => {
    await click(where.card);
    await waitScene(LEVEL);
    await settle(2000);
    const playing = await shot('10-level-again');
    await page.goBack();
    await settle(1500);
    const paused = await shot('11-level-after-back');
    if (distance(sample(playing, viewport, [0, 0]), sample(paused, viewport, [0, 0])) < 40)
      fail('the back key did not bring up the pause cover');
    await page.reload();
    await waitScene(CHAPTER_MENU, 40);
    await settle(1500);
    await page.keyboard.press('Escape');
    await page.waitForFunction((n) => document.body.dataset.scene !== n, CHAPTER_MENU, { timeout: 10000 })
      .catch(() => fail('Escape left the chapter menu open'));
    const after = await scene();
    await settle(1500);
    await shot('12-after-escape');
    return `Escape went to ${after}`;
  });

  await step('the letterbox keeps 16:9 in a taller window', async () => {
    const tall = { width: 1000, height: 800 };
    await page.setViewportSize(tall);
    await settle(1500);
    const png = await page.screenshot();
    writeFileSync(join(SHOTS, '13-letterboxed.png'), png);
    const image = decodePng(png);
    checkDrawn(image, tall, 'letterboxed');
    const b = screenBox(tall);
    const band = sample(image, { width: tall.width, height: tall.height }, [0, 540 + (b.y / b.scale) / 2]);
    if (band.some((v) => v > 12)) fail(`the band above the game is not black (${band.map(Math.round)})`);
  });

  await step('no errors in the page', async () => {
    if (errors.length) fail(errors.slice(0, 5).join(' | '));
  });
} catch {
  // reported by the step
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}

const passed = results.filter((r) => r[1]).length;
console.log(`measured: intro ${measures.introMs} ms (${measures.firstDownloadMB} MB downloaded by then), level ${measures.levelMs} ms after the click, ` +
  `frames in the level median ${measures.frameMedianMs} ms, 95th percentile ${measures.frameP95Ms} ms`);
console.log(`screenshots in ${SHOTS}`);
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(passed === results.length ? 0 : 1);
