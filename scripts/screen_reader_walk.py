#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind pupil hears, key by key, with a real screen reader.

Run it under the screen reader harness (it installs Orca and a private desktop
the first time, as root), from the repository's folder:

    ../shared/tools/screen-reader/session /usr/bin/python3 scripts/screen_reader_walk.py [PROGRAM]

PROGRAM defaults to build/bin/plumora. Each line printed is a key and what the
reader said after it. Not part of the test suite: it needs a desktop and Orca.
"""
import json, os, sys, tempfile

sys.path.insert(0, os.environ.get("SCREEN_READER_TOOL", "../shared/tools/screen-reader"))
import spoken  # noqa: E402

program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin/plumora")


def home_with_pupil():
    """A data folder with the pupil "lea" (password "pw-lea"), a subject file and a task."""
    home = tempfile.mkdtemp()
    data = os.path.join(home, "Documents", "Plumora")
    os.makedirs(os.path.join(data, "user_lea", "Maths"))
    with open(os.path.join(data, "users.json"), "w") as f:
        json.dump({"lea": {"password": "pw-lea", "birth_year": 2012, "tutorial_done": True}}, f)
    with open(os.path.join(data, "user_lea", "agenda.json"), "w") as f:
        json.dump([{"date": "01/01/2099", "subject": "Maths", "task": "Exercices page 12"}], f)
    with open(os.path.join(data, "user_lea", "Maths", "cours.txt"), "w") as f:
        f.write("x")
    return home


def say(label, said):
    print(f"{label:34} -> {said}", flush=True)
    return " ".join(said)


def key(k, label=None):
    return say(label or k, spoken.key(k))


def tab_to(word, limit=30):
    """Presses Tab until the reader says `word`."""
    for _ in range(limit):
        if word in key("Tab"):
            return True
    return False


app = spoken.start([program], home_with_pupil())
print("== sign-in: the password field, then signing in")
say("(start)", spoken.settle())
say("type user name", spoken.type("lea"))
key("Tab")
say("type the password", spoken.type("pw-lea"))
key("Return", "Return (sign in)")
say("(after sign-in)", spoken.wait(2))

print("== the agenda: its name, its rows, adding a task")
tab_to("Agenda")
key("Return", "Return (open the agenda)")
key("Tab")
key("Tab")
key("shift+Tab", "Shift+Tab (back to + Ajouter)")
tab_to("Ajouter")
key("Return", "Return (+ Ajouter)")
key("Tab")
key("Down", "Down (Matière)")
key("Tab")
say("type the task", spoken.type("Lire"))
key("Return", "Return (Ajouter)")
say("(after saving)", spoken.wait(2))
key("Tab")

print("== back to the menu, the bot")
key("Escape")
tab_to("Retour")
key("Return", "Return (back)")
tab_to("Plumie")
key("Return", "Return (open Plumie)")
say("type a question", spoken.type("12*7"))
key("Return", "Return (ask)")
say("(after the answer)", spoken.wait(2))

print("== the import dialog and the chooser")
key("shift+Tab")
tab_to("Retour")
key("Return", "Return (back)")
tab_to("Importer")
key("Return", "Return (Importer)")
say("(file dialog)", spoken.wait(2))
key("Escape", "Escape (cancel the file dialog)")
key("Tab", "Tab (after the dialog)")
app.terminate()
