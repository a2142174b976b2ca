// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <filesystem>
#include <functional>

class Platform;
class QWidget;

// What the subject screen and the tile settings do to an entry of a pupil's
// folder through the desktop. Both take the entry's path as the file system
// names it, so that names which are not valid UTF-8 stay reachable.

// Asks over `parent` whether `entry`, whose disk has no trash, goes for good.
bool ask_remove_for_good(Platform& platform, const std::filesystem::path& entry, QWidget* parent);

// What became of an entry sent away; `reason`, in French, says why it (or
// part of it) stays.
struct Discarded {
    enum class Outcome { Trashed, RemovedForGood, Stayed };
    Outcome outcome;
    QString reason;
    bool stayed() const { return outcome == Outcome::Stayed; }
};

// Moves `entry` to the desktop's trash; only where its disk has none, and
// `for_good` says so (by default the pupil, asked over `parent`), is it
// removed for good (a link as a link, never what it points to).
Discarded discard_entry(Platform& platform, const std::filesystem::path& entry, QWidget* parent = nullptr,
                        const std::function<bool()>& for_good = {});

// What a screen reader is told once the file shown as `shown` has gone:
// "Fichier mis à la corbeille : …" or "Fichier supprimé définitivement : …";
// nothing while it stays.
QString discarded_notice(const Discarded& discarded, const QString& shown);

// Opens `entry` with its associated application; false when the desktop could not.
bool open_entry(Platform& platform, const std::filesystem::path& entry);

// A name from the file system as shown: bytes that are not UTF-8 become
// replacement characters, control characters their pictures (␊ for a line break).
QString shown_name(const std::filesystem::path& name);
