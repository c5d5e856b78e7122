// The tip gives the values to set and the readout shows how close they come:
// with the tip open, the readout's lines are in view, each of their pixels
// as without the tip, and no other element lies over them.

const readoutCheck = ['with the tip open the readout stays in view, uncovered', async (page) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
  await page.click('#CheckBox2 input');
  await page.waitForFunction(() => document.getElementById('Label11').checkVisibility());
  const lines = await page.$eval('#Label11 > span', (e) => {
    const [first, ...rest] = [...e.getClientRects()];
    const box = rest.reduce((b, r) => ({left: Math.min(b.left, r.left), top: Math.min(b.top, r.top),
      right: Math.max(b.right, r.right), bottom: Math.max(b.bottom, r.bottom)}), first.toJSON());
    return {x: Math.floor(box.left), y: Math.floor(box.top), width: Math.ceil(box.right - box.left) + 1, height: Math.ceil(box.bottom - box.top) + 1};
  });
  const before = await page.screenshot({clip: lines, captureBeyondViewport: false});
  await page.click('#Button9');
  await page.waitForFunction(() => !document.getElementById('Panel6').hidden);
  const covered = await page.evaluate(({x, y, width, height}) => {
    const readout = document.getElementById('Label11');
    const found = [];
    for (let py = y + 1; py < y + height - 1; py += 3) {
      for (let px = x + 1; px < x + width - 1; px += 7) {
        const top = document.elementFromPoint(px, py);
        if (top !== readout && !readout.contains(top) && !top.contains(readout)) found.push(`${top.id || top.tagName} at (${px}, ${py})`);
      }
    }
    return found;
  }, lines);
  if (covered.length > 0) throw new Error(`the readout lies under ${covered.slice(0, 3).join(', ')}`);
  if (await page.$eval('#Label11', (e) => e.closest('[inert], .disabled') !== null)) throw new Error('the readout is disabled');
  const after = await page.screenshot({clip: lines, captureBeyondViewport: false});
  if (!before.equals(after)) throw new Error('the readout looks different with the tip open');
}];

export const tipReadoutChecks = [readoutCheck];
