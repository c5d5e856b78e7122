// What the page tells a screen reader without the focus moving, through its
// polite live regions: the readout when a switch makes it appear, and the
// text of the info page and the tip when they are shown; the pictures of
// text named by their text; the pieces of the sliders' captions hidden.

function expectEqual(actual, expected, what) {
  if (JSON.stringify(actual) !== JSON.stringify(expected)) throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

const said = (page, region = 'ReadoutAnnouncement') => page.$eval('#' + region, (e) => e.textContent);
const saidSoon = (page, start, region = 'ReadoutAnnouncement') => page.waitForFunction(
  (s, r) => document.getElementById(r).textContent.startsWith(s), {timeout: 3000}, start, region);
const leaveInfo = async (page) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
};

export const announceChecks = [
  ['switching "S2-Ellipse" on announces the readout at once, and again after it was hidden', async (page) => {
    await leaveInfo(page);
    await page.click('#CheckBox2 input');
    await saidSoon(page, 'Abweichung von den Messungen:');
    const readout = (await page.$eval('#Label11', (e) => e.textContent)).split('\n');
    expectEqual(await said(page), `${readout[0]} ${readout[1]}. ${readout[2]} ${readout[3]}.`, 'after "S2-Ellipse" on');
    await page.click('#CheckBox2 input');
    await page.click('#CheckBox2 input');
    await saidSoon(page, 'Abweichung von den Messungen:');
  }],
  ['"Info" and "Tipp" announce the text of their pictures, which are named by it', async (page) => {
    const label = (id) => page.$eval(id, (e) => [e.getAttribute('aria-label'),
      document.getElementById(e.getAttribute('aria-describedby')).textContent]);
    const [infoName, infoDescription] = await label('#Image3');
    expectEqual(infoName, infoDescription, 'the info picture\'s name');
    await leaveInfo(page);
    await page.waitForFunction(() => document.getElementById('PanelAnnouncement').textContent === '');
    await page.click('#Button9');
    await saidSoon(page, 'Wähle die folgenden Parameterwerte:', 'PanelAnnouncement');
    expectEqual((await said(page, 'PanelAnnouncement')).includes('0,884'), true, 'the tip\'s values');
    const [tipName] = await label('#Image4');
    expectEqual(tipName, await said(page, 'PanelAnnouncement'), 'the tip picture\'s name');
    await page.click('#Button1');
    await page.click('#Button2');
    await saidSoon(page, 'Anpassung der S2-Ellipse.', 'PanelAnnouncement');
    expectEqual(await said(page, 'PanelAnnouncement'), infoName, 'after "Info"');
  }],
  ['the pieces of the sliders\' captions are hidden from screen readers, the headings are not', async (page) => {
    const hidden = await page.evaluate(() => [...document.querySelectorAll('[aria-hidden=true]')]
      .map((e) => e.id).filter((id) => id.startsWith('Label')).sort());
    expectEqual(hidden, ['Label1', 'Label2', 'Label3', 'Label4', 'Label5', 'Label7', 'Label8', 'Label9'], 'hidden labels');
  }],
];
