// A seeded storm of random events through the page: keys at the focused
// control, wheel turns, clicks, taps and drags where a user could reach,
// focus moves and window resizes; "Ende" is left out, as it ends the
// storm. Afterwards no console error, the page still answers, and the
// module's memory is no larger than after the storm's first hundred events.
//
// Keys and wheel turns are dispatched in the page, in batches (the
// handlers take them as they come); pointers and touches go through the
// browser's real input, whose pointer capture a script cannot fake.

export const StormEvents = 5000;
export const StormSeed = 20261216;
// Longer than any timer of the page runs after the last event.
export const RestMs = 1000;

// Mulberry32: small, seeded, the same sequence in every browser.
export function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6D2B79F5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// In the page: `count` key presses and wheel turns from the seed, each at
// the control in focus, with a focus move now and then to a control that
// can be reached.
export function pageBurst(seed, count) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6D2B79F5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const keys = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End', 'Escape', 'a'];
  const reachable = () => [...document.querySelectorAll('[role=slider], [role=textbox], button, input')]
    .filter((e) => e.checkVisibility() && !e.closest('[inert]') && !e.disabled && e.id !== 'Button3');
  for (let k = 0; k < count; ++k) {
    const choice = next();
    if (choice < 0.15) {
      const all = reachable();
      if (all.length > 0) all[Math.floor(next() * all.length)].focus();
    } else if (choice < 0.85) {
      const target = document.activeElement ?? document.body;
      target.dispatchEvent(new KeyboardEvent('keydown', {key: keys[Math.floor(next() * keys.length)], bubbles: true, cancelable: true}));
    } else {
      const sliders = [...document.querySelectorAll('[role=slider]')].filter((e) => !e.closest('[inert]'));
      const slider = sliders[Math.floor(next() * sliders.length)];
      if (slider) slider.dispatchEvent(new WheelEvent('wheel', {deltaY: (next() - 0.5) * 400, deltaMode: 0, bubbles: true, cancelable: true}));
    }
  }
}

// One pointer event of the storm through the browser's input, at a random
// point of a control a user can reach, never "Ende" wherever its hit area
// reaches.
async function pointerEvent(page, next) {
  const [pick, px, py] = [next(), next(), next()];
  const point = await page.evaluate((pickAt, xAt, yAt) => {
    const boxes = [...document.querySelectorAll('#Form1 .control')]
      .filter((e) => e.checkVisibility() && !e.closest('[inert]') && e.id !== 'Button3')
      .map((e) => e.getBoundingClientRect());
    const box = boxes[Math.floor(pickAt * boxes.length)];
    if (!box) return null;
    const x = box.left + xAt * box.width, y = box.top + yAt * box.height;
    return document.elementFromPoint(x, y)?.closest('#Button3') ? null : {x, y};
  }, pick, px, py);
  const kind = next(), dx = (next() - 0.5) * 300, dy = (next() - 0.5) * 20;
  if (!point) return;
  if (kind < 0.4) {
    await page.mouse.click(point.x, point.y);
  } else if (kind < 0.7) {
    await page.touchscreen.tap(point.x, point.y);
  } else {
    // Within the window: a browser's input cannot leave it.
    const {width, height} = page.viewport();
    await page.mouse.move(point.x, point.y);
    await page.mouse.down();
    await page.mouse.move(Math.min(width - 1, Math.max(0, point.x + dx)), Math.min(height - 1, Math.max(0, point.y + dy)), {steps: 3});
    await page.mouse.up();
  }
}

const sizes = [[1025, 737], [820, 590], [1280, 800], [600, 900], [1600, 1000]];

export const stormChecks = [[`a seeded storm of ${StormEvents} random events`, async (page) => {
  const next = random(StormSeed);
  // Measured at rest: a timer still pending (the readout's announcement, an
  // arrow's repeat) holds its callback until it has run.
  const memory = async () => {
    await new Promise((resolve) => setTimeout(resolve, RestMs));
    return page.evaluate(() => Module.sternTestMemory());
  };
  const before = await memory();
  const started = Date.now();
  let sent = 0, afterHundred = null, resizes = 0;
  while (sent < StormEvents) {
    const step = Math.min(StormEvents - sent, sent < 100 ? 100 - sent : 50);
    // Of each step, one in twenty events goes through the browser's input,
    // which takes a round trip to the browser each.
    const pointers = Math.max(1, Math.round(step / 20));
    await page.evaluate(pageBurst, Math.floor(next() * 2 ** 32), step - pointers);
    for (let k = 0; k < pointers; ++k) await pointerEvent(page, next);
    sent += step;
    if (sent % 1000 === 0) {
      const [width, height] = sizes[Math.floor(next() * sizes.length)];
      await page.setViewport({width, height, deviceScaleFactor: 1});
      ++resizes;
    }
    if (sent === 100) afterHundred = await memory();
  }
  const seconds = (Date.now() - started) / 1000;
  // Still answering: out of the info panel if the storm left it there, one key moves the first slider.
  if (!(await page.evaluate(() => document.getElementById('Panel5').hidden))) {
    await page.evaluate(() => document.getElementById('Button8').click());
  }
  await page.evaluate(() => document.querySelector('.message-ok')?.click());
  const ok = await page.evaluate(() => {
    const slider = document.getElementById('ScrollBar1');
    const value = Number(slider.getAttribute('aria-valuenow'));
    slider.dispatchEvent(new KeyboardEvent('keydown', {key: value < 1000 ? 'ArrowRight' : 'ArrowLeft', bubbles: true}));
    return Number(slider.getAttribute('aria-valuenow')) !== value;
  });
  const after = await memory();
  console.log(`        storm: ${sent} events (${resizes} resizes) in ${seconds.toFixed(1)} s; module memory ${before.size} bytes, ` +
    `in use ${before.used} at start, ${afterHundred.used} after 100 events, ${after.used} after the storm (size ${after.size})`);
  if (!ok) throw new Error('the page no longer answers a key');
  if (after.size > afterHundred.size) throw new Error(`the module's memory grew from ${afterHundred.size} to ${after.size} bytes`);
  if (after.used > afterHundred.used) throw new Error(`the bytes in use grew from ${afterHundred.used} to ${after.used}`);
}]];
