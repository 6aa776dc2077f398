#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Orca, the screen reader, on a virtual display of its own, and what it says.

Everything runs in a throw-away folder: private HOME and XDG folders, a private D-Bus session
bus (the accessibility bus is started from it), Xvfb on a free display, openbox, then Orca with
its settings for the tests (orca_settings.py) and a debug log, from which what it says is read.
No sound is made.

    with OrcaSession() as session:
        session.launch([program])
        session.wait_for_speech(lambda text: "button" in text)
        mark = session.mark()
        session.key("e")
        print(session.speech_since(mark))
"""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SETTINGS = os.path.join(HERE, "orca_settings.py")

# An utterance in Orca's debug log: "12:00:00.000000 - SPEECH OUTPUT: 'text'", the text over
# several lines where it holds line feeds, the voice and Orca's settings after the closing quote.
_SPEECH_START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '")
_SPEECH_END = re.compile(r"'(?: voice=\S+)? ?(?:\{.*\})?$")
# Orca is ready to read the desktop (Orca 43, Orca 48).
_READY = ("ORCA: Starting registry", "ORCA: Starting Atspi main event loop")


def parse_speech(log):
    """The utterances of Orca's debug log, in order."""
    out = []
    current = None
    for line in log.split("\n"):
        start = _SPEECH_START.match(line)
        if start:
            current = line[start.end():]
        elif current is not None:
            current += "\n" + line
        else:
            continue
        end = _SPEECH_END.search(current)
        if end:
            out.append(current[:end.start()])
            current = None
    return out


