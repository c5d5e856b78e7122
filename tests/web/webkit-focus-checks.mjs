// The focus ring of focus-checks.mjs in WebKit, through WebDriver: tabbing
// to each control of the program, of the tip open and of the info page
// rings it all round, two pixels at 3 : 1 against its unfocused look.

import {Key} from 'selenium-webdriver';
import {decodePng} from './harness.mjs';
import {focusedBox, noRingStyle, reachable, states, whereTheRingIsMissing} from './focus-checks.mjs';

// WebKit's screenshot may come before a change of style is painted: the
// page first shows two frames.
const shot = async (driver) => {
  await driver.executeAsyncScript('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))');
  return {left: 0, top: 0, ...decodePng(Buffer.from(await driver.takeScreenshot(), 'base64'))};
};

// A viewport of the layout's own size, where the page draws it at one CSS
// pixel per layout pixel, as the other browsers' checks see it, whatever
// size an earlier check left the window at.
async function layoutSizedViewport(driver) {
  const inner = () => driver.executeScript('return [innerWidth, innerHeight]');
  const [width, height] = await inner();
  const rect = await driver.manage().window().getRect();
  await driver.manage().window().setRect({width: rect.width + 1025 - width, height: rect.height + 737 - height});
  await driver.wait(async () => (await inner()).join() === '1025,737', 5000);
}

export const webkitFocusChecks = states.map(([state, clicks]) => [
  `tabbing to each control of ${state} rings it, 2 pixels at 3 : 1`, async (driver) => {
    await layoutSizedViewport(driver);
    for (const id of clicks) await driver.executeScript('document.getElementById(arguments[0]).click()', id);
    await driver.wait(() => driver.executeScript(`return document.getElementById('Panel5').hidden === arguments[0] &&
        document.getElementById('Panel6').hidden === arguments[1]`, clicks.length > 0, !clicks.includes('Button9')), 5000);
    await driver.executeScript('document.head.insertAdjacentHTML("beforeend", arguments[0])', noRingStyle);
    const before = await shot(driver);
    await driver.executeScript('document.getElementById("no-ring").remove()');
    const ids = await driver.executeScript(reachable);
    if (ids.length === 0) throw new Error('no control can take the focus');
    const problems = [];
    for (let k = 0; k < ids.length; ++k) {
      // As in the other browsers: each reached by Tab from the one before.
      const from = ids.length === 1 ? ids[0] : ids[k === 0 ? 1 : k - 1];
      await driver.executeScript(`const control = document.getElementById(arguments[0]);
        (control.querySelector('input') ?? control).focus();`, from);
      const keys = driver.actions();
      if (ids.length === 1) keys.keyDown(Key.SHIFT).keyUp(Key.SHIFT);
      else if (k === 0) keys.keyDown(Key.SHIFT).sendKeys(Key.TAB).keyUp(Key.SHIFT);
      else keys.sendKeys(Key.TAB);
      await keys.perform();
      const box = await driver.executeScript(focusedBox);
      if (box?.id !== ids[k]) {
        problems.push(`${ids[k]} not reached from ${from} (${box?.id})`);
        continue;
      }
      const missing = whereTheRingIsMissing(before, await shot(driver), box, 2);
      if (missing) problems.push(`${box.id}: ${missing}`);
    }
    if (problems.length > 0) throw new Error(`${problems.join('; ')} (of ${ids.join(' ')})`);
  }]);
