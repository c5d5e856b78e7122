// The page users get (build-web/stern-s2.html) is a link of its own, apart
// from the test page the other checks open: a stale object in it once kept
// the time view's opener hidden there while the test page showed it. So
// both are opened side by side and must show the same controls, texts and
// drawing, in the first view after "zum Programm" and in the time view.

import {openPage} from './harness.mjs';

// Every control as a user meets it: shown or not, where, what it says and
// what a screen reader is told; and the drawings' pixels.
function controls() {
  const seen = [...document.querySelectorAll('#Form1 .control')].map((e) => {
    const r = e.getBoundingClientRect();
    return [e.id, e.checkVisibility(), [r.left, r.top, r.width, r.height].map(Math.round).join(' '), e.textContent,
      e.getAttribute('aria-label'), e.getAttribute('aria-valuetext'), e.tabIndex, e.classList.contains('disabled')];
  });
  const drawn = [...document.querySelectorAll('#Form1 canvas')].filter((c) => c.checkVisibility()).map((c) => {
    const bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let sum = 0;
    for (let k = 0; k < bytes.length; ++k) sum = (sum * 31 + bytes[k]) >>> 0;
    return [c.id, sum];
  });
  return {seen, drawn};
}

// In front, as a page waits for its frames there only.
async function views(page) {
  await page.bringToFront();
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
  const opener = await page.evaluate(() => document.getElementById('TimeViewButton').checkVisibility());
  const first = await page.evaluate(controls);
  if (!opener) return {opener};
  await page.click('#TimeViewButton');
  await page.waitForFunction(() => document.getElementById('TimeView').checkVisibility());
  return {opener, first, time: await page.evaluate(controls)};
}

function firstDifference(shipped, tested) {
  for (let k = 0; k < Math.max(shipped.length, tested.length); ++k) {
    if (JSON.stringify(shipped[k]) !== JSON.stringify(tested[k])) {
      return `${JSON.stringify(shipped[k])} where the test page has ${JSON.stringify(tested[k])}`;
    }
  }
  return null;
}

export const shippedPageChecks = (shippedPath, browserName) => [[
  'the page users get shows what the test page shows, the time view\'s opener too', async (page) => {
    const session = await openPage(page.browser(), shippedPath, browserName, page.viewport());
    try {
      const shipped = await views(session.page);
      const tested = await views(page);
      if (!tested.opener) throw new Error('the test page hides the time view\'s opener');
      if (!shipped.opener) throw new Error(`${shippedPath} hides the time view's opener`);
      for (const view of ['first', 'time']) {
        for (const part of ['seen', 'drawn']) {
          const difference = firstDifference(shipped[view][part], tested[view][part]);
          if (difference) throw new Error(`${shippedPath}, ${view} view: ${difference}`);
        }
      }
      session.finish();
    } finally {
      await session.page.close();
    }
  }]];
