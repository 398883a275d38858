#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears from the running program, read as one reads it:
over the desktop's accessibility bus (AT-SPI), with keys sent through the
window system. Run in an X session of its own (with_x_session.sh); it starts
a D-Bus session of its own, turns accessibility on there as a desktop does
(org.a11y.Status.IsEnabled), starts the program and checks:
  - each slider's name with its unit, its value, range, step and text in
    that unit;
  - the chart's readout as its value and text after cursor keys, and the
    events each step sends;
  - a value set over the bus, and the slider's Increase action: the labels
    and the chart's description (the pattern) follow.
Exit status 77 (skipped) where the accessibility packages are missing.

Usage: atspi_check.py PROGRAM
"""
import os
import subprocess
import sys

import own_desktop_bus

OWN_BUS = "ONDAVIX_ATSPI_CHECK_BUS"
# Seconds a start may take on a loaded machine: the program, and bringing
# it onto the bus.
START_TIMEOUT = 90.0


if __name__ == "__main__" and not os.environ.get(OWN_BUS):
    own_desktop_bus.run_in_own_session(OWN_BUS, "ondavix-atspi.")

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

checks = own_desktop_bus.Checks()
check, wait_for, failures = checks.check, checks.wait_for, checks.failures
TIMEOUT = own_desktop_bus.TIMEOUT
application_of, descendants, press = own_desktop_bus.application_of, own_desktop_bus.descendants, own_desktop_bus.press


def enable_accessibility():
    check(own_desktop_bus.enable_accessibility(), "org.a11y.Status says accessibility is on")


def find(app, role, name=None, starts=None):
    for node in descendants(app):
        if node.getRole() != role:
            continue
        if (name is not None and node.name == name) or (starts is not None and node.name.startswith(starts)):
            return node
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def value_text(node):
    """The Value interface's own text, where the bridge carries one."""
    try:
        return Atspi.Value.get_text(node)
    except (AttributeError, GLib.Error):
        return None


def french(value):
    """A length as the chart's description writes it: three significant digits (9,80, not 9,8), a decimal comma."""
    return f"{value:#.3g}".rstrip(".").replace(".", ",")


def in_full_view(value):
    """A length as the readout writes it over the whole view: to the tenth of a millimetre a pixel resolves."""
    return f"{value:.1f}".replace(".", ",")


