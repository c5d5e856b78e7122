// Saves a PNG of the web page in headless Chromium after "zum Programm", at
// one layout pixel per device pixel, to set beside the desktop's screenshot.
//
//   node screenshot.mjs PAGE.html OUTPUT.png [WIDTH HEIGHT [DEVICE-PIXEL-RATIO [mobile]]]
//
// With "mobile", as a phone or tablet's browser shows it (touch, the
// page's own mobile viewport).

import path from 'node:path';
import {launchBrowser, openPage} from './harness.mjs';

const [page, output, width = 1025, height = 737, ratio = 1, kind = ''] = process.argv.slice(2);
const mobile = kind === 'mobile';
const browser = await launchBrowser('chromium');
try {
  const session = await openPage(browser, path.resolve(page), 'chromium',
      {width: Number(width), height: Number(height), deviceScaleFactor: Number(ratio), isMobile: mobile, hasTouch: mobile});
  if (mobile) {
    const box = await (await session.page.$('#Button8')).boundingBox();
    await session.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  } else {
    await session.page.click('#Button8');
  }
  await session.page.waitForFunction(() => document.getElementById('Panel5').hidden);
  await session.page.screenshot({path: output});
  session.finish();
} finally {
  await browser.close();
}
console.log(`Saved ${output}`);
