#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Debian's screen reader, Orca, says of the running program: Orca is
started on a D-Bus session and an accessibility bus of their own, in an X
session of its own (with_x_session.sh), and what it says is read from its
debug log, the lines "SPEECH OUTPUT: '…'" that it sends to the speech
synthesizer. No synthesizer is started (the test needs no sound device):
what Orca decides to say is the same, and it is logged before it would be
sent. Keys are real key events through the window system.

Checked, in French and in English:
  - the wavelength slider is named with its unit in words, and a step
    says its new value;
  - Tab onto the chart says its name and the pattern's constants, units in
    words;
  - each cursor step (Right, Shift+Right, Left, Home, End, End again,
    Page Up) says the place and the intensity there, in words, and the
    numbers are those of the two-slit formula at the place the chart's
    value gives;
  - I says the constants again;
  - a step of d says the new value, then, once it holds still, the new
    pattern; "Calculer" tells the pattern, changed or not.
Orca 43 (Debian 12) and Orca 48 (Debian 13) say some things their own
way, which the checks allow: the role's word (Orca 48 says "slider" and
"dialog" in French too), a slider's share of its range after its value
("633 180 percent"), a notification's role word as an utterance of its
own before the message, and no full stop after a message.
Orca ends any other Orca of the same user when started with --replace and
refuses to start beside one without it: it is started without, and CTest
runs one such test at a time. Exit status 77 (skipped) where Orca or the
accessibility packages are missing.

And with a measurement given on the command line (MEASUREMENT): the
panel takes the keyboard as it shows, the measurement read is told, and
"Ajuster" (by its letter) tells the fit's outcome with its units in words,
the values those of the panel's report.

