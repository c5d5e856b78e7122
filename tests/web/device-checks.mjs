// The page on tablets and phones (Chromium's mobile emulation: touch, a
// mobile viewport, dense screens) and the hit areas a finger needs: after
// "zum Programm" and in the time view every visible control lies inside the
// screen and a tap on it reaches it; the hint to turn the device where it
// helps; a touch just beside a small control still reaches it.

const mobile = (width, height, deviceScaleFactor) => ({width, height, deviceScaleFactor, isMobile: true, hasTouch: true});

const deviceCases = [
  {name: 'a tablet held landscape', viewport: mobile(1024, 768, 2), hint: false},
  {name: 'a tablet held portrait', viewport: mobile(768, 1024, 2), hint: false},
  {name: 'a large tablet held portrait', viewport: mobile(1024, 1366, 2), hint: false},
  {name: 'a phone held portrait', viewport: mobile(390, 844, 3), hint: true},
  {name: 'a phone held landscape', viewport: mobile(844, 390, 3), hint: false},
  {name: 'a small phone held portrait', viewport: mobile(360, 640, 2), hint: false},
];

// Every shown control's box, the screen the user sees, and whether the page scrolls.
const measure = (page) => page.evaluate(() => {
  const screen = {width: window.visualViewport.width, height: window.visualViewport.height};
  const boxes = [...document.querySelectorAll('#Form1 .control')].filter((e) => e.checkVisibility() && !e.closest('[inert]'))
    .map((e) => ({id: e.id, ...e.getBoundingClientRect().toJSON()}));
  const root = document.scrollingElement;
  return {screen, boxes, scrolls: root.scrollWidth > root.clientWidth || root.scrollHeight > root.clientHeight};
});

// Taps each control at its centre and records what the tap's pointerdown
// and click reached; both are stopped before the page's handlers, so the
// taps change nothing.
async function tapEach(page, ids) {
  await page.evaluate(() => {
    window.sternTapped = [];
    const record = (event) => {
      const control = event.target.closest('.control');
      window.sternTapped.push(`${event.type} ${control ? control.id : event.target.tagName}`);
      event.stopPropagation();
      event.preventDefault();
    };
    window.addEventListener('pointerdown', record, true);
    window.addEventListener('click', record, true);
    window.sternStopRecording = () => {
      window.removeEventListener('pointerdown', record, true);
      window.removeEventListener('click', record, true);
    };
  });
  const missed = [];
  for (const id of ids) {
    const box = await (await page.$('#' + id)).boundingBox();
    const before = await page.evaluate(() => window.sternTapped.length);
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    const got = await page.evaluate((from) => window.sternTapped.slice(from), before);
    if (!got.includes(`pointerdown ${id}`) || !got.includes(`click ${id}`)) missed.push(`${id} (${got.join(', ')})`);
  }
  await page.evaluate(() => window.sternStopRecording());
  return missed;
}

// Every shown control of the view inside the screen, the layout filling it
// and each control reached by a tap.
async function checkView(page) {
  const {screen, boxes, scrolls} = await measure(page);
  if (scrolls) throw new Error('the page scrolls');
  const outside = boxes.filter((b) => b.left < -0.01 || b.top < -0.01 || b.right > screen.width + 0.01 || b.bottom > screen.height + 0.01);
  if (outside.length > 0) throw new Error(`outside the ${screen.width} x ${screen.height} screen: ${outside.map((b) => b.id).join(', ')}`);
  const form = await page.$eval('#Form1', (e) => e.getBoundingClientRect().toJSON());
  const filled = Math.max(form.width / screen.width, form.height / screen.height);
  if (filled < 0.99) throw new Error(`the layout fills only ${filled} of the screen`);
  const targets = await page.$$eval('#Form1 [tabindex="0"], #Form1 button, #Form1 label.checkbox', (all) =>
    all.filter((e) => e.checkVisibility() && !e.closest('[inert]')).map((e) => e.closest('.control').id));
  const missed = await tapEach(page, [...new Set(targets)]);
  if (missed.length > 0) throw new Error(`taps missed: ${missed.join('; ')}`);
}

