#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vostrelle developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind user plays the real program with the real screen reader, Orca, from the keyboard alone.

Run inside a private X server and a private D-Bus session (see tests/e2e/CMakeLists.txt). Orca
speaks through speech-dispatcher's generic module, which writes every utterance to a file instead
of a sound card; Orca, speech-dispatcher and their settings live in a temporary home of their own.
Orca is started from its Python module rather than its launcher, which would refuse to start, or
end, another Orca of the same user.

The program starts first and Orca 5 s later, as when a user starts the screen reader on a desktop
where the program and the accessibility bus already run: Tab is spoken within 3 s of Orca's
start. That is tried both ways a desktop starts its accessibility bus: not announced on the X
display (a bus started for no display, as a Wayland session has it) and announced there, in the
root window's AT_SPI_BUS property, as every X11 desktop session does.

With the bus not announced, the user then flies: Enter on a thrust and on Start with no satellite
chosen says how to choose one; a launch is spoken within a second; the crash that follows says
where it happened; a thrust says the fuel left; "where am I" on a command tells the chosen
satellite's state; flat review reads each satellite's state from the orbit view; the reset is
spoken. No description is read with ";" or ":" in it. Last, the program is started again beside
the running Orca, and a launch is spoken there too.

With the bus announced, Orca is stopped once it has read the program; the program is used without
it (it prints nothing for its keys); then Orca is started again, and Tab is spoken.

The program speaks the language it is started in (French, or "en", "de", "es" or "it"), and each
sentence is awaited in that language.

