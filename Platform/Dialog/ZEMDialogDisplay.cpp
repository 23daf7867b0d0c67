/*
 * Holds the installed display as a bare pointer that Set replaces without deleting the old one.
 */
#include "ZEMDialogDisplay.h"

namespace {
ZEMDialogDisplay*& Current() {
  static ZEMDialogDisplay* display = nullptr;
  return display;
}
}  // namespace

ZEMDialogDisplay::~ZEMDialogDisplay() {
  // Another display installed meanwhile stays installed.
  if (Current() == this) Current() = nullptr;
}

ZEMDialogDisplay* ZEMDialogDisplay::Get() { return Current(); }

void ZEMDialogDisplay::Set(ZEMDialogDisplay* display) { Current() = display; }

void ZEMDialogDisplay::Refresh() {}

int ZEMDialogDisplay::ShowsPlace(int, int) const { return 1; }
