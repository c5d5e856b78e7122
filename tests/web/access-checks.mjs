// The page for screen-reader and keyboard users: the sliders' values as
// their boxes show them, the readout announced once the sliders rest, the
// tab order from the document order, the landmark and the named groups;
// and axe-core's audit (WCAG 2.0 to 2.2, A and AA, and its best practices)
// in the five states of the page.

import fs from 'node:fs';
import {createRequire} from 'node:module';

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const leaveInfo = async (page) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
};

function expectEqual(actual, expected, what) {
  if (JSON.stringify(actual) !== JSON.stringify(expected)) throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

const readerChecks = [
  ['screen readers hear the value boxes\' texts as the sliders\' values', async (page) => {
    const texts = () => page.evaluate(() => [1, 2, 3, 4, 5].map((k) => [
      document.getElementById('ScrollBar' + k).getAttribute('aria-valuetext'), document.getElementById('Edit' + k).textContent]));
    for (const [valueText, box] of await texts()) expectEqual(valueText, box, 'aria-valuetext against the value box');
    expectEqual(await page.$eval('#ScrollBar1', (e) => e.getAttribute('aria-valuetext')), '0,591', 'ScrollBar1 at start');
    await leaveInfo(page);
    await page.keyboard.press('PageUp');
    expectEqual(await page.$eval('#ScrollBar1', (e) => e.getAttribute('aria-valuetext')), '0,601', 'ScrollBar1 after Page Up');
  }],
  ['the readout is announced politely once the sliders rest, not at every step', async (page) => {
    await leaveInfo(page);
    await page.click('#CheckBox2 input');
    // Said once when the switch shows it (announce-checks.mjs), then not
    // again at each step.
    await page.waitForFunction(() => document.getElementById('ReadoutAnnouncement').textContent !== '', {timeout: 3000});
    const shown = await page.$eval('#ReadoutAnnouncement', (e) => e.textContent);
    await page.focus('#ScrollBar4');
    const said = () => page.$eval('#ReadoutAnnouncement', (e) => [e.getAttribute('role'), e.getAttribute('aria-live'), e.textContent]);
    for (let k = 0; k < 5; ++k) await page.keyboard.press('PageUp');
    expectEqual(await said(), ['status', 'polite', shown], 'while the slider moves');
    await page.waitForFunction((s) => document.getElementById('ReadoutAnnouncement').textContent !== s, {timeout: 3000}, shown);
    const readout = await page.$eval('#Label11', (e) => e.textContent);
    const [, , text] = await said();
    const lines = readout.split('\n');
    expectEqual(text, `${lines[0]} ${lines[1]}. ${lines[2]} ${lines[3]}.`, 'the announcement');
    // With the readout hidden there is nothing to announce.
    await page.click('#CheckBox2 input');
    await page.focus('#ScrollBar4');
    await page.keyboard.press('ArrowRight');
    await new Promise((resolve) => setTimeout(resolve, 1200));
    expectEqual((await said())[2], text, 'the announcement with the readout hidden');
  }],
  ['the document order is the tab order, with the program as main landmark and its panels as named groups', async (page) => {
    const found = await page.evaluate(() => ({
      positive: [...document.querySelectorAll('[tabindex]')].filter((e) => e.tabIndex > 0).map((e) => e.id),
      main: [...document.querySelectorAll('main, [role=main]')].filter((e) => e.checkVisibility()).map((e) => e.id),
      // The first view's; the time view has checks of its own.
      groups: [...document.querySelectorAll('[role=group]')].filter((e) => !e.closest('#TimeView'))
        .map((e) => [e.id, e.getAttribute('aria-label')]),
      heading: document.querySelector('h1')?.textContent,
      order: [...document.querySelectorAll('#Form1 [tabindex="0"], #Form1 button, #Form1 input')]
        .filter((e) => !e.closest('#TimeView')).map((e) => e.id || e.closest('.control').id),
    }));
    expectEqual(found.positive, [], 'positive tab indices');
    expectEqual(found.main, ['Form1'], 'main landmarks');
    expectEqual(found.heading, 'Stern S2', 'the page\'s heading');
    expectEqual(found.groups, [['Panel3', 'Zeichnung'], ['Panel1', 'Eigenschaften der Ellipse'], ['Panel4', 'Bahnebene'],
      ['Panel2', 'Anzeige und Programm'], ['Panel6', 'Tipp'], ['Panel5', 'Info']], 'groups');
    expectEqual(found.order, ['ScrollBar1', 'Edit1', 'ScrollBar3', 'Edit3', 'Button4', 'ScrollBar2', 'Edit2', 'ScrollBar4',
      'Edit4', 'Button5', 'ScrollBar5', 'Edit5', 'Button7', 'TimeViewButton', 'CheckBox1', 'CheckBox2', 'Button9', 'Button2',
      'Button3', 'Button1', 'Button8'], 'document order');
  }],
];

// The page's states for the audit, each reached from the start.
const auditStates = [
  {name: 'the info page', reach: async () => {}},
  {name: 'the program with both switches on', reach: async (page) => {
    await leaveInfo(page);
    await page.click('#CheckBox2 input');
  }},
  {name: 'the tip open', reach: async (page) => {
    await leaveInfo(page);
    await page.click('#Button9');
  }},
  {name: 'the error box', reach: async (page) => {
    await leaveInfo(page);
    await page.evaluate(() => Module.sternTestWidenSlider('ScrollBar1', 0, 5000));
    await page.focus('#ScrollBar1');
    await page.keyboard.press('End');
    await page.waitForSelector('.message-box');
  }},
  {name: 'the end page', reach: async (page) => {
    await leaveInfo(page);
    await page.click('#Button3');
    await page.waitForSelector('#EndPage');
  }},
];

// axe-core measures a target by its element's own box. The small controls
// of the fixed layout are reached through an invisible hit area around
// that box (a pseudo-element, which axe does not see), which the device
// checks measure; a target-size finding is accepted for exactly those
// controls whose hit area is at least 24 x 24 and reaches them at every
// corner, and for no other.
const hitAreaOf = (page, selector) => page.$eval(selector, (e) => {
  if (!e.classList.contains('hit-area')) return null;
  const box = e.getBoundingClientRect();
  const reach = (name) => parseFloat(getComputedStyle(e).getPropertyValue(name));
  const area = {left: box.left - reach('--hit-left'), top: box.top - reach('--hit-top'),
    right: box.right + reach('--hit-right'), bottom: box.bottom + reach('--hit-bottom')};
  const corners = [[area.left, area.top], [area.right - 1, area.top], [area.left, area.bottom - 1], [area.right - 1, area.bottom - 1]];
  const reached = corners.every(([x, y]) => document.elementFromPoint(x, y)?.closest('.control') === e);
  return reached ? [area.right - area.left, area.bottom - area.top] : null;
});

// What axe-core finds on the page as it is now, each as "rule (impact):
// targets", but the target sizes that a hit area makes good.
export async function auditProblems(page) {
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice']},
    });
    return result.violations.map((v) => ({id: v.id, impact: v.impact, targets: v.nodes.map((n) => n.target.join(' '))}));
  });
  const failures = [];
  for (const v of violations) {
    const targets = [];
    for (const target of v.targets) {
      const area = v.id === 'target-size' ? await hitAreaOf(page, target) : null;
      if (!area || area[0] < 24 || area[1] < 24) targets.push(target);
    }
    if (targets.length > 0) failures.push(`${v.id} (${v.impact}): ${targets.slice(0, 4).join(', ')}`);
  }
  return failures;
}

const auditChecks = auditStates.map((state) => [`axe-core finds no violation on ${state.name}`, async (page) => {
  await state.reach(page);
  const failures = await auditProblems(page);
  if (failures.length > 0) throw new Error(failures.join('; '));
  // The audit reads the document, which is the same in every engine: one
  // browser is enough, and keeps the run short.
}, undefined, {browsers: ['chromium']}]);

export const accessChecks = [...readerChecks, ...auditChecks];
