"""A private desktop with a listening screen reader: its own X display, a
window manager, a D-Bus session bus with the accessibility bus, speech
output to nowhere, and Orca writing every utterance to a log that is read
while it runs. Every process started here is stopped by its id."""

import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

# Orca opens its debug file with a buffer it never flushes: started through
# these lines, the file is opened line-buffered, so that each utterance can
# be read as soon as it is spoken.
ORCA_STARTER = """
import builtins, runpy, sys
debug_file = sys.argv[1]
plain_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file and "w" in mode:
        return plain_open(file, mode, 1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["orca", "--debug", "--debug-file", debug_file] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "{language}"
DefaultRate 100
SymbolsPreproc "char"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
"""

# Orca's own settings, beside its defaults. It reads a page from its top
# when the page has loaded, and a key pressed while it reads stops it there
# and moves the browser's focus to where it stopped, away from the control
# the page has focused: whether the first key reaches that control would
# depend on how far Orca had read. Without that reading Orca says the
# focused control, as it does on every later step.
ORCA_SETTINGS = {
    "general": {"sayAllOnLoad": False},
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                             "keybindings": {}}},
    "pronunciations": {},
    "keybindings": {},
}

NEEDED = {
    "Xvfb": "xvfb",
    "openbox": "openbox",
    "dbus-daemon": "dbus",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
    "speech-dispatcher": "speech-dispatcher",
    "/usr/lib/speech-dispatcher-modules/sd_espeak-ng": "speech-dispatcher-espeak-ng",
    "/usr/bin/orca": "orca",
    "xdotool": "xdotool",
}


def missing_packages():
    """The Debian packages whose programs this session cannot find."""
    missing = []
    for program, package in NEEDED.items():
        found = os.access(program, os.X_OK) if program.startswith("/") else any(
            os.access(os.path.join(d, program), os.X_OK)
            for d in os.environ.get("PATH", "").split(os.pathsep))
        if not found:
            missing.append(package)
    return missing


