#!/usr/bin/python3
"""Runs Orca, starts Stern S2 in its desktop window or its page in a
browser, walks through it with the keyboard as a blind student does and
checks what Orca says at each step. Exit status 1 names each step whose
words were not heard; the whole transcript is printed either way."""

import argparse
import os
import re
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import Session, missing_packages  # noqa: E402
from walk import WALK, InOrder, Said, Text  # noqa: E402

BROWSERS = {"chromium": ("/usr/bin/chromium", "chromium-l10n"),
            "firefox": ("/usr/bin/firefox-esr", "firefox-esr-l10n-de")}


def read_catalogue(path):
    """msgid to msgstr of a gettext catalogue, for the texts of one line."""
    entries, key, current = {}, None, None
    with open(path, encoding="utf-8") as po:
        for line in po:
            line = line.strip()
            match = re.match(r'^(msgid|msgstr) "(.*)"$', line)
            if match:
                current = match.group(1)
                value = bytes(match.group(2), "utf-8").decode("unicode_escape").encode(
                    "latin-1").decode("utf-8")
                if current == "msgid":
                    key = value
                else:
                    entries[key] = value
            elif line.startswith('"') and current == "msgstr" and key is not None:
                entries[key] += bytes(line[1:-1], "utf-8").decode("unicode_escape").encode(
                    "latin-1").decode("utf-8")
    return entries


def words(text):
    """The words of a text, without the punctuation around them; a comma
    or point between digits belongs to the number."""
    text = re.sub(r"(?<!\d)[.,]|[.,](?!\d)", " ", text)
    text = re.sub(r"[()\[\]:;!?\"'„“°=]", " ", text)
    return text.lower().split()


def find(heard, phrase, start=0):
    """Where the words of the phrase end in what was heard, from `start`;
    None if they were not heard."""
    sequence = words(phrase)
    for k in range(start, len(heard) - len(sequence) + 1):
        if heard[k:k + len(sequence)] == sequence:
            return k + len(sequence)
    return None


def contains(heard, phrase):
    return find(heard, phrase) is not None


def missing_phrases(heard, phrases, in_order):
    """The phrases not heard; in order, each must follow the one before."""
    if not in_order:
        return [p for p in phrases if not contains(heard, p)]
    missed, position = [], 0
    for phrase in phrases:
        end = find(heard, phrase, position)
        if end is None:
            missed.append(phrase if not missed else phrase + " (after the words before it)")
        else:
            position = end
    return missed


def expected_phrases(step, catalogue, items=None):
    """What the step must say, in the walk's language; '%1' formats contribute
    their fixed words."""
    phrases = []
    for item in step.expected if items is None else items:
        if isinstance(item, Text):
            text = catalogue.get(item.source, item.source) if catalogue else item.source
            phrases.extend(part for part in text.split("%1") if words(part))
        elif isinstance(item, Said) and not catalogue:
            phrases.append(item.words)
    return phrases


def start_browser(session, browser, page, language):
    profile = tempfile.mkdtemp(prefix="profile-", dir=session.home)
    url = "file://" + os.path.abspath(page)
    if browser == "chromium":
        argv = [BROWSERS[browser][0], "--force-renderer-accessibility", "--no-sandbox",
                "--no-first-run", "--no-default-browser-check", "--disable-gpu",
                "--disable-features=Translate", "--password-store=basic",
                "--user-data-dir=" + profile, "--lang=" + language, "--start-maximized", url]
    else:
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in [("intl.locale.requested", f'"{language}"'),
                                ("intl.accept_languages", f'"{language}"'),
                                ("browser.shell.checkDefaultBrowser", "false"),
                                ("browser.startup.homepage_override.mstone", '"ignore"'),
                                ("startup.homepage_welcome_url", '""'),
                                ("browser.aboutwelcome.enabled", "false"),
                                ("datareporting.policy.dataSubmissionEnabled", "false"),
                                ("toolkit.telemetry.reportingpolicy.firstRun", "false"),
                                ("browser.tabs.warnOnClose", "false"),
                                ("browser.startup.page", "0"),
                                ("datareporting.policy.firstRunURL", '""'),
                                ("datareporting.policy.dataSubmissionPolicyBypassNotification",
                                 "true"),
                                ("trailhead.firstrun.didSeeAboutWelcome", "true"),
                                ("browser.startup.homepage", '"about:blank"'),
                                ("browser.startup.firstrunSkipsHomepage", "true"),
                                ("browser.newtab.preload", "false"),
                                ("browser.newtabpage.enabled", "false"),
                                ("accessibility.force_disabled", "0")]:
                prefs.write(f"user_pref(\"{name}\", {value});\n")
        argv = [BROWSERS[browser][0], "--no-remote", "--profile", profile, url]
    return session.start_program(browser, argv, {"MOZ_ENABLE_WAYLAND": "0"})


