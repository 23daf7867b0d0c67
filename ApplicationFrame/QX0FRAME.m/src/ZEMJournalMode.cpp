/*
 * Holds the process's one journal mode and tells subscribers when it is set. Readers use GetMode,
 * while followers subscribe on GetJournalMode to the ModeChanged event.
 */
#include "ZEMJournalMode.h"

ZEMImplementClass(ZEMJournalMode, Component, ZEMCallbackManager, "ApplicationFrame");

namespace {
// A function-local object, so that a subscriber made at load in another
// file finds it whatever the order of the files.
ZEMJournalMode& Singleton() {
  static ZEMJournalMode journal;
  return journal;
}
[[maybe_unused]] ZEMJournalMode* const madeAtLoad = &Singleton();
}  // namespace

ZEMJournalMode::ZEMJournalMode() = default;

// Only the mode is copied; subscribers stay with the original.
ZEMJournalMode::ZEMJournalMode(const ZEMJournalMode& other) : ZEMBaseUnknown(), ZEMCallbackManager(), _mode(other._mode) {}

ZEMJournalMode& ZEMJournalMode::operator=(const ZEMJournalMode& other) {
  _mode = other._mode;
  return *this;
}

ZEMJournalMode::~ZEMJournalMode() = default;

ZEMJournalMode* ZEMJournalMode::GetJournalMode() { return &Singleton(); }

ZEMJournalMode::Mode ZEMJournalMode::GetMode() { return Singleton()._mode; }

void ZEMJournalMode::SetMode(Mode mode) {
  ZEMJournalMode& journal = Singleton();
  // Stored before the dispatch, so that a callback calling GetMode reads the new value. Setting
  // the same mode again still notifies.
  journal._mode = mode;
  journal.DispatchCallbacks(ModeChanged(), nullptr, &journal);
}

const char* ZEMJournalMode::ModeChanged() {
  // The event is declared once, at the first call.
  static ZEMMetaClass* const event =
      ZEMMetaClass::DeclareEvent("ZEMJournalModeModeChangedEvt", nullptr, "ApplicationFrame");
  return event->GetName();
}