class Session:
    """Use as a context manager; leaving it stops everything it started."""

    def __init__(self, language, locales=None):
        self.language = language  # "de" or "en"
        self.locales = locales
        self.processes = []  # (name, Popen), stopped in reverse order
        self.home = tempfile.mkdtemp(prefix="stern-screen-reader-")
        self.log_path = os.path.join(self.home, "orca-debug.txt")
        self.env = {}
        self.log_offset = 0

    # --- starting -----------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def _start(self):
        home = self.home
        runtime = os.path.join(home, "runtime")
        config = os.path.join(home, "config")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        locale = "de_DE.UTF-8" if self.language == "de" else "en_US.UTF-8"
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": config,
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "LANG": locale,
            "LANGUAGE": self.language,
            "LC_ALL": locale,
            "NO_AT_BRIDGE": "0",
            "GTK_MODULES": "gail:atk-bridge",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        }
        if self.locales:
            env["LOCPATH"] = self.locales
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF.format(language=self.language))

        # The display, numbered by the server itself.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        self.processes.append(("Xvfb", xvfb))
        number = self._read_line(read_end, 20, "Xvfb did not report its display")
        env["DISPLAY"] = ":" + number

        # The session bus, which reports its address.
        read_end, write_end = os.pipe()
        bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=" + str(write_end)],
            pass_fds=(write_end,), env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        self.processes.append(("dbus-daemon", bus))
        env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(
            read_end, 20, "dbus-daemon did not report its address")
        self.env = env

        self._spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self._spawn("openbox", ["openbox", "--sm-disable"])
        self._spawn("speech-dispatcher",
                    ["speech-dispatcher", "--run-single", "--timeout", "0",
                     "--communication-method", "unix_socket"])
        self._wait_for(lambda: os.path.exists(
            os.path.join(runtime, "speech-dispatcher", "speechd.sock")), 20,
            "speech-dispatcher did not open its socket")
        prefs = os.path.join(home, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            json.dump(ORCA_SETTINGS, settings)
        self._spawn("orca", ["/usr/bin/python3", "-c", ORCA_STARTER, self.log_path,
                             "--user-prefs", prefs])
        # Orca is ready once it has spoken its welcome.
        self._wait_for(lambda: "SPEECH OUTPUT" in self._log_text(), 30,
                       "Orca said nothing at its start")
        self.settle()
        self.log_offset = len(self._log_text())

    def _spawn(self, name, argv, **kwargs):
        process = subprocess.Popen(argv, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def start_program(self, name, argv, extra_env=None):
        """Starts the program under test in the session, stopped with it."""
        env = dict(self.env)
        env.update(extra_env or {})
        process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        self.processes.append((name, process))
        return process

    @staticmethod
    def _read_line(fd, timeout, failure):
        deadline = time.monotonic() + timeout
        data = b""
        os.set_blocking(fd, False)
        try:
            while b"\n" not in data:
                if time.monotonic() > deadline:
                    raise RuntimeError(failure)
                try:
                    chunk = os.read(fd, 256)
                except BlockingIOError:
                    time.sleep(0.05)
                    continue
                if not chunk:
                    raise RuntimeError(failure)
                data += chunk
        finally:
            os.close(fd)
        return data.decode().strip()

    def _wait_for(self, condition, timeout, failure):
        deadline = time.monotonic() + timeout
        while not condition():
            for name, process in self.processes:
                if process.poll() is not None and name in ("orca", "speech-dispatcher", "Xvfb"):
                    raise RuntimeError(f"{name} ended early ({failure})")
            if time.monotonic() > deadline:
                raise RuntimeError(failure)
            time.sleep(0.1)

    # --- listening ----------------------------------------------------------

    def _log_text(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def settle(self, quiet=1.2, longest=8.0, done=None):
        """Waits until `done` holds for what was said since the last heard()
        (or, without it, up to `longest`) and Orca has then said nothing new
        for `quiet` seconds."""
        deadline = time.monotonic() + longest
        last = self._log_text().count("SPEECH OUTPUT")
        calm_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = self._log_text().count("SPEECH OUTPUT")
            if now != last:
                last, calm_since = now, time.monotonic()
            elif time.monotonic() - calm_since >= quiet and (done is None or done(self.peek())):
                return

    def peek(self):
        """What Orca has spoken since the last heard(), without consuming it."""
        offset = self.log_offset
        said = self.heard()
        self.log_offset = offset
        return said

    def heard(self):
        """What Orca has spoken since the last call, one utterance a line."""
        text = self._log_text()
        new, self.log_offset = text[self.log_offset:], len(text)
        # Each utterance: SPEECH OUTPUT: 'the words' {the voice}, the words
        # on several lines where the text has line breaks (the help page's).
        return [" ".join(m.group(1).split()) for m in
                re.finditer(r"SPEECH OUTPUT: '(.*?)'\s*\{[^\n]*\}\s*$", new,
                            re.MULTILINE | re.DOTALL)]

    def _utterances(self):
        return self._log_text().count("SPEECH OUTPUT")

    def keys(self, *keys, pause=0.25, lost_after=5.0):
        """Presses the keys one by one, each once Orca has said something
        for the one before (its echo, the new focus or value). A key after
        which Orca says nothing at all, not even the key's name, for
        `lost_after` seconds never reached the program on a busy display:
        it is pressed once more. A key that Orca heard is never repeated,
        so a missing announcement stays missing. Returns the keys pressed
        again."""
        again = []
        for key in keys:
            for attempt in range(2):
                before = self._utterances()
                subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env,
                               check=True, timeout=10)
                time.sleep(pause)
                deadline = time.monotonic() + lost_after
                while self._utterances() == before and time.monotonic() < deadline:
                    time.sleep(0.05)
                if self._utterances() != before or attempt == 1:
                    break
                again.append(key)
        return again

    # --- stopping -----------------------------------------------------------

    def stop(self):
        # Each process was started as the leader of a process group of its
        # own, which also holds what it started in turn (the browser's
        # renderers, the speech modules, the bus's services).
        for _, process in reversed(self.processes):
            self._signal_group(process, signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self._signal_group(process, signal.SIGKILL)
                process.wait(timeout=5)
            self._signal_group(process, signal.SIGKILL)
        self.processes = []
        shutil.rmtree(self.home, ignore_errors=True)

    @staticmethod
    def _signal_group(process, signum):
        try:
            os.killpg(process.pid, signum)
        except ProcessLookupError:
            pass
