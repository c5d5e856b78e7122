// The hint to turn a phone held upright belongs to the program: "Ende" takes
// it away with the program, and turning the phone after the end does not
// bring it back.

const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

const tap = async (page, selector) => {
  const box = await (await page.$(selector)).boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
};

export const turnHintChecks = [['on a phone held upright the hint to turn it goes with the program', async (page) => {
  const hint = () => page.evaluate(() => document.getElementById('TurnHint')?.checkVisibility() ?? false);
  if (!(await hint())) throw new Error('no hint to turn the phone at the start');
  await tap(page, '#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
  await tap(page, '#Button3');
  await page.waitForFunction(() => document.getElementById('EndPage') !== null);
  if (await hint()) throw new Error('the hint stays on the end page');
  await page.setViewport({...phone, width: 391});
  if (await hint()) throw new Error('the hint comes back on the end page');
}, phone, {browsers: ['chromium']}]];