Usage: orca_check.py PROGRAM LANGUAGE [MEASUREMENT]   (LANGUAGE: fr or en)
"""
import math
import os
import re
import subprocess
import sys

import own_desktop_bus
from own_desktop_bus import TIMEOUT

OWN_BUS = "ONDAVIX_ORCA_CHECK_BUS"
# Starting Orca or the program and bringing it onto the bus, on a loaded machine.
START_TIMEOUT = 90.0

# What a class sees at start-up, with the width set to 40 um over the bus so
# that no length lies on a rounding boundary: d = 50 um, 633 nm, D = 1 m.
WIDTH_UM, SEPARATION_UM, WAVELENGTH_NM, DISTANCE_M = 40, 50, 633, 1.0

WORDS = {
    "fr": {"chart": "Franges d'interférences", "unit": ("millimètre", "millimètres"), "intensity": "intensité",
           "constants": "Interfrange {spacing} millimètres, demi-largeur du maximum central {half} millimètres",
           "comma": ",", "role": ("graphique", "chart"), "width_label": "a: 40 micromètres",
           "wavelength": "Longueur d'onde, en nanomètres", "slider": ("glissière", "slider"),
           "separation": "Distance entre les fentes d, en micromètres", "compute": "Calculer",
           "panel": "Mesure", "dialog": ("boîte de dialogue", "dialog"), "fit": "Ajustement\u202f: ", "micro": "micromètres",
           "loaded": "{name}, {points} points", "fit_key": "j"},
    "en": {"chart": "Interference fringes", "unit": ("millimetres", "millimetres"), "intensity": "intensity",
           "constants": "Fringe spacing {spacing} millimetres, half-width of the central maximum {half} millimetres",
           "comma": ".", "role": ("chart",), "width_label": "a: 40 micrometres",
           "wavelength": "Wavelength, in nanometres", "slider": ("slider",),
           "separation": "Distance between the slits d, in micrometres", "compute": "Compute",
           "panel": "Measurement", "dialog": ("dialog",), "fit": "Fit: ", "micro": "micrometres",
           "loaded": "{name}, {points} points", "fit_key": "i"},
}


if __name__ == "__main__" and not os.environ.get(OWN_BUS):
    own_desktop_bus.run_in_own_session(OWN_BUS, "ondavix-orca.", programs=(("orca", "orca"),), kept="orca.log")

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402

checks = own_desktop_bus.Checks()
check, wait_for, failures = checks.check, checks.wait_for, checks.failures
enable_accessibility = own_desktop_bus.enable_accessibility
application_of, descendants, press = own_desktop_bus.application_of, own_desktop_bus.descendants, own_desktop_bus.press


NOTIFICATION_WORDS = ("notification",)


def sentence(said):
    """An utterance without the full stop some versions end a message with."""
    return said[:-1] if said and said.endswith(".") else said


class Transcript:
    """What Orca said, from its debug log, the key echoes left out."""

    # "SPEECH OUTPUT: 'words'", then the voice's settings or nothing.
    LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?(?:\{.*\})?$")

    def __init__(self, path):
        self.path = path
        self.read = 0

    def all(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        said = []
        for line in lines:
            match = self.LINE.search(line)
            # A key's echo (Orca 43 ends it with a space: "tab ") where
            # its echo stays on; a notification's role word said alone
            # (Orca 48), before the message.
            if match and not match.group(1).endswith(" ") and match.group(1) not in NOTIFICATION_WORDS:
                said.append(match.group(1))
        return said

    def next(self, what):
        """The next utterance not yet read, waited for."""
        got = []

        def spoken():
            said = self.all()
            if len(said) > self.read:
                got.append(said[self.read])
                self.read += 1
                return True
            return False

        if wait_for(spoken, f"Orca says something: {what}"):
            print(f"     heard: {got[0]!r}")
            return got[0]
        return None

    def until(self, predicate, what):
        """The utterances up to the first that `predicate` accepts, which is
        returned; what came before (the window's title, an earlier focus) is
        passed over."""
        while True:
            said = self.next(what)
            if said is None or predicate(said):
                return said

    def skip_all(self):
        self.read = len(self.all())


def start_orca(home, env):
    """Orca with its preferences in `home`, in the language of `env`; its
    speech goes only to its log."""
    preferences = os.path.join(home, "orca")
    os.makedirs(preferences, exist_ok=True)
    with open(os.path.join(preferences, "orca-customizations.py"), "w") as customizations:
        # No synthesizer, and the log written line by line, as it is spoken.
        customizations.write("import orca.debug, orca.settings\n"
                             "orca.settings.speechServerFactory = 'none'\n"
                             "orca.settings.speechFactoryModules = []\n"
                             "orca.settings.enableKeyEcho = False\n"
                             "if orca.debug.debugFile:\n"
                             "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
    log = os.path.join(home, "orca.log")
    orca = subprocess.Popen(["orca", "--disable", "braille", "--user-prefs", preferences, "--debug-file", log],
                            stdout=open(os.path.join(home, "orca.out"), "w"),
                            stderr=open(os.path.join(home, "orca.err"), "w"), env=env)
    return orca, log


def find(app, role, name=None):
    for node in descendants(app):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def written(value, digits, language):
    return f"{value:.{digits}f}".replace(".", WORDS[language]["comma"])


def three_figures(value, language):
    return f"{value:.3g}".replace(".", WORDS[language]["comma"])


def two_slit_intensity(x_mm):
    """I(x) = sinc^2(pi a x / (lambda D)) cos^2(pi d x / (lambda D)), x on the screen."""
    scale = math.pi * x_mm * 1e-3 / (WAVELENGTH_NM * 1e-9 * DISTANCE_M)
    beta = scale * WIDTH_UM * 1e-6
    envelope = 1.0 if beta == 0 else (math.sin(beta) / beta) ** 2
    return envelope * math.cos(scale * SEPARATION_UM * 1e-6) ** 2


def check_step(said, place, language, what):
    """A step said as "<x> millimètres, intensité <I>." at the chart's value."""
    words = WORDS[language]
    comma = re.escape(words["comma"])
    pattern = (rf"(-?\d+(?:{comma}\d+)?) ({words['unit'][0]}|{words['unit'][1]}), "
               rf"{words['intensity']} (\d{comma}\d\d)\.?$")
    match = re.match(pattern, said or "")
    if not check(match is not None, f"{what}: said in words, {said!r}"):
        return
    x = float(match.group(1).replace(",", "."))
    intensity = float(match.group(3).replace(",", "."))
    decimals = len(match.group(1).split(words["comma"])[1]) if words["comma"] in match.group(1) else 0
    check(abs(x - place) <= 0.5 * 10**-decimals + 1e-9, f"{what}: the place said, {x:g} mm, is the chart's value {place:.3f} mm")
    singular = language == "fr" and abs(x) < 2
    check(match.group(2) == words["unit"][0 if singular else 1], f"{what}: the unit's number, {match.group(2)!r}")
    expected = two_slit_intensity(place)
    check(abs(intensity - expected) <= 0.005 + 1e-9,
          f"{what}: the intensity said, {intensity:.2f}, is the formula's {expected:.4f}")


def check_measurement(app, transcript, language, path):
    words = WORDS[language]
    points = sum(1 for line in open(path, encoding="utf-8") if line.strip()) - 1
    said = transcript.until(lambda said: said.startswith(words["panel"]), "the panel as it shows")
    check(said is not None and any(said.startswith(f"{words['panel']} {role}") for role in words["dialog"]),
          f"the panel is presented as a dialog: {said!r}")
    panel = find(app, pyatspi.ROLE_DIALOG)
    focused = [n for n in descendants(panel)] if panel else []
    check(any(n.getState().contains(pyatspi.STATE_FOCUSED) for n in focused),
          "one of the panel's controls has the keyboard")
    # Read before the panel shows: the panel's presentation says it.
    expected = words["loaded"].format(name=os.path.basename(path), points=points)
    check(said is not None and expected in said, f"the measurement read is told: {said!r} (expected {expected!r})")
    print(f"-- Alt+{words['fit_key'].upper()}, the fit button's letter")
    pyatspi.Registry.generateKeyboardEvent(64, None, pyatspi.KEY_PRESS)  # Alt_L
    pyatspi.Registry.generateKeyboardEvent(ord(words["fit_key"]), None, pyatspi.KEY_SYM)
    pyatspi.Registry.generateKeyboardEvent(64, None, pyatspi.KEY_RELEASE)
    said = transcript.until(lambda said: said.startswith(words["fit"]), "the fit's outcome")
    number = r"\d+(?:[.,]\d+)?"
    shape = re.compile(rf"{re.escape(words['fit'])}a = ({number}) ± ({number}) {words['micro']}, "
                       rf"d = ({number}) ± ({number}) {words['micro']}\.?$")
    match = shape.match(said or "")
    if check(match is not None, f"the fit's outcome, units in words: {said!r}"):
        report = [n for n in descendants(panel) if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL)]
        texts = []
        for node in report:
            try:
                text = node.queryText()
                texts.append(text.getText(0, text.characterCount))
            except NotImplementedError:
                texts.append(node.name)
        shown = "\n".join(texts)
        for group, name in ((1, "a"), (3, "d")):
            value = f"{match.group(group)} ± {match.group(group + 1)}"
            check(f"{name} = {value} µm" in shown, f"the panel's report shows {name} = {value} µm too")
        # The scan was made with a = 40 um, d = 250 um at 532 nm and 80 cm;
        # the window holds 633 nm and 1 m, so the lengths it fits are those
        # times (633 x 100) / (532 x 80), the pattern depending on a/(lambda D).
        scale = (633 * 100) / (532 * 80)
        a, d = (float(match.group(g).replace(",", ".")) for g in (1, 3))
        check(abs(a / (40 * scale) - 1) < 0.02 and abs(d / (250 * scale) - 1) < 0.01,
              f"the lengths said are the scan's scaled to the window's light and screen: a = {a:g} "
              f"(expected {40 * scale:.2f}), d = {d:g} (expected {250 * scale:.2f}) micrometres")


