// The language of the page's start-failure message, which its script must
// choose without the module, is the one the module would choose: for each
// list of browser languages, the script's choice (glue.js with the start
// texts the build writes) and ChooseCatalogue's for the tags the page hands
// to the module (those Intl accepts) agree.
//
//   node --test-reporter=tap start-language-test.mjs --glue web/glue.js
//        --write-start-texts WRITER --chosen-catalogue CHOSEN

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {parseArgs} from 'node:util';
import vm from 'node:vm';

const {values: options} = parseArgs({
  options: {'glue': {type: 'string'}, 'write-start-texts': {type: 'string'}, 'chosen-catalogue': {type: 'string'}},
});
if (!options.glue || !options['write-start-texts'] || !options['chosen-catalogue']) {
  throw new Error('usage: start-language-test.mjs --glue glue.js --write-start-texts WRITER --chosen-catalogue CHOSEN');
}

const cases = [
  {name: 'no languages', languages: []},
  {name: 'no list at all', languages: undefined},
  {name: 'und', languages: ['und']},
  {name: 'und, then German', languages: ['und', 'de']},
  {name: 'the wildcard', languages: ['*']},
  {name: 'Austrian German', languages: ['de-AT']},
  {name: 'British English', languages: ['en-GB']},
  {name: 'French', languages: ['fr']},
  {name: 'French, then English', languages: ['fr', 'en']},
  {name: 'French, then German', languages: ['fr', 'de']},
  {name: 'a script and a region', languages: ['zh-Hant-TW', 'de']},
  {name: 'malformed tags', languages: ['', 'de-', '-de', 'en--GB', '1234', 'x-foo', 'i-klingon', 'root']},
  {name: 'malformed tags, then French', languages: ['de_DE.UTF-8', 'en@euro', 'fr']},
  {name: 'upper case', languages: ['DE']},
  {name: 'mixed case', languages: ['EN-gb', 'de']},
  {name: 'a three-letter code Intl maps to German', languages: ['deu']},
  {name: 'a C locale', languages: ['C']},
  {name: 'a C locale, then English', languages: ['C', 'en-GB']},
  {name: 'POSIX', languages: ['POSIX']},
  {name: 'posix, then French', languages: ['posix', 'fr']},
];

// The start texts as the build writes them for the page.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'stern-start-texts-'));
const textsFile = path.join(folder, 'start-texts.json');
execFileSync(options['write-start-texts'], [textsFile]);
const startTexts = JSON.parse(fs.readFileSync(textsFile, 'utf8'));
fs.rmSync(folder, {recursive: true});

// The page's script, run as the page runs it before the module: with the
// start texts as a global and an empty Module, whose functions it defines.
const page = vm.createContext({Module: {}, SternStartTexts: startTexts});
vm.runInContext(fs.readFileSync(options.glue, 'utf8'), page, {filename: options.glue});
const scriptChoice = vm.runInContext('sternStartLanguage', page);
const usableLanguages = page.Module.sternUsableLanguages;

// The module's choice for the same lists, each passed as the page passes it.
const handed = cases.map((c) => Array.from(usableLanguages(c.languages)));
for (const tags of handed) assert.ok(!tags.some((tag) => tag.includes(',')), `a usable tag with a comma: ${tags}`);
const moduleChoices = execFileSync(options['chosen-catalogue'], handed.map((tags) => tags.join(',')), {encoding: 'utf8'})
  .split('\n').slice(0, -1);
assert.equal(moduleChoices.length, cases.length);

cases.forEach((c, k) => {
  test(`${c.name}: the script chooses as the module`, () => {
    const choice = scriptChoice(c.languages);
    assert.equal(choice, moduleChoices[k], `for ${JSON.stringify(c.languages)} (handed on as ${JSON.stringify(handed[k])})`);
    assert.ok(Object.hasOwn(startTexts.texts, choice), `no start texts in ${choice}`);
  });
});
