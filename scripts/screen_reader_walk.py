#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind pupil hears, key by key, with a real screen reader.

Run it under the screen reader harness (it installs Orca and a private desktop
the first time, as root), from the repository's folder:

    ../shared/tools/screen-reader/session /usr/bin/python3 scripts/screen_reader_walk.py [PROGRAM]

PROGRAM defaults to build/bin/plumora; SCREEN_READER_TOOL names the harness's
folder when it is elsewhere. Each line printed is a key and what the reader
said after it. Not part of the test suite: it needs a desktop and Orca.
"""
import datetime, json, os, sys, tempfile, time

sys.path.insert(0, os.environ.get("SCREEN_READER_TOOL", "../shared/tools/screen-reader"))
import spoken  # noqa: E402

program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/bin/plumora")


def message(user, text):
    """A message written now: the chat lets older ones go."""
    now = time.time()
    return {"id": f"{now:.3f}", "user": user, "text": text,
            "timestamp": datetime.datetime.fromtimestamp(now).strftime("%Y-%m-%dT%H:%M:%S")}


def home_with_pupil():
    """A data folder with the pupil "lea" (password "pw-lea"), a subject file, a task, a
    message of the chat, and a file outside it to import."""
    home = tempfile.mkdtemp()
    data = os.path.join(home, "Documents", "Plumora")
    os.makedirs(os.path.join(data, "user_lea", "Maths"))
    with open(os.path.join(data, "users.json"), "w") as f:
        json.dump({"lea": {"password": "pw-lea", "birth_year": 2012, "tutorial_done": True}}, f)
    with open(os.path.join(data, "user_lea", "agenda.json"), "w") as f:
        json.dump([{"date": "01/01/2099", "subject": "Maths", "task": "Exercices page 12"}], f)
    with open(os.path.join(data, "user_lea", "Maths", "cours.txt"), "w") as f:
        f.write("x")
    with open(os.path.join(data, "messages.json"), "w") as f:
        json.dump([message("tom", "Bonjour")], f)
    with open(os.path.join(home, "devoir.txt"), "w") as f:
        f.write("devoir")
    return home, data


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


home, data = home_with_pupil()
app = spoken.start([program], home)
say("(start)", spoken.settle())
print("== account creation: the birth year's combo box before a year is chosen")
tab_to("Créez-en un")
key("Return", "Return (Créez-en un !)")
tab_to("Année de naissance")
key("Down", "Down (year, list closed)")
key("Down", "Down (year, list closed)")
tab_to("Retour")
key("Return", "Return (back)")

print("== sign-in: the password field, then signing in")
tab_to("Utilisateur")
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
tab_to("Ajouter")
key("Return", "Return (+ Ajouter)")
key("Tab", "Tab (to Matière)")
key("Down", "Down (Matière, list closed)")
key("Tab")
say("type the task", spoken.type("Lire"))
key("Return", "Return (Ajouter)")
say("(after saving)", spoken.wait(3))
key("Tab", "Tab (after the new row)")

print("== the gradebook: the scale's combo box, adding a grade")
tab_to("Retour")
key("Return", "Return (back)")
tab_to("Carnet")
key("Return", "Return (open the gradebook)")
tab_to("Ajouter une note")
key("Return", "Return (+ Ajouter une note)")
key("Tab", "Tab (to Note)")
say("type the grade", spoken.type("15"))
key("Tab", "Tab (to Sur)")
key("Down", "Down (Sur, list closed)")
key("Down", "Down (Sur, list closed)")
key("alt+Down", "Alt+Down (open the list)")
key("Up", "Up (in the list)")
key("Return", "Return (choose)")
key("Tab", "Tab (to Matière)")
key("shift+Tab", "Shift+Tab (back to Sur)")
tab_to("Enregistrer")
key("Return", "Return (Enregistrer)")
say("(after saving)", spoken.wait(3))
key("Tab", "Tab (after the new row)")

print("== the chat: one's own message, then another pupil's")
tab_to("Retour au menu")
key("Return", "Return (back)")
tab_to("Chat")
key("Return", "Return (open the chat)")
say("(in the chat)", spoken.wait(1))
say("type a message", spoken.type("Coucou"))
key("Return", "Return (send)")
say("(after sending)", spoken.wait(2))
with open(os.path.join(data, "messages.json")) as f:
    messages = json.load(f)
messages.append(message("carl", "Salut Lea, ça va ?"))
with open(os.path.join(data, "messages.json") + ".new", "w") as f:
    json.dump(messages, f)
os.replace(os.path.join(data, "messages.json") + ".new", os.path.join(data, "messages.json"))
say("(carl writes)", spoken.wait(4))
tab_to("Retour")
key("Return", "Return (back)")

print("== the bot")
tab_to("Plumie")
key("Return", "Return (open Plumie)")
say("type a question", spoken.type("12*7"))
key("Return", "Return (ask)")
say("(after the answer)", spoken.wait(2))
key("shift+Tab")
tab_to("Retour")
key("Return", "Return (back)")

print("== the import dialog, cancelled, then with a file chosen, and the chooser")
tab_to("Importer")
key("Return", "Return (Importer)")
say("(file dialog)", spoken.wait(2))
key("Escape", "Escape (cancel the file dialog)")
key("Tab", "Tab (after the dialog)")
key("shift+Tab", "Shift+Tab (back to Importer)")
key("Return", "Return (Importer)")
say("(file dialog)", spoken.wait(2))
say("type the file's path", spoken.type(os.path.join(home, "devoir.txt")))
key("Return", "Return (open it)")
say("(chooser)", spoken.wait(2))
key("Return", "Return (first subject)")
say("(box)", spoken.wait(2))
key("Return", "Return (close the box)")
say("(after the box)", spoken.wait(2))
key("Tab", "Tab (after the import)")

print("== a subject: deleting a file")
tab_to("Maths")
key("Return", "Return (open Maths)")
tab_to("Supprimer cours")
key("Return", "Return (delete cours.txt)")
say("(after deleting)", spoken.wait(3))
app.terminate()