def has_focus(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def check_sliders(app):
    print("-- the sliders, in their units")
    expected = [
        # name, value, minimum, maximum, text
        ("Largeur des fentes a, en micromètres", 12, 10, 100, "12 micromètres"),
        ("Distance entre les fentes d, en micromètres", 50, 0, 100, "50 micromètres"),
        ("Longueur d'onde, en nanomètres", 633, 400, 750, "633 nm"),
    ]
    for name, value, minimum, maximum, text in expected:
        slider = find(app, pyatspi.ROLE_SLIDER, name=name)
        if not check(slider is not None, f"a slider named {name!r}"):
            continue
        v = slider.queryValue()
        check((v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement) == (value, minimum, maximum, 1),
              f"{name}: value {v.currentValue:g} in {v.minimumValue:g}..{v.maximumValue:g}, "
              f"step {v.minimumIncrement:g} (expected {value} in {minimum}..{maximum}, step 1)")
        check(text_of(slider) == text, f"{name}: text {text_of(slider)!r}")
        carried = value_text(slider)
        print(f"     {name}: the Value interface's own text: "
              + (repr(carried) if carried else "none (this bridge carries no Value.Text)"))
        if carried:
            check(carried == text, f"{name}: value text {carried!r}")


def check_chart_cursor(app, chart, events):
    print("-- the chart's readout with the cursor keys")
    wavelength = find(app, pyatspi.ROLE_SLIDER, name="Longueur d'onde, en nanomètres")
    wavelength.queryComponent().grabFocus()
    wait_for(lambda: has_focus(wavelength), "the wavelength slider takes the focus")
    press(0xFF09)  # Tab, to the chart
    if not wait_for(lambda: has_focus(chart), "Tab brings the focus to the chart"):
        return
    wait_for(lambda: text_of(chart).startswith("x = "), "the readout shows the cursor")
    value = chart.queryValue()
    check(value.minimumValue == -100 and value.maximumValue == 100,
          f"the chart's value runs over the view, {value.minimumValue:g}..{value.maximumValue:g} mm")
    check(abs(value.currentValue) < 0.2, f"the cursor starts at the centre: {value.currentValue:g} mm")
    steps = [(0xFF53, False, 1)] * 3 + [(0xFF53, True, 10), (0xFF51, False, -1)]  # Right, Shift+Right, Left
    spacing = None
    for keysym, shift, samples in steps:
        before = value.currentValue
        heard = len(events)
        press(keysym, shift)
        if not wait_for(lambda: value.currentValue != before, "the cursor moves"):
            return
        if not wait_for(lambda: len([e for e in events[heard:] if e.type == "object:property-change:accessible-value"]) >= 1
                        and len([e for e in events[heard:] if e.type.startswith("object:text-changed:insert")]) >= 1,
                        "the step is announced"):
            return
        moved = value.currentValue - before
        step = moved / samples
        spacing = spacing or step
        readout = text_of(chart)
        announced = [e.any_data for e in events[heard:] if e.type.startswith("object:text-changed:insert")]
        check(step > 0 and abs(step - spacing) < 1e-6,
              f"{'Shift+' if shift else ''}{'Right' if samples > 0 else 'Left'}: {samples:+d} samples "
              f"({moved:+.3f} mm), the readout now {readout!r}")
        check(readout.startswith(f"x = {in_full_view(value.currentValue)} mm · I = ") and "Interfrange i = λD/d = 12,7 mm" in readout,
              "the readout names the cursor's place and the fringe spacing")
        check(announced and announced[-1] == readout, f"the text change heard carries the readout: {announced!r}")
    # To the end of the view, and not beyond it: each press announced, until
    # one leaves the cursor where it was.
    presses = len(steps)
    for _ in range(60):
        before = value.currentValue
        heard = len(events)
        press(0xFF53, True)
        presses += 1
        if not wait_for(lambda: any(e.type == "object:property-change:accessible-value" for e in events[heard:]),
                        "each press is announced"):
            return
        if value.currentValue == before:
            break
    at_end = value.currentValue
    check(99 < at_end <= 100, f"the cursor stops at the view's end: {at_end:g} mm")
    check(text_of(chart).startswith(f"x = {in_full_view(at_end)} mm"), f"the readout there: {text_of(chart)!r}")
    # One value change and one inserted text per press, and one more for
    # the focus that Tab brought.
    kinds = {}
    for e in events:
        kinds[e.type] = kinds.get(e.type, 0) + 1
    print(f"     events heard from the chart for {presses} presses: {kinds}")
    check(kinds.get("object:property-change:accessible-value") == presses + 1
          and kinds.get("object:text-changed:insert") == presses + 1, "one of each per press")


def check_value_set_over_the_bus(app, chart, events):
    print("-- values set over the bus")
    described = len([e for e in events if e.type == "object:property-change:accessible-description"])
    width = find(app, pyatspi.ROLE_SLIDER, name="Largeur des fentes a, en micromètres")
    separation = find(app, pyatspi.ROLE_SLIDER, name="Distance entre les fentes d, en micromètres")
    wavelength = find(app, pyatspi.ROLE_SLIDER, name="Longueur d'onde, en nanomètres")
    width.queryValue().currentValue = 40
    wait_for(lambda: find(app, pyatspi.ROLE_LABEL, name="a: 40 micromètres") is not None,
             "Label1 says a: 40 micromètres")
    check(text_of(width) == "40 micromètres", f"the width reads {text_of(width)!r}")
    # 633 nm at 1 m: fringes 633 / 50 um apart, half-width 633 / 40 um.
    expected = f"Interfrange {french(633 / 50)} millimètres, demi-largeur du maximum central {french(633 / 40)} millimètres"
    wait_for(lambda: chart.description == expected, f"the chart describes the new pattern: {expected!r}")
    check(chart.description == expected, f"chart: {chart.description!r}")
    wait_for(lambda: len([e for e in events if e.type == "object:property-change:accessible-description"]) > described,
             "the chart's new description is announced")

    actions = separation.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if check("Increase" in names, f"the separation's actions: {names}"):
        actions.doAction(names.index("Increase"))
        wait_for(lambda: find(app, pyatspi.ROLE_LABEL, name="d: 51 micromètres") is not None,
                 "Label2 says d: 51 micromètres")
        expected = f"Interfrange {french(633 / 51)} millimètres, demi-largeur du maximum central {french(633 / 40)} millimètres"
        wait_for(lambda: chart.description == expected, f"the chart describes the new pattern: {expected!r}")
        check(separation.queryValue().currentValue == 51, "the separation's value is 51")

    wavelength.queryValue().currentValue = 500
    wait_for(lambda: find(app, pyatspi.ROLE_LABEL, name="500 nm") is not None, "etiklamb says 500 nm")
    check(wavelength.queryValue().currentValue == 500 and text_of(wavelength) == "500 nm",
          f"the wavelength reads {wavelength.queryValue().currentValue:g}, {text_of(wavelength)!r}")
    expected = f"Interfrange {french(500 / 51)} millimètres"
    wait_for(lambda: chart.description.startswith(expected), f"the chart describes the new pattern: {expected!r}")


def main():
    program = sys.argv[1]
    enable_accessibility()
    chart_events = []

    def heard(event):
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_CHART:
            chart_events.append(event)

    # Listening before the program starts: it reads what is listened to
    # when it first meets the bus.
    pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-value",
                                           "object:text-changed", "object:property-change:accessible-description")
    process = subprocess.Popen([program])
    try:
        app = None

        def started():
            nonlocal app
            app = application_of(process.pid)
            return app is not None and find(app, pyatspi.ROLE_CHART, starts="") is not None

        if not wait_for(started, "the program appears on the accessibility bus", START_TIMEOUT):
            return 1
        chart = find(app, pyatspi.ROLE_CHART, starts="")
        frame = find(app, pyatspi.ROLE_FRAME, name="Fentes de young")
        print(f"     the window: {frame.name!r}; the chart: {chart.name!r}, {chart.description!r}")
        wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), "the window is active")
        check_sliders(app)
        check_chart_cursor(app, chart, chart_events)
        check_value_set_over_the_bus(app, chart, chart_events)
    finally:
        process.terminate()
        try:
            process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            check(False, f"the program ends within {TIMEOUT:g} s of SIGTERM")
            process.kill()
            process.wait()
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
