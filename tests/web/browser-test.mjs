// Plays the web-page surprises in Debian's Chromium, headless, as a
// recipient would: mouse, touch-sized window and keyboard.
//   node browser-test.mjs PAGES_DIR   (pages written by zorvane_web_browser_pages)
// Set WEB_SCREENSHOTS=DIR to keep screenshots at a phone's and a desktop's size.
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import fs from 'node:fs';
import assert from 'node:assert/strict';

const pages = process.argv[2];
const shots = process.env.WEB_SCREENSHOTS || '';
const phone = { width: 390, height: 844 };
const desktop = { width: 1366, height: 768 };

const flags = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run'];
const launch = (extra = []) => chromium.launch({
  executablePath: '/usr/bin/chromium', headless: true, chromiumSandbox: false, args: [...flags, ...extra],
});
// Sound without a gesture, as a browser allows it on a page the person often plays.
const browser = await launch(['--autoplay-policy=no-user-gesture-required']);
// Sound only after the first tap or key, as most browsers start.
const strictBrowser = await launch(['--autoplay-policy=user-gesture-required']);

// Opens a page in a fresh context; every request that is not the page
// itself or its own data is counted, and so are script errors.
async function open(name, viewport = desktop, more = {}, within = browser) {
  const context = await within.newContext({ viewport, ...more });
  const page = await context.newPage();
  const url = pathToFileURL(path.join(pages, name)).href;
  const outside = [];
  const errors = [];
  page.on('request', (request) => {
    const u = request.url();
    if (u !== url && !u.startsWith('data:') && !u.startsWith('blob:')) outside.push(u);
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(url);
  return { context, page, outside, errors };
}

async function close({ context, outside, errors }) {
  await context.close();
  assert.deepEqual(outside, [], 'the page asked for something outside itself');
  assert.deepEqual(errors, [], 'the page reported errors');
}

async function shot(page, name) {
  if (shots) {
    fs.mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: path.join(shots, name) });
  }
}

// What is shown before the packet is opened: the packet, and no other picture.
async function assertOnlyPacketShown(page) {
  assert.ok(await page.locator('#packet').isVisible());
  assert.ok(await page.locator('#packet-picture').evaluate((img) => img.complete && img.naturalWidth > 0));
  assert.equal(await page.locator('#surprise').isVisible(), false);
  const pictures = await page.evaluate(() =>
    [...document.images].filter((img) => img.getAttribute('src')).map((img) => img.id));
  assert.deepEqual(pictures, ['packet-picture']);
  assert.ok(!(await page.locator('body').innerText()).includes('That was your surprise'));
}

// Every audio element with a source loads and knows its duration.
async function assertSoundsLoad(page, expected) {
  await page.waitForFunction(() => [...document.querySelectorAll('audio')]
    .filter((a) => a.getAttribute('src'))
    .every((a) => a.readyState >= 1 && Number.isFinite(a.duration) && a.duration > 0),
  null, { timeout: 20000 });
  const loaded = await page.evaluate(() => [...document.querySelectorAll('audio')]
    .filter((a) => a.getAttribute('src')).map((a) => `${a.id} ${a.duration.toFixed(1)}`));
  assert.equal(loaded.length, expected, `sounds: ${loaded.join(', ')}`);
  return loaded;
}

const results = [];
async function check(name, body) {
  try {
    await body();
    results.push([name, null]);
    console.log(`ok   ${name}`);
  } catch (error) {
    results.push([name, error]);
    console.log(`FAIL ${name}\n${error.stack || error}`);
  }
}

await check('a click opens the packet, the surprise shows with its sounds, and closing offers the link', async () => {
  const session = await open('open.html');
  const { page } = session;
  await assertOnlyPacketShown(page);
  // The transparency colour is see-through, the rest of the packet is not.
  const alpha = await page.locator('#packet-picture').evaluate((img) => {
    const canvas = document.createElement('canvas');
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const g = canvas.getContext('2d');
    g.drawImage(img, 0, 0);
    return [g.getImageData(2, img.naturalHeight - 2, 1, 1).data[3],
      g.getImageData(60, 45, 1, 1).data[3]];
  });
  assert.deepEqual(alpha, [0, 255]);
  await assertSoundsLoad(page, 2);
  await shot(page, 'desktop-packet.png');
  await page.locator('#packet').click();
  await page.locator('#surprise').waitFor({ state: 'visible' });
  assert.ok(await page.locator('#surprise-picture').evaluate((img) => img.decode().then(() => img.naturalWidth)) === 160);
  assert.equal(await page.locator('#packet').isVisible(), false);
  const sounds = await assertSoundsLoad(page, 3);
  console.log(`     ${sounds.join(', ')} s`);
  await shot(page, 'desktop-surprise.png');
  assert.equal(await page.locator('#go-line').isVisible(), false);
  await page.locator('#surprise').click();
  await page.locator('#go').waitFor({ state: 'visible' });
  assert.equal(await page.locator('#go').getAttribute('href'), 'http://example.org/greeting');
  assert.ok(await page.locator('#go').evaluate((a) => a === document.activeElement));
  await shot(page, 'desktop-end.png');
  // The policy refuses what a script might still try.
  const refused = await page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (e) => resolve(e.effectiveDirective), { once: true });
    fetch('http://127.0.0.1:9/').catch(() => {});
  }));
  assert.equal(refused, 'connect-src');
  // Those are the refusals' own reports; nothing else may have been said.
  for (const said of session.errors.splice(0)) assert.match(said, /Content Security Policy/);
  await close(session);
});

