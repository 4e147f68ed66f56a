// The web build in headless Chromium: node browser_test.mjs SITE_DIR OUT_DIR, with
// LINKHOME_WEB_TEST_DEPS naming the folder where puppeteer-core is installed (web/test/run.sh).
// A first visit plays level 1 (a connect board: one line through the driver's pointer commands,
// one with the mouse) and level 2 (link moves with the mouse), then a reload must open on the home
// screen with the progress kept. Screenshots of the boot, a panel, both levels and the home land in
// OUT_DIR, each checked for not being blank. The driver is the page's linkhomeDriver(line).
import { mkdtemp, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serve } from "../serve.mjs";

const puppeteer = createRequire(join(process.env.LINKHOME_WEB_TEST_DEPS || ".", "package.json"))("puppeteer-core");

const [site, out] = process.argv.slice(2);
if (!site || !out) {
  console.error("usage: node browser_test.mjs SITE_DIR OUT_DIR");
  process.exit(2);
}
const SCREEN = { w: 1080, h: 1920 };  // the game's screen, as the driver reports points
let passed = 0, failed = 0;

function check(ok, what, detail = "") {
  if (ok) passed++; else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${!ok && detail ? `: ${detail}` : ""}`);
  return ok;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class Game {
  constructor(page) { this.page = page; }

  async driver(cmd) {
    const line = await this.page.evaluate((l) => window.linkhomeDriver(l), JSON.stringify(cmd));
    return JSON.parse(line);
  }

  // Real time passes while the page runs; polls the state until want(state) or the timeout.
  async until(want, what, seconds = 60) {
    let s;
    for (const end = Date.now() + seconds * 1000; Date.now() < end; await sleep(250)) {
      s = await this.driver({ cmd: "state" });
      if (want(s)) return s;
    }
    throw new Error(`${what} did not happen within ${seconds} s (scene ${s && s.scene}, panels ${JSON.stringify(s && s.panels)})`);
  }

  // A game screen point (origin bottom-left) as a page point on the scaled canvas.
  async pagePoint([x, y]) {
    const box = await (await this.page.$("#canvas")).boundingBox();
    return [box.x + (x / SCREEN.w) * box.width, box.y + (1 - y / SCREEN.h) * box.height];
  }

  async mouseLine(points) {
    const m = this.page.mouse;
    const [x0, y0] = await this.pagePoint(points[0]);
    await m.move(x0, y0);
    await m.down();
    await sleep(50);
    for (const p of points.slice(1)) {
      const [x, y] = await this.pagePoint(p);
      await m.move(x, y, { steps: 3 });
      await sleep(40);
    }
    await m.up();
    await sleep(100);
  }

  // Not blank: many colours, and no one colour covers nearly everything.
  async screenshot(name) {
    const file = join(out, `${name}.png`);
    const data = await this.page.screenshot({ encoding: "base64" });
    await writeFile(file, Buffer.from(data, "base64"));
    const stats = await this.page.evaluate(async (b64) => {
      const img = new Image();
      img.src = `data:image/png;base64,${b64}`;
      await img.decode();
      const c = document.createElement("canvas");
      c.width = img.width; c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      const px = g.getImageData(0, 0, c.width, c.height).data;
      const counts = new Map();
      for (let i = 0; i < px.length; i += 4 * 7) {
        const k = (px[i] >> 3) << 10 | (px[i + 1] >> 3) << 5 | (px[i + 2] >> 3);
        counts.set(k, (counts.get(k) || 0) + 1);
      }
      return { colours: counts.size, top: Math.max(...counts.values()) / (px.length / 28) };
    }, data);
    check(stats.colours > 50 && stats.top < 0.9, `screenshot ${name} is not blank`, JSON.stringify(stats));
  }
}

// The longest chain of one colour through neighbouring cells (diagonals count), red first.
function longestChain(board, prefer) {
  const rows = board.length, cols = board[0].length;
  let best = [];
  let budget = 200000;
  function walk(path, seen, kind) {
    if (path.length > best.length) best = path.slice();
    if (--budget < 0) return;
    const [r, c] = path[path.length - 1];
    for (let dr = -1; dr <= 1; dr++) for (let dc = -1; dc <= 1; dc++) {
      const nr = r + dr, nc = c + dc;
      if ((dr || dc) && nr >= 0 && nr < rows && nc >= 0 && nc < cols && board[nr][nc] === kind && !seen.has(nr * cols + nc)) {
        seen.add(nr * cols + nc); path.push([nr, nc]);
        walk(path, seen, kind);
        path.pop(); seen.delete(nr * cols + nc);
      }
    }
  }
  for (const kinds of [[prefer], null]) {
    for (let r = 0; r < rows; r++) for (let c = 0; c < cols; c++) {
      const kind = board[r][c];
      if (!kind || (kinds && !kinds.includes(kind))) continue;
      walk([[r, c]], new Set([r * cols + c]), kind);
    }
    if (best.length >= 3) return best;
  }
  return best;
}

async function playLevel1(game) {
  let s = await game.until((s) => (s.panels || []).includes("GuidePanel"), "level 1's guide");
  check(s.mode === "Connect" && s.connect && s.connect.length === 4, "level 1 is the two-pair connect board");
  await game.screenshot("panel");
  await sleep(1000);  // the guide pops in before its button takes taps
  check((await game.driver({ cmd: "tap", object: "Play" })).ok, "the guide's Play button");
  await game.until((s) => (s.panels || []).length === 0, "the guide closing");

  // Escape is the phone's back key: in a level it opens the settings, and closes them again.
  await sleep(500);
  await game.page.keyboard.press("Escape");
  await game.until((s) => (s.panels || []).includes("SettingPanel_inside"), "the settings on Escape", 10);
  check(true, "Escape opens the level's settings");
  await sleep(1000);
  await game.page.keyboard.press("Escape");
  await game.until((s) => (s.panels || []).length === 0, "the settings closing on Escape", 10);
  check(true, "Escape closes them");

  // Each pair lies on one row; the driver's answers say where its world points are on screen.
  const pairs = {};
  for (const b of s.connect) (pairs[b.kind] ||= []).push(b.position);
  const [first, second] = Object.values(pairs);
  const along = (pair) => Array.from({ length: 12 }, (_, i) => [pair[0][0] + ((pair[1][0] - pair[0][0]) * i) / 11,
                                                                 pair[0][1] + ((pair[1][1] - pair[0][1]) * i) / 11]);
  const screens = [];
  const line = along(first);
  screens.push((await game.driver({ cmd: "press", world: line[0], frames: 2 })).screen);
  for (const p of line.slice(1)) screens.push((await game.driver({ cmd: "move", world: p, frames: 2 })).screen);
  await game.driver({ cmd: "release", frames: 30 });
  s = await game.driver({ cmd: "state" });
  check(s.connect.filter((b) => b.joined).length === 2, "a line drawn by the driver joins the first pair");

  // The camera maps world to screen linearly; the first line gives the scale and the offset.
  const k = (screens[11][0] - screens[0][0]) / (line[11][0] - line[0][0]);
  const toScreen = ([x, y]) => [screens[0][0] + (x - line[0][0]) * k, screens[0][1] + (y - line[0][1]) * k];
  await game.mouseLine(along(second).map(toScreen));
  s = await game.until((s) => (s.panels || []).includes("WinPanel"), "level 1 won", 20);
  check(s.connect.every((b) => b.joined), "the mouse's line joins the second pair");
  check(s.profile.curLevel === 2, "winning level 1 saves level 2 as the current level", s.profile.curLevel);
  await game.screenshot("level1-won");
}

async function playLevel2(game) {
  await sleep(1500);
  check((await game.driver({ cmd: "tap", object: "Next" })).ok, "the win panel's Next button");
  await game.until((s) => s.scene === "Main" && s.home, "the home screen after level 1");
  // The home ignores its button while the return from a won level still plays: tap until it goes.
  let taps = 0;
  for (let i = 0; i < 10; i++) {
    await sleep(1500);
    const tap = await game.driver({ cmd: "tap", object: "PlayBtn" });
    if (!tap.ok) break;
    taps++;
    await sleep(1000);
    if ((await game.driver({ cmd: "state" })).scene !== "Main") break;
  }
  check(taps > 0, "the home's Play button");
  let s = await game.until((s) => s.mode === "Eliminate" && s.board && s.game && s.game.canChooseBall, "level 2");
  const movesAtStart = s.player.currentMove;

  // The first chain through the driver's pointer commands tells where cells are on screen.
  let chain = longestChain(s.board, "Red");
  const at = [];
  at.push({ cell: chain[0], screen: (await game.driver({ cmd: "press", cell: chain[0], frames: 3 })).screen });
  for (const c of chain.slice(1)) at.push({ cell: c, screen: (await game.driver({ cmd: "move", cell: c, frames: 3 })).screen });
  await game.driver({ cmd: "release", frames: 3 });
  const [a, b] = [at[0], at.find((p) => p.cell[0] !== at[0].cell[0] || p.cell[1] !== at[0].cell[1])];
  const pitch = b.cell[1] !== a.cell[1] ? (b.screen[0] - a.screen[0]) / (b.cell[1] - a.cell[1])
                                         : (b.screen[1] - a.screen[1]) / (b.cell[0] - a.cell[0]);
  const cellScreen = ([r, c]) => [a.screen[0] + (c - a.cell[1]) * pitch, a.screen[1] + (r - a.cell[0]) * pitch];
  s = await game.until((s) => s.player.currentMove === movesAtStart - 1 && s.game.canChooseBall, "the driver's chain taken", 15);
  check(true, "a chain drawn by the driver takes a move");

  let mouseMoves = 0;
  for (let tries = 0; tries < 12 && !s.game.isGameOver && !(s.panels || []).length; tries++) {
    chain = longestChain(s.board, "Red");
    if (chain.length < 3) break;
    const before = s.player.currentMove;
    await game.mouseLine(chain.map(cellScreen));
    try {
      s = await game.until((s) => s.player.currentMove < before && (s.game.canChooseBall || s.game.isGameOver ||
                                  (s.panels || []).length > 0), "a mouse chain taken", 15);
      mouseMoves++;
      if (mouseMoves === 1) await game.screenshot("level2");
    } catch {
      s = await game.driver({ cmd: "state" });
    }
  }
  check(mouseMoves >= 1, "level 2 takes chains drawn with the mouse", `${mouseMoves} taken`);
  console.log(`level 2 after ${mouseMoves + 1} chains: ${s.player.currentMove} moves left, ` +
              `${s.player.currentRedBall} red to go`);
  s = await game.until((s) => (s.panels || []).some((p) => p === "WinPanel" || p === "FailPanel"), "level 2's end", 30);
  check(s.panels.includes("WinPanel") && s.profile.curLevel === 3, "level 2 won", JSON.stringify(s.panels));
  await game.screenshot("level2-won");
}

async function main() {
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(join(tmpdir(), "linkhome-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,  // the same profile across the reload, as one visitor's browser
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--ignore-gpu-blocklist",
           "--autoplay-policy=no-user-gesture-required", "--window-size=540,960"],
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960 });
    page.on("pageerror", (e) => errors.push(e.message));
    page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
    const game = new Game(page);

    const start = Date.now();
    await page.goto(`${url}?seed=7`);  // one board for every run
    await page.waitForFunction(() => window.linkhomeDriver, { timeout: 120000 });
    console.log(`page ready in ${Date.now() - start} ms`);
    check(await page.title() === "Link Home", "the page's title");
    await sleep(500);
    await game.screenshot("boot");
    const fps = await page.evaluate(() => new Promise((done) => {
      let n = 0; const t0 = performance.now();
      const f = () => (++n, performance.now() - t0 < 2000 ? requestAnimationFrame(f) : done(n / 2));
      requestAnimationFrame(f);
    }));
    console.log(`animation frames: ${fps} per second`);

    await playLevel1(game);
    await playLevel2(game);

    await page.evaluate(() => window.linkhomeSavesWritten());
    await page.reload();
    await page.waitForFunction(() => window.linkhomeDriver, { timeout: 120000 });
    const s = await game.until((s) => s.scene === "Main" && s.home, "the home screen on the second visit");
    check(s.profile.curLevel === 3, "the second visit keeps the progress", `curLevel ${s.profile.curLevel}`);
    await sleep(1500);
    await game.screenshot("home-after-reload");
  } catch (e) {
    check(false, "the browser run", e.stack || String(e));
  } finally {
    await browser.close();
    server.close();
    await rm(profile, { recursive: true, force: true });
  }
  check(errors.length === 0, "no errors in the page", errors.join(" | "));
  console.log(`browser: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

await main();
