#pragma once
// Calendar feeds for calendar programs to subscribe to, in one directory
// that any web server can serve: room-<number>.ics per room,
// person-<last name>.ics per person, all.ics with every event.
#include <filesystem>
#include <string>
#include <vector>

#include "export/Selection.h"

namespace exporter {

// The part of a file name made of a room number or a name (UTF-8): ASCII
// letters and digits as they are, every other byte as _ and two hex digits,
// so no typed text can leave the directory, hide a file or make two names
// one.
std::string feedName(const std::string& text);

// Writes the feeds of the selection into `dir`, each as it goes; the
// catalogue's rooms each get one, so that a room without events has its
// (empty) calendar too. A feed left from an earlier run that has no events
// now is emptied, not removed, so a subscriber sees its events go. Each
// file is written beside and renamed over the old one, and left as it is
// when nothing changed. An entry of a feed's name that is not a regular
// file of this account's (a link, a pipe, another account's file) is left
// alone: its name is returned. Throws platform::Failure.
std::vector<std::string> writeFeeds(const Selection& selection, const std::filesystem::path& dir);

}  // namespace exporter