await check('the keyboard alone opens and closes it, at a phone\'s size, and a screen reader can name each part', async () => {
  const session = await open('open.html', phone);
  const { page } = session;
  assert.equal(await page.evaluate(() => document.activeElement.id), 'packet');
  // What a screen reader announces: roles and accessible names.
  await page.getByRole('heading', { name: 'A surprise for you' }).waitFor({ state: 'attached' });
  assert.ok(await page.getByRole('button', { name: 'A wrapped surprise packet' }).isVisible());
  await shot(page, 'phone-packet.png');
  await page.keyboard.press('Enter');
  await page.locator('#surprise').waitFor({ state: 'visible' });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'surprise');
  assert.ok(await page.getByRole('button', { name: 'The surprise' }).isVisible());
  await shot(page, 'phone-surprise.png');
  await page.keyboard.press('Escape');
  await page.getByRole('link', { name: 'http://example.org/greeting' }).waitFor();
  await close(session);
});

await check('a wrong password is refused and may be tried again; the right one opens', async () => {
  const session = await open('locked.html', phone);
  const { page } = session;
  await assertOnlyPacketShown(page);
  await assertSoundsLoad(page, 1);
  await page.keyboard.press(' ');
  await page.locator('#password').waitFor({ state: 'visible' });
  assert.equal(await page.evaluate(() => document.activeElement.id), 'password');
  assert.ok(await page.getByRole('textbox', { name: 'This surprise is locked. Enter its password:' }).isVisible());
  await page.locator('#password').fill('Zolw 5');
  await page.keyboard.press('Enter');
  await page.getByRole('alert').filter({ hasText: 'Wrong password. Please try again.' }).waitFor();
  assert.equal(await page.locator('#password').inputValue(), '');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'password');
  await assertOnlyPacketShown(page);
  await shot(page, 'phone-wrong-password.png');
  // Blanks around it and letters outside the code page read as the builder stored them.
  await page.locator('#password').fill('  Żółw €5 ');
  const started = Date.now();
  await page.locator('button[type=submit]').click();
  await page.locator('#surprise').waitFor({ state: 'visible' });
  console.log(`     unlocked in ${Date.now() - started} ms`);
  await assertSoundsLoad(page, 2);
  assert.equal(await page.locator('#surprise-sound').getAttribute('src'),
    await page.locator('#packet-sound').getAttribute('src'));
  await page.locator('#surprise').click();
  assert.equal(await page.locator('#go').getAttribute('href'), 'https://example.org/');
  await close(session);
});

await check('the cost of deriving the key in this browser', async () => {
  const session = await open('locked.html');
  const ms = await session.page.evaluate(async () => {
    const iterations = parseInt(document.getElementById('payload').getAttribute('data-iterations'), 10);
    const base = await crypto.subtle.importKey('raw', new TextEncoder().encode('x'), 'PBKDF2', false, ['deriveBits']);
    const t = performance.now();
    await crypto.subtle.deriveBits({ name: 'PBKDF2', salt: new Uint8Array(16), iterations, hash: 'SHA-256' }, base, 256);
    return [iterations, Math.round(performance.now() - t)];
  });
  console.log(`     PBKDF2-SHA-256, ${ms[0]} iterations: ${ms[1]} ms`);
  await close(session);
});

await check('the packet sound starts at once where sound is allowed, else at the first key', async () => {
  const allowed = await open('open.html');
  await allowed.page.waitForFunction(() => !document.getElementById('packet-sound').paused);
  assert.equal(await allowed.page.locator('#sound').isVisible(), false);
  await close(allowed);

  const strict = await open('open.html', desktop, {}, strictBrowser);
  const { page } = strict;
  await page.locator('#sound').waitFor({ state: 'visible' });
  assert.ok(await page.evaluate(() => document.getElementById('packet-sound').paused));
  await page.keyboard.press('Shift');
  await page.waitForFunction(() => !document.getElementById('packet-sound').paused);
  await page.locator('#sound').waitFor({ state: 'hidden' });
  // Still the packet: only Enter, Space, a click or a tap opens it.
  assert.ok(await page.locator('#packet').isVisible());
  // Opening stops it for the open effect.
  await page.keyboard.press('Enter');
  await page.locator('#surprise').waitFor({ state: 'visible' });
  assert.ok(await page.evaluate(() => document.getElementById('packet-sound').paused));
  await page.waitForFunction(() => !document.getElementById('effect-sound').paused ||
    !document.getElementById('surprise-sound').paused);
  await close(strict);
});

await check('taps open and close it on a touch screen', async () => {
  const session = await open('open.html', phone, { hasTouch: true, isMobile: true }, strictBrowser);
  const { page } = session;
  await page.locator('#packet').tap();
  await page.locator('#surprise').waitFor({ state: 'visible' });
  await page.locator('#surprise').tap();
  await page.getByRole('link', { name: 'http://example.org/greeting' }).waitFor();
  await close(session);
});

for (const name of fs.readdirSync(pages).filter((n) => n.startsWith('refused-')).sort()) {
  await check(`no link for a refused address (${name})`, async () => {
    const session = await open(name);
    const { page } = session;
    await page.locator('#packet').click();
    await page.locator('#surprise').click();
    await page.locator('#end').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#go-line').isVisible(), false);
    assert.equal(await page.locator('a[href]').count(), 0);
    await close(session);
  });
}

await browser.close();
await strictBrowser.close();
const failed = results.filter(([, error]) => error).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
