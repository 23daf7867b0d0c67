/*
 * Shares one command among the status headers and writes its figures into their titles. The
 * registered headers form a list: the first to come activates the callback, the last to go
 * deactivates it. Refresh compares the current figures with those last shown and touches the
 * headers when a pair has changed, memory for kind 1 and times for the others.
 */
#include "ZEMAfrStatusCommand.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "ZEMAfrStatusHeader.h"
#include "ZEMKeepAlive.h"

ZEMImplementClass(ZEMAfrStatusCommand, Component, ZEMSysStsBaseCmd, "ApplicationFrame");

namespace {
int iconSet = 1;

ZEMUnicodeString Format(const char* format, float first, float second) {
  char text[96];
  std::snprintf(text, sizeof text, format, static_cast<double>(first), static_cast<double>(second));
  return ZEMUnicodeString::FromUTF8(text);
}
}  // namespace

ZEMAfrStatusCommand::~ZEMAfrStatusCommand() { Unregister(nullptr, 0); }

ZEMAfrStatusCommand* ZEMAfrStatusCommand::Get(int make) {
  if (auto* own = dynamic_cast<ZEMAfrStatusCommand*>(S_Command)) return own;
  // An S_Command of another class is left in place, and the caller gets null.
  if (!make || S_Command) return nullptr;
  auto* made = new (std::nothrow) ZEMAfrStatusCommand();
  S_Command = made;
  return made;
}

int ZEMAfrStatusCommand::GetIconSet() { return iconSet; }

void ZEMAfrStatusCommand::Register(ZEMAfrStatusHeader* header) {
  if (!header) return;
  if (_headers.empty()) {
    ActivateCallback();
    _headers.push_back(header);
  } else if (std::find(_headers.begin(), _headers.end(), header) == _headers.end()) {
    _headers.push_back(header);
  }
}

// The mode matters once the list is empty: 0 keeps the command for later headers, another value
// gives up S_Command and asks for destruction. The destructor passes 0, as it is already being
// destroyed.
void ZEMAfrStatusCommand::Unregister(ZEMAfrStatusHeader* header, int mode) {
  if (!header) {
    if (mode == 0)
      while (!_headers.empty()) Unregister(_headers.front(), 0);
    return;
  }
  auto it = std::find(_headers.begin(), _headers.end(), header);
  if (it == _headers.end()) return;
  _headers.erase(it);
  if (!_headers.empty()) return;
  if (mode == 0) {
    DeactivateCallback();
  } else {
    DeactivateCallback();
    if (S_Command == this) S_Command = nullptr;
    RequestDelayedDestruction();
  }
}

void ZEMAfrStatusCommand::Refresh() {
  if (_headers.empty()) return;
  ZEMKeepAlive hold(this);
  // A header may go while its title changes: the list of the moment.
  const std::list<ZEMAfrStatusHeader*> headers = _headers;
  if (_elapsed != _shownElapsed || _cpu != _shownCpu) {
    const ZEMUnicodeString title = Format("ela:%4.2f s cpu:%4.2f s", _elapsed, _cpu);
    for (ZEMAfrStatusHeader* header : headers)
      if (header->GetKind() != 1) header->SetTitle(title);
    _shownElapsed = _elapsed;
    _shownCpu = _cpu;
  }
  if (_occupation != _shownOccupation || _fragmentation != _shownFragmentation) {
    const ZEMUnicodeString title = Format("occ:%4.2f%% frg:%4.2f%%", _occupation, _fragmentation);
    for (ZEMAfrStatusHeader* header : headers)
      if (header->GetKind() == 1) {
        header->SetTitle(title);
        header->SetMemoryIcon(_occupation);
      }
    _shownOccupation = _occupation;
    _shownFragmentation = _fragmentation;
  }
}

void ZEMAfrStatusCommand::IconSetChange(int set) {
  if ((set != 1 && set != 2) || set == iconSet) return;
  iconSet = set;
  const float shown = _shownOccupation;
  // With -1 as the shown value Refresh sees a change and sets the icons from the new set. With no
  // header registered it returns early, and the old value is put back.
  _shownOccupation = -1;
  Refresh();
  if (_shownOccupation == -1) _shownOccupation = shown;
}
