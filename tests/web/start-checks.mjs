// The page's start: the decimal separator from the browser's languages
// (a tag Intl rejects is skipped, with none usable German), and every way
// the start can fail ending in a message in the browser's language, never
// in a blank or half-built page.

// The browser's languages as the page will see them.
const speaking = (language, languages) => ({
  beforeLoad: (page) => page.evaluateOnNewDocument((first, all) => {
    Object.defineProperty(navigator, 'language', {get: () => first, configurable: true});
    Object.defineProperty(navigator, 'languages', {get: () => all, configurable: true});
  }, language, languages),
});

const languageCases = [
  {name: 'German', language: 'de-DE', languages: ['de-DE', 'de'], edit1: '0,591'},
  {name: 'English', language: 'en-US', languages: ['en-US', 'en'], edit1: '0.591'},
  // WebKitGTK under a C locale reports "C", which Intl rejects.
  {name: 'a C locale', language: 'C', languages: ['C'], edit1: '0,591'},
  {name: 'a C locale, then English', language: 'C', languages: ['C', 'en-GB'], edit1: '0.591'},
  {name: 'no languages at all', language: '', languages: [], edit1: '0,591'},
];

const languageChecks = languageCases.map((c) => [`the separator under ${c.name}`, async (page) => {
  const [edit1, valueText, paints] = await page.evaluate(() => [document.getElementById('Edit1').textContent,
    document.getElementById('ScrollBar1').getAttribute('aria-valuetext'), window.sternPaints]);
  if (edit1 !== c.edit1) throw new Error(`Edit1 shows ${JSON.stringify(edit1)}, expected ${c.edit1}`);
  if (valueText !== c.edit1) throw new Error(`ScrollBar1's aria-valuetext is ${JSON.stringify(valueText)}`);
  if (paints !== 1) throw new Error(`${paints} scenes painted at start`);
}, undefined, speaking(c.language, c.languages)]);

// Each failure the test page can force (window.sternTestStartFault), and
// what the message must say.
const failureCases = [
  {fault: 'noWebAssembly', says: 'WebAssembly'},
  {fault: 'compile', says: 'nicht übersetzen'},
  {fault: 'instantiate', says: 'nicht laden'},
  {fault: 'start', says: 'Beim Start'},
];

const failureChecks = failureCases.map((c) => [`a start that fails (${c.fault}) says why`, async (page) => {
  await page.waitForSelector('#StartFailure', {timeout: 10000});
  const shown = await page.evaluate(() => ({
    heading: document.querySelector('#StartFailure h1').textContent,
    text: document.getElementById('StartFailure').innerText,
    left: [...document.body.children].map((e) => e.id || e.tagName),
    visible: document.getElementById('StartFailure').checkVisibility(),
  }));
  if (shown.heading !== 'Stern S2 kann in diesem Browser nicht starten.') throw new Error(`heading ${shown.heading}`);
  if (!shown.text.includes(c.says)) throw new Error(`the message does not say "${c.says}": ${shown.text}`);
  if (!shown.visible) throw new Error('the message is not visible');
  // Nothing of the program is left half built.
  if (JSON.stringify(shown.left) !== '["StartFailure"]') throw new Error(`the page still holds ${shown.left}`);
}, undefined, {
  started: false,
  beforeLoad: (page) => page.evaluateOnNewDocument((fault) => { window.sternTestStartFault = fault; }, c.fault),
}]);

// The same message in the browser's language, which the page chooses as the
// module would, before the module runs: English also where no language the
// browser names has texts, German where it names none.
const failureLanguageCases = [
  {name: 'an English browser', language: 'en-US', languages: ['en-US', 'en'], lang: 'en',
    heading: 'Stern S2 cannot start in this browser.', says: 'could not compile'},
  {name: 'a French browser', language: 'fr-FR', languages: ['fr-FR', 'fr'], lang: 'en',
    heading: 'Stern S2 cannot start in this browser.', says: 'could not compile'},
  {name: 'a browser under a C locale', language: 'C', languages: ['C', 'POSIX'], lang: 'de',
    heading: 'Stern S2 kann in diesem Browser nicht starten.', says: 'nicht übersetzen'},
];

const failureInLanguages = failureLanguageCases.map((c) => [`a start that fails says why in ${c.name}`, async (page) => {
  await page.waitForSelector('#StartFailure', {timeout: 10000});
  const shown = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    heading: document.querySelector('#StartFailure h1').textContent,
    text: document.getElementById('StartFailure').innerText,
  }));
  if (shown.lang !== c.lang) throw new Error(`<html lang> is ${shown.lang}`);
  if (shown.heading !== c.heading) throw new Error(`heading ${shown.heading}`);
  if (!shown.text.includes(c.says)) throw new Error(`the message is not the one in ${c.lang}: ${shown.text}`);
}, undefined, {
  started: false,
  beforeLoad: async (page) => {
    await speaking(c.language, c.languages).beforeLoad(page);
    await page.evaluateOnNewDocument(() => { window.sternTestStartFault = 'compile'; });
  },
}]);

export const startChecks = [...languageChecks, ...failureChecks, ...failureInLanguages];