Usage: tst_e2e_orca.py PROGRAM [LANGUAGE]
"""

import os
import re
import subprocess
import sys
import tempfile
import time

from a11ybus import private_dirs, start_bus, stop
from checks import check, failures, outcome

TIMEOUT = 20.0  # seconds for anything to happen; a healthy run needs a fraction of it

# What the program says, as patterns, in each language it is played in.
SAID = {
    "fr": {
        "choose": r"notification .*Aucun satellite n'est choisi.*flèche",
        "launch": r"notification Sat 1 est lancé",
        "crash": r"notification Sat 1 s'est écrasé sur la Terre, "
                 r"(au-dessus|au-dessous|à gauche|à droite)",
        "thrust": r"notification Sat 1, 29 unités de carburant",
        "where": r"Poussée vers la droite.*Sat 1 s'est écrasé sur la Terre",
        "states": ("Sat 1 s'est écrasé sur la Terre", "Sat 2 attend au point de départ",
                   "Sat 3 attend au point de départ"),
        "view": r"La Terre au centre",
        "reset": r"notification Réinitialisation",
        "first": r"Poussée vers le haut",
        "second": r"Poussée vers le bas",
        "launched": r"notification Sat \d est (lancé|déjà en vol)",
        "colour": "Couleur du satellite",
    },
    "en": {
        "choose": r"notification .*No satellite is selected.*arrow",
        "launch": r"notification Sat 1 has been launched",
        "crash": r"notification Sat 1 has crashed into the Earth "
                 r"(at the top|at the bottom|on the left|on the right)",
        "thrust": r"notification Sat 1, 29 units of fuel left",
        "where": r"Thrust right.*Sat 1 has crashed into the Earth",
        "states": ("Sat 1 has crashed into the Earth", "Sat 2 is waiting at the launch point",
                   "Sat 3 is waiting at the launch point"),
        "view": r"The Earth at the centre",
        "reset": r"notification Reset",
        "first": r"Thrust up",
        "second": r"Thrust down",
        "launched": r"notification Sat \d (has been launched|is already in flight)",
        "colour": "colour:",
    },
    "de": {
        "choose": r"notification .*Kein Satellit ausgewählt.*Pfeiltaste",
        "launch": r"notification Sat 1 wurde gestartet",
        "crash": r"notification Sat 1 ist (oben|unten|links|rechts)[a-z ]* auf der Erde "
                 r"aufgeschlagen",
        "thrust": r"notification Sat 1, noch 29 Einheiten Treibstoff",
        "where": r"Schub nach rechts.*Sat 1 ist .* auf der Erde aufgeschlagen",
        "states": ("auf der Erde aufgeschlagen", "Sat 2 wartet mit 30 Einheiten",
                   "Sat 3 wartet mit 30 Einheiten"),
        "view": r"Die Erde in der Mitte",
        "reset": r"notification Zurückgesetzt",
        "first": r"Schub nach oben",
        "second": r"Schub nach unten",
        "launched": r"notification Sat \d (wurde gestartet|ist bereits im Flug)",
        "colour": "Farbe von Satellit",
    },
    "es": {
        "choose": r"notification .*No hay ningún satélite seleccionado.*flecha",
        "launch": r"notification Se ha lanzado Sat 1",
        "crash": r"notification Sat 1 se ha estrellado contra la Tierra por "
                 r"(arriba|abajo|la izquierda|la derecha)",
        "thrust": r"notification Sat 1, con 29 unidades de combustible",
        "where": r"Impulso hacia la derecha.*Sat 1 se ha estrellado contra la Tierra",
        "states": ("Sat 1 se ha estrellado contra la Tierra",
                   "Sat 2 espera en el punto de lanzamiento",
                   "Sat 3 espera en el punto de lanzamiento"),
        "view": r"La Tierra en el centro",
        "reset": r"notification Reinicio",
        "first": r"Impulso hacia arriba",
        "second": r"Impulso hacia abajo",
        "launched": r"notification (Se ha lanzado Sat \d|Sat \d ya está en vuelo)",
        "colour": "Color del satélite",
    },
    "it": {
        "choose": r"notification .*Nessun satellite selezionato.*freccia",
        "launch": r"notification Sat 1 è stato lanciato",
        "crash": r"notification Sat 1 si è schiantato sulla Terra "
                 r"(in alto|in basso|a sinistra|a destra)",
        "thrust": r"notification Sat 1, ancora 29 unità di carburante",
        "where": r"Spinta verso destra.*Sat 1 si è schiantato sulla Terra",
        "states": ("Sat 1 si è schiantato sulla Terra", "Sat 2 attende al punto di lancio",
                   "Sat 3 attende al punto di lancio"),
        "view": r"La Terra al centro",
        "reset": r"notification Ripristino",
        "first": r"Spinta verso l'alto",
        "second": r"Spinta verso il basso",
        "launched": r"notification Sat \d (è stato lanciato|è già in volo)",
        "colour": "Colore del satellite",
    },
}
LANGUAGE = sys.argv[2] if len(sys.argv) > 2 else "fr"
T = SAID[LANGUAGE]



class Speech:
    """What Orca has said, utterance by utterance, with the time each was first seen."""

    def __init__(self, path):
        self.path = path
        self.heard = []  # (time, text)
        self.seen = 0

    def poll(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                data = f.read()
        except FileNotFoundError:
            return
        now = time.monotonic()
        utterances = [u.strip() for u in data.split("\x1e")]
        for text in utterances[self.seen:len(utterances) - 1]:
            self.heard.append((now, text))
        self.seen = max(self.seen, len(utterances) - 1)

    def mark(self):
        """A point from which to look for what is said next."""
        self.poll()
        return len(self.heard)

    def wait_for(self, pattern, since=0, timeout=TIMEOUT):
        """The time and text of what was said since the mark once it matches, up to the
        utterance that completes the match (speech-dispatcher hands on a message sentence by
        sentence); None if nothing matches in time."""
        end = time.monotonic() + timeout
        regex = re.compile(pattern)
        while True:
            self.poll()
            for last in range(since, len(self.heard)):
                text = " | ".join(t for _, t in self.heard[since:last + 1])
                if regex.search(text):
                    return self.heard[last][0], text
            if time.monotonic() > end:
                return None
            time.sleep(0.02)

    def said(self, since=0):
        self.poll()
        return " | ".join(text for _, text in self.heard[since:])


def key(*keys):
    for k in keys:
        subprocess.run(["xdotool", "key", k], check=False)
        time.sleep(0.3)


def focus_window(pid):
    # With no window manager, the window is given the keyboard focus as a window manager would.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid), "--name",
                    "^Vostrelle$", "windowfocus", "--sync"], check=False,
                   stdout=subprocess.DEVNULL, timeout=TIMEOUT)


def private_home(root):
    """The environment of Orca and speech-dispatcher, all of it below `root`; the speech file."""
    env = private_dirs(root, os.environ)
    env.pop("SPEECHD_ADDRESS", None)
    spoken = os.path.join(root, "spoken.txt")
    speechd = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(os.path.join(speechd, "modules"))
    with open(os.path.join(speechd, "speechd.conf"), "w") as f:
        f.write('LogDir "%s"\nLogLevel 3\nAudioOutputMethod "libao"\n'
                'AddModule "generic" "sd_generic" "generic.conf"\nDefaultModule generic\n'
                % root)
    # Each utterance goes to the file, followed by a record separator. The generic module sets
    # up a sound output it never uses: libao's null driver stands for the sound card.
    with open(os.path.join(speechd, "modules", "generic.conf"), "w") as f:
        f.write('GenericExecuteSynth "printf \'%%s\\\\036\' \\\'$DATA\\\' >> %s"\n' % spoken)
        for language in SAID:
            f.write('GenericLanguage "%s" "%s" "utf-8"\nAddVoice "%s" "MALE1" "%s"\n'
                    % ((language,) * 4))
    with open(os.path.join(env["HOME"], ".libao"), "w") as f:
        f.write("default_driver=null\n")
    return env, spoken


ORCA = ("import sys\n"
        "from orca import orca\n"
        "orca.getSettingsManager().activate(None, {})\n"
        "sys.exit(orca.main())\n")


def start_orca(env, speech, log):
    since = speech.mark()
    orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA], env=env, stdout=log, stderr=log)
    up = speech.wait_for(r"(?i)screen reader on|lecteur d'écran activé", since, timeout=60)
    return orca, up is not None


def start_program(program, env, log):
    app_env = dict(env)
    app_env["QT_QPA_PLATFORM"] = "xcb"
    app_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    if LANGUAGE != "fr":
        app_env["LANGUAGE"] = LANGUAGE
    return subprocess.Popen([program], env=app_env, stdout=log, stderr=log)


def fly(speech):
    """Everything the user does once Orca and the program run, the focus on the second button."""
    # Enter on the second button, a thrust, with no satellite chosen; then Start.
    since = speech.mark()
    key("Return")
    told = speech.wait_for(T["choose"], since)
    check(told is not None, "a thrust with no satellite chosen says how to choose one")
    since = speech.mark()
    key("Tab", "Tab", "Tab")
    check(speech.wait_for(r"Start push button", since) is not None,
          "Tab reaches Start, and Orca says so")
    since = speech.mark()
    key("Return")
    told = speech.wait_for(T["choose"], since)
    check(told is not None, "Start with no satellite chosen says how to choose one: %s"
          % (told[1] if told else speech.said(since)))

    # The cursor key from Start chooses satellite 1; Enter then presses Start, the default button.
    since = speech.mark()
    key("Right")
    check(speech.wait_for(r"Sat 1", since) is not None, "the right arrow chooses Sat 1")
    time.sleep(1.0)
    since = speech.mark()
    pressed = time.monotonic()
    key("Return")
    launch = speech.wait_for(T["launch"], since)
    if check(launch is not None, "the launch is spoken"):
        check(launch[0] - pressed <= 1.0, "the launch is spoken within a second of Enter (%.2f s)"
              % (launch[0] - pressed))
    # A launch alone ends in a crash, 1235 ticks of a millisecond later.
    crash = speech.wait_for(T["crash"], since)
    if check(crash is not None, "the crash is spoken with where it happened: %s"
             % (crash[1] if crash else speech.said(since))) and launch:
        check(crash[0] - launch[0] <= 1.235 + 1.0 + 0.5,
              "the crash is spoken within a second of it (%.2f s after the launch was heard)"
              % (crash[0] - launch[0]))

    # A thrust to the right: Shift+Tab twice from the radio button reaches it.
    key("shift+Tab", "shift+Tab")
    time.sleep(1.0)
    since = speech.mark()
    key("Return")
    thrust = speech.wait_for(T["thrust"], since)
    check(thrust is not None, "a thrust says the fuel left: %s" % speech.said(since))

    # Where am I, on the thrust button: the chosen satellite's state.
    time.sleep(1.0)
    since = speech.mark()
    key("KP_Enter")
    where = speech.wait_for(T["where"], since)
    check(where is not None, "where am I on a command tells the chosen satellite's state: %s"
          % speech.said(since))

    # Flat review, up from the focus to the top of the window: the orbit view's lines. The
    # keypad's keys as Orca knows them with Num Lock off: KP_Up reads the current line, KP_Home
    # the one above.
    # On a busy machine Orca may miss a key (Qt's forwarding of it to Orca times out): the user
    # then goes on reviewing from where the review stands, and what was heard adds up.
    states = T["states"]
    since = speech.mark()
    for _ in range(3):
        start = speech.mark()
        key("KP_Up")
        speech.wait_for(r".", start, timeout=5)
        for _ in range(6):
            if speech.wait_for(T["view"], start, timeout=3):
                break
            key("KP_Home")
        time.sleep(1.0)
        if all(s in speech.said(since) for s in states):
            break
    review = speech.said(since)
    check(all(s in review for s in states),
          "flat review reads each satellite's state in the orbit view: %s" % review)

    # Réinitialisation: Tab from the thrust button passes Start, Sat 1 and Efface orbites.
    key("Tab", "Tab", "Tab", "Tab")
    time.sleep(1.0)
    since = speech.mark()
    key("Return")
    reset = speech.wait_for(T["reset"], since)
    check(reset is not None, "the reset is spoken: %s" % speech.said(since))


def late_start(program, env, speech, log):
    """The program, then Orca 5 s after it: the program, Orca, and the mark from which Tab was
    spoken (None if it was not)."""
    launched = time.monotonic()
    app = start_program(program, env, log)
    focus_window(app.pid)
    time.sleep(max(0.0, launched + 5.0 - time.monotonic()))
    orca, up = start_orca(env, speech, log)
    if not check(up, "Orca starts and speaks"):
        return app, orca, None
    # Orca learns of the program as the program joins the accessibility bus, a moment after
    # the status changes: Tab is pressed again while nothing is spoken.
    started = time.monotonic()
    since = speech.mark()
    told = None
    for _ in range(3):
        key("Tab")
        told = speech.wait_for(r"push button", since, timeout=3)
        if told:
            break
    if check(told is not None, "with Orca started after the program, Tab is spoken: %s"
             % speech.said(since)):
        check(told[0] - started <= 3.0, "Tab is spoken within 3 s of Orca's start (%.2f s)"
              % (told[0] - started))
    return app, orca, since if told else None


def run(program, root):
    env, spoken = private_home(root)
    speech = Speech(spoken)
    log = open(os.path.join(root, "processes.log"), "w")
    app = orca = bus = None
    try:
        # The bus not announced on the X display, as on a desktop where it was started for
        # another display or none (Wayland), so that the status alone tells the program when a
        # screen reader comes.
        print("The bus not announced on the X display", flush=True)
        phase = time.monotonic()
        bus = start_bus(env, log, announced=False)
        if not check(bus is not None, "the accessibility bus starts, not announced"):
            return
        app, orca, since = late_start(program, env, speech, log)
        if since is None:
            return
        # Back to the second button, where the flight starts.
        for _ in range(10):
            if speech.wait_for(T["second"] + r" push button[^|]*$", since, timeout=2):
                break
            since = speech.mark()
            key("shift+Tab")
        fly(speech)

        # No description is read with a semicolon or a colon; only the colour keys' names hold
        # one.
        # Orca's speech marks ('<mark name="157:159"/>') are its own, not the program's: on a
        # busy machine the speech module may write a piece of one beside an utterance.
        said = [re.sub(r"\d+:\d+", "", text) for _, text in speech.heard
                if T["colour"] not in text]
        check(not any(";" in t or ":" in t for t in said), "no ';' or ':' is read aloud: %s"
              % [t for t in said if ";" in t or ":" in t])

        # The program started again beside the running Orca.
        stop(app)
        app = start_program(program, env, log)
        focus_window(app.pid)
        check(speech.wait_for(T["first"], speech.mark()) is not None,
              "started beside Orca, the program's focus is spoken")
        # To Start, then a satellite, a key at a time, each heard before the next: on a busy
        # machine Orca may let a key through late.
        for _ in range(8):
            since = speech.mark()
            key("Tab")
            if speech.wait_for(r"Start push button", since, timeout=3):
                break
        for _ in range(3):
            since = speech.mark()
            key("Right")
            if speech.wait_for(r"(Sat 1|Sat2|sat3)\.", since, timeout=3):
                break
        time.sleep(1.0)
        launched = None
        for _ in range(3):
            since = speech.mark()
            key("Return")
            launched = speech.wait_for(T["launched"], since,
                                       timeout=5)
            if launched:
                break
        check(launched is not None, "started beside Orca, the launch is spoken")
        stop(app)
        stop(orca)
        stop(bus)
        app = orca = bus = None
        print("%.1f s" % (time.monotonic() - phase), flush=True)

        # The bus announced on the X display, as X11 desktops start it.
        print("The bus announced on the X display", flush=True)
        phase = time.monotonic()
        bus = start_bus(env, log, announced=True)
        if not check(bus is not None, "the accessibility bus starts, announced on the display"):
            return
        app_log = open(os.path.join(root, "program.log"), "w")
        app, orca, since = late_start(program, env, speech, app_log)
        if since is None:
            return
        # Orca stopped, and the program used without it: Tab moves the focus on, which the
        # restarted Orca then reads from where it stands.
        stop(orca)
        orca = None
        app_log.flush()
        before = os.path.getsize(app_log.name)
        key("Tab", "Tab", "Tab")
        time.sleep(0.5)
        with open(app_log.name, encoding="utf-8", errors="replace") as f:
            f.seek(before)
            printed = f.read()
        check(printed == "", "with Orca gone, the program prints nothing for its keys: %r"
              % printed)
        orca, up = start_orca(env, speech, log)
        if check(up, "Orca starts again and speaks"):
            told = None
            for _ in range(3):
                since = speech.mark()
                key("Tab")
                told = speech.wait_for(r"push button", since, timeout=3)
                if told:
                    break
            check(told is not None, "Orca started again reads the program: Tab is spoken: %s"
                  % speech.said(since))
        print("%.1f s" % (time.monotonic() - phase), flush=True)
    finally:
        stop(app)
        stop(orca)
        stop(bus)
        log.close()
        if failures:
            print("What Orca said:", speech.said())
            with open(os.path.join(root, "processes.log")) as f:
                print(f.read()[-4000:])


def main(program):
    if LANGUAGE not in SAID:
        print("tst_e2e_orca.py: no sentences for the language %r" % LANGUAGE)
        return 2
    with tempfile.TemporaryDirectory(prefix="vostrelle-orca-") as root:
        run(program, root)
    return outcome()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
