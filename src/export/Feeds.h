#pragma once
// Calendar feeds for calendar programs to subscribe to, in one directory
// that any web server can serve: room-<number>.ics per room,
// person-<last name>.ics per person, all.ics with every event.
#include <string>

#include "export/FolderWriter.h"
#include "export/Selection.h"

namespace exporter {

// The part of a file name made of a room number or a name (UTF-8): ASCII
// letters and digits as they are, every other byte as _ and two hex digits,
// so no typed text can leave the directory, hide a file or make two names
// one.
std::string feedName(const std::string& text);

// Writes the feeds of the selection into `folder`, each as it goes; the
// catalogue's rooms each get one, so that a room without events has its
// (empty) calendar too. A feed left from an earlier run that has no events
// now is emptied, not removed, so a subscriber sees its events go. An
// entry of a feed's name that is not a regular file of this account's (a
// link, a pipe, another account's file) is left alone and joins the
// folder's refused(). Throws platform::Failure.
void writeFeeds(const Selection& selection, FolderWriter& folder);

}  // namespace exporter