# The walk ends itself before CTest's limit, so that it still stops what it
# started; so does CTest's own stop (SIGTERM).
LONGEST_WALK = 330


def stop_walk(signum, frame):
    raise SystemExit(f"the walk was stopped ({signal.Signals(signum).name})")


def main():
    signal.signal(signal.SIGTERM, stop_walk)
    signal.signal(signal.SIGALRM, stop_walk)
    signal.alarm(LONGEST_WALK)
    parser = argparse.ArgumentParser()
    parser.add_argument("--edition", choices=["desktop", "chromium", "firefox"], required=True)
    parser.add_argument("--program", help="the desktop program")
    parser.add_argument("--page", help="the web page")
    parser.add_argument("--language", choices=["de", "en"], default="de")
    parser.add_argument("--catalogue", help="the catalogue of the language, if not German")
    parser.add_argument("--locales", help="LOCPATH with the C library's German locale")
    parser.add_argument("--log", help="where to keep Orca's debug log")
    args = parser.parse_args()

    missing = missing_packages()
    if args.edition != "desktop" and not os.access(BROWSERS[args.edition][0], os.X_OK):
        missing.append(args.edition)
    if missing:
        print("The screen-reader test needs the Debian packages " + " ".join(missing) +
              " (tools/install-dependencies installs them).", file=sys.stderr)
        return 2
    catalogue = read_catalogue(args.catalogue) if args.language != "de" else None
    edition = "desktop" if args.edition == "desktop" else "page"

    failures = []
    with Session(args.language, args.locales) as session:
        try:
            if edition == "desktop":
                program = session.start_program("stern-s2", [args.program])
            else:
                program = start_browser(session, args.edition, args.page, args.language)
            for step in WALK:
                if step.only and step.only != edition:
                    continue
                phrases = expected_phrases(step, catalogue)

                def missing(heard):
                    return missing_phrases(words(" ".join(heard)), phrases,
                                           isinstance(step.expected, InOrder))

                again = session.keys(*step.keys)
                if again:
                    print(f"AGAIN  {step.what}: Orca said nothing at all after "
                          + ", ".join(again) + ", which was pressed once more")
                session.settle(quiet=step.quiet, longest=45.0 if not step.keys else 8.0,
                               done=lambda heard: not missing(heard))
                heard = session.heard()
                missed = missing(heard)
                said = words(" ".join(heard))
                wrong = [p for p in expected_phrases(step, catalogue, step.absent)
                         if contains(said, p)]
                print(f"{'MISSED' if missed or wrong else 'ok    '} {step.what}: "
                      + " | ".join(heard))
                if missed:
                    failures.append(f"{step.what}: did not hear " + "; ".join(missed))
                if wrong:
                    failures.append(f"{step.what}: heard " + "; ".join(wrong))
            if edition == "desktop":
                try:
                    program.wait(timeout=10)
                except Exception:
                    failures.append("Ende: the program did not end")
        finally:
            if args.log:
                shutil.copyfile(session.log_path, args.log)
    for failure in failures:
        print("FAILED " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