def main():
    program, language = sys.argv[1], sys.argv[2]
    measurement = sys.argv[3] if len(sys.argv) > 3 else None
    words = WORDS[language]
    home = os.environ[OWN_BUS]
    enable_accessibility()
    # The reader speaks the student's language, as the program does; its
    # messages are read through LANGUAGE, which needs a locale other than
    # C, where the machine may lack fr_FR or en_GB.
    env = dict(os.environ, LANGUAGE=language, LANG={"fr": "fr_FR.UTF-8", "en": "en_GB.UTF-8"}[language])
    env.pop("LC_ALL", None)
    orca, log = start_orca(home, dict(env, LANG="C.UTF-8"))
    transcript = Transcript(log)
    process = None
    try:
        if not wait_for(lambda: len(transcript.all()) > 0 or orca.poll() is not None, "Orca starts and speaks",
                        START_TIMEOUT):
            return 1
        if orca.poll() is not None:
            # Orca starts only where no other Orca of the same user runs
            # (another session's, another test's outside this one's lock).
            said = open(os.path.join(home, "orca.out"), encoding="utf-8", errors="replace").read().strip()
            own_desktop_bus.skip(f"Orca did not start (status {orca.returncode}): {said.splitlines()[0] if said else ''}")
        transcript.skip_all()
        process = subprocess.Popen([program] + (["--measurement", measurement] if measurement else []), env=env)
        app = None

        def started():
            nonlocal app
            app = application_of(process.pid)
            return app is not None and find(app, pyatspi.ROLE_CHART) is not None

        if not wait_for(started, "the program appears on the accessibility bus", START_TIMEOUT):
            return 1
        if measurement:
            check_measurement(app, transcript, language, measurement)
            return 1 if failures else 0
        chart = find(app, pyatspi.ROLE_CHART)
        check(chart.name == words["chart"], f"the chart's name: {chart.name!r}")
        width = find(app, pyatspi.ROLE_SLIDER, name=None)
        width.queryValue().currentValue = WIDTH_UM
        wait_for(lambda: find(app, pyatspi.ROLE_LABEL, name=words["width_label"]) is not None,
                 f"the width is {WIDTH_UM} um")
        constants = words["constants"].format(spacing=three_figures(WAVELENGTH_NM / SEPARATION_UM, language),
                                              half=three_figures(WAVELENGTH_NM / WIDTH_UM, language))
        # A change made from outside is told too, once it holds still.
        said = transcript.until(lambda said: said.startswith(constants[:10]), "the pattern of the new width")
        check(sentence(said) == constants, f"the new width's pattern is told: {said!r}")
        wavelength = [s for s in descendants(app) if s.getRole() == pyatspi.ROLE_SLIDER][-1]
        wavelength.queryComponent().grabFocus()
        wait_for(lambda: wavelength.getState().contains(pyatspi.STATE_FOCUSED), "the wavelength slider has the focus")
        # The slider's unit in words in its name; a step says the new value.
        said = transcript.until(lambda said: said.startswith(words["wavelength"]), "the wavelength slider")
        check(any(sentence(said or "").startswith(f"{words['wavelength']} {role} 633") for role in words["slider"]),
              f"the wavelength slider, its unit in words: {said!r}")
        press(0xFF53)
        said = transcript.next("a step of the wavelength")
        check(said == "634", f"a step of the wavelength: {said!r}")
        press(0xFF51)
        said = transcript.next("back to 633 nm")
        check(said == "633", f"and back: {said!r}")

        print("-- Tab onto the chart")
        press(0xFF09)
        said = transcript.next("the chart's name")
        check(sentence(said) in [f"{words['chart']} {role}" for role in words["role"]],
              f"the chart is named: {said!r}")
        said = transcript.next("the chart's constants")
        check(sentence(said) == constants, f"the constants, units in words: {said!r} (expected {constants!r})")

        value = chart.queryValue()
        steps = [("Right", 0xFF53, False), ("Right", 0xFF53, False), ("Shift+Right", 0xFF53, True),
                 ("Left", 0xFF51, False), ("Home", 0xFF50, False), ("End", 0xFF57, False),
                 ("End again", 0xFF57, False), ("Page Up", 0xFF55, False)]
        places = []
        for name, keysym, shift in steps:
            print(f"-- {name}")
            press(keysym, shift)
            said = transcript.next(name)
            places.append(value.currentValue)
            check_step(said, value.currentValue, language, name)
        low, high = value.minimumValue, value.maximumValue
        step = abs(places[1] - places[0])
        # The curve's samples within the view: its first and last, either
        # side of the centre alike, for a pattern symmetric about it.
        check(places[4] < places[3] - 10 * step and places[5] > places[3] + 10 * step
              and abs(places[4] + places[5]) <= step and places[6] == places[5],
              f"Home and End reach the ends of what the view shows: {places[4]:g}, {places[5]:g}, "
              "and End again stays")
        check(abs((places[5] - places[7]) - (high - low) / 10) <= step,
              f"Page Up moves a tenth of the view: from {places[5]:g} to {places[7]:g} mm")

        print("-- I, the constants again")
        press(ord("i"))
        said = transcript.next("the constants on I")
        check(sentence(said) == constants, f"I says the constants: {said!r}")

        print("-- a step of d, then the new pattern once it holds still")
        separation = find(app, pyatspi.ROLE_SLIDER, name=words["separation"])
        separation.queryComponent().grabFocus()
        transcript.until(lambda said: said.startswith(words["separation"]), "the separation slider")
        press(0xFF53)
        said = transcript.next("the separation's step")
        check(said == "51", f"the step says the new separation: {said!r}")
        changed = words["constants"].format(spacing=three_figures(WAVELENGTH_NM / 51, language),
                                            half=three_figures(WAVELENGTH_NM / WIDTH_UM, language))
        said = transcript.next("the new pattern")
        check(sentence(said) == changed, f"the new pattern is told: {said!r} (expected {changed!r})")

        print("-- Calculer tells the pattern even when it did not change")
        compute = find(app, pyatspi.ROLE_PUSH_BUTTON, name=words["compute"])
        compute.queryComponent().grabFocus()
        transcript.until(lambda said: said.startswith(words["compute"]), "the button")
        press(0x20)  # space
        said = transcript.until(lambda said: sentence(said) == changed, "Calculer's answer")
        check(sentence(said) == changed, f"Calculer tells the pattern: {said!r}")
    finally:
        if process is not None:
            process.terminate()
            try:
                process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        orca.terminate()
        try:
            orca.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