const deviceChecks = deviceCases.map((c) => [`on ${c.name}: fitted, every control of both views inside the screen and reached by a tap`, async (page) => {
  const start = await measure(page);
  const hint = await page.evaluate(() => document.getElementById('TurnHint')?.checkVisibility() ?? false);
  if (hint !== c.hint) throw new Error(`the hint to turn the device is ${hint ? 'shown' : 'not shown'}`);
  const zum = start.boxes.find((b) => b.id === 'Button8');
  if (!zum) throw new Error('"zum Programm" is not shown');
  await page.touchscreen.tap(zum.x + zum.width / 2, zum.y + zum.height / 2);
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
  if (c.hint) {
    // Closing the hint leaves the program as it is.
    await page.click('#TurnHint button');
    if (await page.evaluate(() => document.getElementById('TurnHint').checkVisibility())) throw new Error('the hint stays');
  }
  await checkView(page);
  // The time view, fitted by the same rule.
  await page.evaluate(() => document.getElementById('TimeViewButton').click());
  await page.waitForFunction(() => document.getElementById('TimeView').checkVisibility());
  await checkView(page);
}, c.viewport, {browsers: ['chromium']}]);

// Each control of `selector` that is shown and usable, its own box or its
// invisible hit area: smaller than 24 x 24 pixels, or a corner pixel of the
// hit area (the centre of a control without one, whose corners may be
// rounded) that reaches another control.
export const hitAreaProblems = (page, selector = '.hit-area') => page.evaluate((targets) => {
  const found = [];
  for (const e of document.querySelectorAll(targets)) {
    if (!e.checkVisibility() || e.closest('[inert]')) continue;
    const box = e.getBoundingClientRect();
    const reach = (name) => (e.classList.contains('hit-area') ? parseFloat(getComputedStyle(e).getPropertyValue(name)) : 0);
    const area = {left: box.left - reach('--hit-left'), top: box.top - reach('--hit-top'),
      right: box.right + reach('--hit-right'), bottom: box.bottom + reach('--hit-bottom')};
    if (area.right - area.left < 24 || area.bottom - area.top < 24) found.push(`${e.id} only ${area.right - area.left} x ${area.bottom - area.top}`);
    // The corner pixels; whole pixels, as browsers round a hit test's point.
    const points = e.classList.contains('hit-area')
      ? [[area.left, area.top], [area.right - 1, area.top], [area.left, area.bottom - 1], [area.right - 1, area.bottom - 1]]
      : [[(area.left + area.right) / 2, (area.top + area.bottom) / 2]];
    for (const [x, y] of points) {
      const hit = document.elementFromPoint(x, y);
      if (!hit || hit.closest('.control') !== e) found.push(`${e.id} at (${x}, ${y}) reaches ${hit?.closest('.control')?.id ?? hit?.tagName}`);
    }
  }
  return found;
}, selector);

// Each corner pixel of every small control's hit area
// reaches the control, at the layout's own size.
const hitAreaCheck = ['small controls are reached within their invisible hit areas of 24 x 24 pixels', async (page) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
  const problems = await hitAreaProblems(page);
  if (problems.length > 0) throw new Error(problems.join('; '));
  // A finger that lands five pixels above the inclination slider's right arrow still steps it.
  const box = await (await page.$('#ScrollBar4')).boundingBox();
  await page.touchscreen.tap(box.x + box.width - 4, box.y - 5);
  const position = await page.$eval('#ScrollBar4', (e) => e.getAttribute('aria-valuenow'));
  if (position !== '551') throw new Error(`ScrollBar4 at ${position} after a tap above its arrow`);
}, {width: 1025, height: 737}];

const exported = [...deviceChecks, hitAreaCheck];
export {exported as deviceChecks};