class OrcaSession:
    def __init__(self, lang="C.UTF-8", key_echo=False, punctuation=None,
                 workdir=None, keep=False, ready_timeout=60, orca=True):
        self.lang = lang
        self.key_echo = key_echo
        self.punctuation = punctuation
        self.keep = keep
        self.ready_timeout = ready_timeout
        self.with_orca = orca
        self.dir = workdir or tempfile.mkdtemp(prefix="orca-run-")
        self.procs = []          # (name, Popen) in start order
        self.env = None
        self.timings = {}

    # ---------------------------------------------------------------- setup
    def _spawn(self, name, argv, **kw):
        with open(os.path.join(self.dir, name + ".out"), "ab") as out:
            p = subprocess.Popen(argv, env=kw.pop("env", self.env), stdout=out,
                                 stderr=subprocess.STDOUT,
                                 stdin=subprocess.DEVNULL,
                                 start_new_session=True, **kw)
        self.procs.append((name, p))
        return p

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    def start(self):
        t0 = time.monotonic()
        home = os.path.join(self.dir, "home")
        run = os.path.join(self.dir, "run")
        prefs = os.path.join(home, ".local", "share", "orca")
        for d in (home, prefs):
            os.makedirs(d, exist_ok=True)
        os.makedirs(run, mode=0o700, exist_ok=True)
        shutil.copy(SETTINGS, os.path.join(prefs, "orca-customizations.py"))
        self.debug_log = os.path.join(self.dir, "orca-debug.log")

        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "XDG_", "LC_", "QT_", "GTK_",
                                    "AT_SPI", "WAYLAND"))}
        env.update(HOME=home, XDG_RUNTIME_DIR=run,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   LANG=self.lang, LANGUAGE="",
                   GSETTINGS_BACKEND="memory",
                   VORLA_ORCA_KEY_ECHO="1" if self.key_echo else "0")
        if self.punctuation:
            env["VORLA_ORCA_PUNCTUATION"] = self.punctuation
        env.pop("LANGUAGE")
        env.pop("DISPLAY", None)
        self.env = env

        # Private session bus. org.a11y.Bus (at-spi-bus-launcher) and the
        # AT-SPI registry are D-Bus-activated from it on first use.
        bus = self._spawn("dbus", ["dbus-daemon", "--session", "--nofork",
                                   "--print-address=1",
                                   "--address=unix:path=%s/bus" % run],
                          env=env)
        addr = self._first_line(bus, "dbus.out")
        env["DBUS_SESSION_BUS_ADDRESS"] = addr

        # Xvfb picks a free display number and writes it to the fd.
        r, w = os.pipe()
        self._spawn("xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0",
                             "1024x768x24", "-nolisten", "tcp"], pass_fds=(w,))
        os.close(w)
        with os.fdopen(r) as f:
            num = f.readline().strip()
        if not num:
            raise RuntimeError("Xvfb did not start")
        env["DISPLAY"] = ":" + num
        self._spawn("openbox", ["openbox", "--sm-disable"])
        self.timings["x_ready"] = time.monotonic() - t0

        if not self.with_orca:
            return
        self._spawn("orca", ["orca", "--debug-file=" + self.debug_log])
        self.wait_for_debug(_READY, self.ready_timeout)
        self.timings["orca_ready"] = time.monotonic() - t0

    def _first_line(self, proc, name):
        path = os.path.join(self.dir, name)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            with open(path) as f:
                line = f.readline()
            if line.endswith("\n"):
                return line.strip()
            if proc.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError("no output from " + name)

    def stop(self):
        # Ask Orca to quit first so it can say "Screen reader off." and close
        # its logs, then the rest in reverse order. Only our own children.
        for name, p in reversed(self.procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        self.procs = []
        if not self.keep:
            shutil.rmtree(self.dir, ignore_errors=True)

    # ------------------------------------------------------------- driving
    def launch(self, argv, name="app", extra_env=None, always_on=True):
        env = dict(self.env)
        if always_on:   # else Qt waits for org.a11y.Status to say "enabled"
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        env.update(extra_env or {})
        return self._spawn(name, argv, env=env)

    def run(self, argv, **kw):
        """Run a helper (e.g. a11y_tree.py) on this session's bus/display."""
        return subprocess.run(argv, env=self.env, **kw)

    def key(self, *keys, settle=True):
        """Press keys with xdotool on the Xvfb display, then wait for Orca
        to have handled the key release and gone quiet."""
        for k in keys:
            before = self._debug_size()
            subprocess.run(["xdotool", "key", "--clearmodifiers", k],
                           env=self.env, check=True)
            if settle and self.with_orca:
                name = k.split("+")[-1]
                self.wait_for_debug(
                    "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT: '%s'" % name,
                    10, start=before, required=False)
                self.settle()

    def settle(self, quiet=0.5, limit=10):
        """Wait until the debug log has not grown for `quiet` seconds."""
        deadline = time.monotonic() + limit
        last, since = self._debug_size(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            size = self._debug_size()
            if size != last:
                last, since = size, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def _debug_size(self):
        try:
            return os.path.getsize(self.debug_log)
        except OSError:
            return 0

    def wait_for_debug(self, needles, timeout, start=0, required=True):
        """Waits until the debug log holds one of `needles` (one string, or several) past
        `start`."""
        if isinstance(needles, str):
            needles = (needles,)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                with open(self.debug_log, encoding="utf-8", errors="replace") as f:
                    f.seek(start)
                    log = f.read()
                if any(needle in log for needle in needles):
                    return True
            except FileNotFoundError:
                pass
            orca = dict(self.procs).get("orca")
            if orca is not None and orca.poll() is not None:
                raise RuntimeError("orca exited, see " + self.dir)
            time.sleep(0.05)
        if required:
            raise TimeoutError("%r not in Orca log (%s)" % (needles, self.dir))
        return False

    def speech(self):
        with open(self.debug_log, encoding="utf-8", errors="replace") as f:
            return parse_speech(f.read())

    def mark(self):
        return len(self.speech())

    def speech_since(self, mark):
        return self.speech()[mark:]

    def wait_for_speech(self, pred, timeout=20, start=0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for text in self.speech()[start:]:
                if pred(text):
                    return text
            time.sleep(0.05)
        raise TimeoutError("expected speech not heard; got %r" % self.speech())
