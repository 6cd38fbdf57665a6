// The file that keeps a reader's history ring from one run to the next.
#pragma once

#include "reader/document/history_ring.h"
#include "reader/user/identity.h"

namespace vorn::reader {

// Both report their failures.
void SaveHistoryFile(Host& host, const Identity& identity, const HistoryRing& ring);
// Of a file that is cut short, the entries that it has are taken. The ring stays as it was when this returns false.
bool LoadHistoryFile(Host& host, const Identity& identity, HistoryRing& ring);

}  // namespace vorn::reader
