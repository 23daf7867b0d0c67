/*
 * Keeps a palette filled with the option buttons that the current workshop, workbench and command
 * offer, and shows or hides it to match. Frame notifications reach the ReactTo methods;
 * AddOptions, PartialClear and ClearCategory change the three entry lists for them. Relink then
 * turns the lists into the linked chain of children, and CheckVisibility decides from entries and
 * representations whether the palette belongs on screen. The lists own the entries while the chain
 * holds references of its own, so a removed entry leaves both before its release.
 */
#include "ZEMContextOptionPalette.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ZEMAfrCommandActivateNotification.h"
#include "ZEMAfrPaletteDynamicNotification.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMBeforeWorkshopCreateRepsNotification.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMCheck.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommand.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderWithSDO.h"
#include "ZEMCommandHeaderWithSDORep.h"
#include "ZEMCommandSelector.h"
#include "ZEMDialog.h"
#include "ZEMEnvironment.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMIAfrCmdPaletteOptions.h"
#include "ZEMIAfrPaletteOptions.h"
#include "ZEMObject.h"
#include "ZEMPalette.h"
#include "ZEMPaletteOptionHeader.h"
#include "ZEMSDOAddRepNotification.h"
#include "ZEMStateChangeNotification.h"
#include "ZEMTrace.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMContextOptionPalette, Component, ZEMFrmPalette, "ApplicationFrame");

namespace {
const ZEMTrace& PaletteTrace() {
  // Built on the first call and kept for the whole process, so the helpers below can ask for it at
  // any time.
  static const ZEMTrace trace("AfrToolsPalette", "Tools Palette", ZEMTrace::Stdout);
  return trace;
}
bool Tracing() { return ZEMDevelopmentStage(0) && PaletteTrace().IsActive(); }
void TraceCategory(const char* text, int category) {
  if (Tracing()) PaletteTrace().Trace(" %s[%d]\n", text, category);
}
// The identifier is converted only when tracing is on, so callers may pass it without a check of
// their own.
void TraceId(const char* text, const ZEMString& identifier) {
  if (Tracing()) PaletteTrace().Trace(" %s[%s]\n", text, identifier.ConvertToChar());
}

// The prefix keeps separator names apart between categories, since Append numbers them within each
// category. Anything that is neither workshop nor workbench counts as a command.
const char* SeparatorPrefix(int category) {
  switch (category) {
    case ZEMContextOptionPalette::Workshop: return "PaletteSepWs";
    case ZEMContextOptionPalette::Workbench: return "PaletteSepWb";
    default: return "PaletteSepCmd";
  }
}

// A null node answers false, because dynamic_cast of a null pointer gives null.
bool IsSeparator(const ZEMCmdAccess* node) { return dynamic_cast<const ZEMCmdSeparator*>(node) != nullptr; }

ZEMCmdStarter* AsStarter(ZEMCmdAccess* node) { return dynamic_cast<ZEMCmdStarter*>(node); }

// The frame's toolbar-visibility flag stays what it was across the palette's
// own show and hide: they are not the user's configuration.
struct KeepToolbarFlag {
  int saved = l_ZEMApplicationFrame::TlbVisHasChanged;
  ~KeepToolbarFlag() { l_ZEMApplicationFrame::TlbVisHasChanged = saved; }
};

// Without a frame the answer is false, so callers go on as if the frame were alive.
bool FrameDestroying() {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  return letter && letter->IsDestroying();
}

// Answers null when there is no frame or the frame has no document yet; ShowInMainWindow then does
// nothing.
ZEMDialog* MainDocumentWindow() {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  ZEMApplicationDocument* window = frame ? frame->GetApplicationDocument() : nullptr;
  return window;
}

// One rebuild of the palette's representations for a whole reaction.
struct Batch {
  // The handle keeps the palette alive until EndTransaction has run, even if a callback drops the
  // last other reference. Relink opens its own transaction inside this one, so begin and end must
  // stay paired.
  explicit Batch(ZEMCmdContainer* palette) : held(palette) { held->BeginTransaction(); }
  ~Batch() { held->EndTransaction(); }
  ZEMHandle<ZEMCmdContainer> held;
};

// The options a command gives, or none when it does not answer.
ZEMHandle<ZEMIAfrCmdPaletteOptions> CommandOptions(ZEMCommand* command) {
  return command ? ZEMHandle<ZEMIAfrCmdPaletteOptions>(static_cast<ZEMBaseUnknown*>(command))
                 : ZEMHandle<ZEMIAfrCmdPaletteOptions>();
}
}  // namespace

// The two fixed separators are created once and reused by each Relink. They belong to the palette
// itself and are in none of the entry lists, so the destructor releases them separately.
ZEMContextOptionPalette::ZEMContextOptionPalette()
    : ZEMFrmPalette(ZEMString("ContextualOptions"), Dynamic),
      _first(new ZEMCmdSeparator(ZEMString("Separator1"), Declared)),
      _second(new ZEMCmdSeparator(ZEMString("Separator2"), Declared)) {
  NoCusto();
}

ZEMContextOptionPalette::~ZEMContextOptionPalette() {
  // Has to come first: releasing a command starter below may raise the delete event that Append
  // subscribed to, and its handler would change the very list being emptied.
  RemoveAllSubscriptions();
  // The chain first, so that each entry is unlinked before its release.
  ZEMCmdAccess* old = nullptr;
  if (ZEMCmdAccess* child = GetChild()) {
    // The nodes are collected before any link is cut, because cutting a link loses the way to the
    // rest of the chain.
    std::vector<ZEMCmdAccess*> chain;
    for (ZEMCmdAccess* node = child; node; node = node->GetNext()) chain.push_back(node);
    SetChild(nullptr);
    // The first child is released last: the palette held that reference, while the others were
    // held by the node before them.
    old = child;
    for (ZEMCmdAccess* node : chain) {
      ZEMCmdAccess* next = node->GetNext();
      if (next) {
        node->SetNext(nullptr);
        next->Release();
      }
    }
    old->Release();
  }
  // Gives back the reference that each list has held since the entry was created. The entry is
  // taken off the list before its release, so the list never holds a released pointer.
  for (int category = Command; category >= Workshop; --category) {
    std::vector<ZEMCmdAccess*>& entries = Entries(category);
    while (!entries.empty()) {
      ZEMCmdAccess* entry = entries.back();
      entries.pop_back();
      entry->Release();
    }
  }
  _first->Release();
  _second->Release();
}

// Category numbers run from 1 to 3 and array slots from 0 to 2. Numbers outside the range are
// clamped, so 0 reaches the first list and 9 the last one, and the index stays in bounds.
std::vector<ZEMCmdAccess*>& ZEMContextOptionPalette::Entries(int category) {
  return _entries[std::clamp(category, 1, 3) - 1];
}

const std::vector<ZEMCmdAccess*>& ZEMContextOptionPalette::GetEntries(PaletteCategory category) const {
  return _entries[std::clamp(static_cast<int>(category), 1, 3) - 1];
}

// The records are packed from the front and category 0 marks a free slot, so the first free slot
// ends the count. ForgetRowEnds and InsertEOLSeparators keep that order.
int ZEMContextOptionPalette::GetRowEndSeparatorCount() const {
  int count = 0;
  while (count < kRowEndSeparators && _rowEnds[count].category != 0) ++count;
  return count;
}

// Answers 0 for an option that has no record; a record is found by header identifier, not by
// pointer.
int ZEMContextOptionPalette::GetDisabledCount(const ZEMString& identifier) const {
  for (const Disabled& record : _disabled)
    if (record.header && record.header->GetID() == identifier) return record.count;
  return 0;
}

// The pointer goes into the container itself, so it must not be used after a record has been added
// or erased.
ZEMContextOptionPalette::Disabled* ZEMContextOptionPalette::FindDisabled(const ZEMString& identifier) {
  for (Disabled& record : _disabled)
    if (record.header && record.header->GetID() == identifier) return &record;
  return nullptr;
}

// ---------------------------------------------------------------- subscriptions

void ZEMContextOptionPalette::Init() {
  // Without a frame there is nothing to subscribe to, and the method ends here.
  ZEMCheckReturnVoid(ZEMApplicationFrame::GetFrame());
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  // Two senders are involved: access changes and workshop representations come from the frame's
  // letter, the command, state and dynamic option notifications from the frame itself. If either
  // has no callback manager, only its own subscriptions are left out.
  if (ZEMCallbackManager* letter = ZEMGetDefaultCallbackManager(l_ZEMApplicationFrame::GetFrame())) {
    AddCallback(letter, ZEMAfrAccessChangedNotification::ClassName(),
                ZEMSubscriberMethodCast(&ZEMContextOptionPalette::ReactToAccessChange));
    AddCallback(letter, ZEMBeforeWorkshopCreateRepsNotification::ClassName(),
                ZEMSubscriberMethodCast(&ZEMContextOptionPalette::ReactToWorkshopCreateReps));
  }
  if (ZEMCallbackManager* envelope = frame->GetCallbackManager()) {
    AddCallback(envelope, ZEMAfrCommandActivateNotification::ClassName(),
                ZEMSubscriberMethodCast(&ZEMContextOptionPalette::ReactToCommandActivation));
    AddCallback(envelope, ZEMStateChangeNotification::ClassName(),
                ZEMSubscriberMethodCast(&ZEMContextOptionPalette::ReactToStateChange));
    AddCallback(envelope, ZEMAfrPaletteDynamicNotification::ClassName(),
                ZEMSubscriberMethodCast(&ZEMContextOptionPalette::ReactToDynamicChange));
  }
  CheckVisibility();
}

// ---------------------------------------------------------------- show and hide

int ZEMContextOptionPalette::Show(ZEMDialog* parent) {
  int answer = 0;
  {
    // The inner scope ends the guard right after the base call, so the flag is back before the
    // rest of the method runs.
    KeepToolbarFlag keep;
    answer = ZEMFrmPalette::Show(parent);
  }
  _shown = 1;
  if (ZEMPalette* palette = GetPalette()) palette->SetPaletteVisualIdentity();
  return answer;
}

void ZEMContextOptionPalette::Hide(int mode) {
  {
    KeepToolbarFlag keep;
    ZEMFrmPalette::Hide(mode);
  }
  _shown = 0;
}

// With no document window the palette stays marked as hidden, so a later reaction tries again.
void ZEMContextOptionPalette::ShowInMainWindow() {
  if (ZEMDialog* window = MainDocumentWindow()) Show(window);
}

// ---------------------------------------------------------------- the chain

void ZEMContextOptionPalette::Relink() {
  // The layout: workshop entries, Separator1 between workshop and workbench
  // entries, workbench entries, Separator2 before command entries that
  // follow others, command entries; row-end separators taken out stay out.
  auto recorded = [this](const ZEMCmdAccess* node) {
    for (const RowEnd& end : _rowEnds) {
      if (!end.category) break;
      if (end.separator == node) return true;
    }
    return false;
  };
  std::vector<ZEMCmdAccess*> chain;
  auto append = [&](int category) {
    for (ZEMCmdAccess* entry : Entries(category))
      if (!recorded(entry)) chain.push_back(entry);
  };
  // Example: with workshop entries A and B, no workbench entries and command entry C, the chain
  // becomes A, B, Separator2, C. With command entries alone no fixed separator is used, so the
  // palette does not open with one.
  const bool ws = !Entries(Workshop).empty(), wb = !Entries(Workbench).empty(), cmd = !Entries(Command).empty();
  append(Workshop);
  if (ws && wb) chain.push_back(_first);
  append(Workbench);
  if (cmd && (ws || wb)) chain.push_back(_second);
  append(Command);

  // Nothing to do when the chain is already so.
  {
    // Equal means the same pointers in the same order and both sides ending together; a chain that
    // is only a prefix of the other fails the last test.
    ZEMCmdAccess* node = GetChild();
    std::size_t i = 0;
    while (node && i < chain.size() && node == chain[i]) {
      node = node->GetNext();
      ++i;
    }
    if (!node && i == chain.size()) return;
  }

  _relinking = true;
  BeginTransaction();
  if (ZEMCmdAccess* child = GetChild()) {
    // Each link carries one reference. The old nodes are listed first, then every link is cut and
    // its reference given back; the lists still hold the entries, so those that stay survive the
    // cut.
    std::vector<ZEMCmdAccess*> old;
    for (ZEMCmdAccess* node = child; node; node = node->GetNext()) old.push_back(node);
    SetChild(nullptr);
    for (ZEMCmdAccess* node : old)
      if (ZEMCmdAccess* next = node->GetNext()) {
        node->SetNext(nullptr);
        next->Release();
      }
    child->Release();
  }
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // The reference is taken before linking, to match the Release that a later Relink or the
    // destructor makes for this link.
    chain[i]->AddRef();
    if (i == 0) SetChild(chain[i]);
    else chain[i - 1]->SetNext(chain[i]);
  }
  EndTransaction();
  _relinking = false;
}

// Adds a starter at the end of a list, and a separator behind it when the header asks for one. The
// reference from new passes to the list. Callers check for duplicates and call Relink afterwards,
// since the chain is not touched here.
void ZEMContextOptionPalette::Append(PaletteCategory category, ZEMCommandHeader* header) {
  std::vector<ZEMCmdAccess*>& entries = Entries(category);
  const ZEMString& id = header->GetID();
  auto* starter = new ZEMCmdStarter(ZEMString("Str") + id, Declared);
  starter->SetCommand(id, 0);
  entries.push_back(starter);
  // Only command starters are watched for deletion, and OnToolPalettesCommandDelete accordingly
  // looks only in the command list.
  if (category == Command)
    AddCallback(starter, ZEMCmdAccess::DeleteEvent(),
                ZEMSubscriberMethodCast(&ZEMContextOptionPalette::OnToolPalettesCommandDelete));
  auto* option = dynamic_cast<ZEMPaletteOptionHeader*>(header);
  if (option && option->IsFollowedBySeparator()) {
    // The number is the separator's own place in the list, counted from 1: behind the first
    // workshop starter the size is 1, which gives "PaletteSepWs2".
    const std::string name = SeparatorPrefix(category) + std::to_string(entries.size() + 1);
    entries.push_back(new ZEMCmdSeparator(ZEMString(name.c_str()), Declared));
  }
}

// Workshop and workbench options replace what their category held, even when the given list is
// empty. Command options are added to those already there, so the command's own options and its
// state options can stand side by side. Null headers and identifiers already present are skipped.
void ZEMContextOptionPalette::AddOptions(PaletteCategory category, const ZEMListPtrZEMCommandHeader& given) {
  TraceCategory("[Palette] Add options category : ", category);
  // A copy: the list may be the palette's own, or change under a callback.
  const ZEMListPtrZEMCommandHeader headers(given);
  // Separators taken out at row ends go back into the chain first, because the rows are about to
  // change and SetWidth works them out again.
  InsertEOLSeparators();
  auto present = [this, category](const ZEMString& id) {
    for (ZEMCmdAccess* entry : Entries(category))
      if (ZEMCmdStarter* starter = AsStarter(entry); starter && starter->GetHeaderIdentifier() == id) return true;
    return false;
  };
  if (category != Command) {
    ReleaseCategory(category);
    for (ZEMCommandHeader* header : headers) {
      if (!header || present(header->GetID())) continue;
      Append(category, header);
      auto* sdo = dynamic_cast<ZEMCommandHeaderWithSDO*>(header);
      if (sdo && sdo->GetCallbackManager()) {
        // A header may be given again each time its workshop or workbench returns, so the weak
        // references remember which ones are already subscribed to. They do not keep a header
        // alive, and dead ones are swept out before a new one is added.
        const bool followed = std::any_of(_followed.begin(), _followed.end(),
                                          [sdo](const ZEMSysWeakRef& r) { return r.Get() == sdo; });
        if (!followed) {
          AddCallback(sdo, ZEMSDOAddRepNotification::ClassName(),
                      ZEMSubscriberMethodCast(&ZEMContextOptionPalette::ReactToAddRep));
          std::erase_if(_followed, [](const ZEMSysWeakRef& r) { return !r.Get(); });
          _followed.emplace_back(sdo);
        }
      }
    }
  } else {
    for (ZEMCommandHeader* header : headers) {
      if (!header) continue;
      if (header->IsAvailable()) header->BecomeAvailable();
      // A recorded header still has its button from before it was disabled, so it is only made
      // available again instead of getting a second starter.
      if (Disabled* record = FindDisabled(header->GetID())) {
        TraceId("  - Header already registered, becomes available : ", header->GetID());
        record->header->BecomeAvailable();
        continue;
      }
      if (present(header->GetID())) continue;
      TraceId("  - Add header : ", header->GetID());
      Append(Command, header);
    }
  }
  // Relink must precede SetWidth, which measures rows by walking the chain.
  Relink();
  if (!headers.IsEmpty()) {
    SetWidth();
    // SetWidth clears _shown when the row length changes, so this also shows an already visible
    // palette again with its new width.
    if (!_shown) ShowInMainWindow();
  }
  Dump();
}

// Drops the records of separators that are about to be released, so none keeps a dangling pointer.
// Kept records move forward over the gaps: of A, B and C, losing B leaves A and C in the first two
// slots and the rest free.
void ZEMContextOptionPalette::ForgetRowEnds(const std::vector<ZEMCmdAccess*>& gone) {
  // A recorded row-end separator that goes leaves the record.
  int kept = 0;
  for (int i = 0; i < kRowEndSeparators && _rowEnds[i].category; ++i)
    if (std::find(gone.begin(), gone.end(), _rowEnds[i].separator) == gone.end()) _rowEnds[kept++] = _rowEnds[i];
  for (int i = kept; i < kRowEndSeparators; ++i) _rowEnds[i] = RowEnd{};
}

void ZEMContextOptionPalette::ReleaseCategory(PaletteCategory category) {
  std::vector<ZEMCmdAccess*> gone;
  // Once the list is swapped empty, Relink builds a chain without these entries while the local
  // list still holds their references.
  gone.swap(Entries(category));
  ForgetRowEnds(gone);
  Relink();
  for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
    // Unsubscribing comes before the release, so the palette's own release does not come back
    // through the delete handler.
    RemoveSubscriberCallbacks(*it);
    (*it)->Release();
  }
}

// For the command category the state options and disabled records go too; otherwise AddOptions
// would find a record for a button that no longer exists and add nothing.
void ZEMContextOptionPalette::ClearCategory(PaletteCategory category) {
  TraceCategory("[Palette] Clear category : ", category);
  ReleaseCategory(category);
  if (category == Command) {
    _stateOptions.RemoveAll();
    _disabled.clear();
  }
  Dump();
}

// Takes the given options out of the command list, except those with a disabled record, which keep
// their button and only become unavailable. This is how the options of a suspended command stay
// visible while another command runs.
void ZEMContextOptionPalette::PartialClear(const ZEMListPtrZEMCommandHeader& given) {
  if (Tracing()) PaletteTrace().Trace("[Palette] Partial clear\n");
  const ZEMListPtrZEMCommandHeader headers(given);
  if (!_second) return;
  std::vector<ZEMCmdAccess*> gone;
  std::vector<ZEMCmdAccess*>& entries = Entries(Command);
  for (ZEMCommandHeader* header : headers) {
    if (!header) continue;
    if (FindDisabled(header->GetID())) {
      TraceId("  - Header kept, becomes unavailable : ", header->GetID());
      header->BecomeUnavailable();
      continue;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
      ZEMCmdStarter* starter = AsStarter(entries[i]);
      if (!starter || starter->GetHeaderIdentifier() != header->GetID()) continue;
      TraceId("  - Remove header : ", header->GetID());
      // When the first entry goes, a separator right behind it goes too, so that the category does
      // not open with one: A, separator, B without A becomes just B.
      const bool withSeparator = i == 0 && entries.size() > 1 && IsSeparator(entries[1]);
      gone.push_back(entries[i]);
      if (withSeparator) gone.push_back(entries[1]);
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i), entries.begin() + static_cast<std::ptrdiff_t>(i + (withSeparator ? 2 : 1)));
      break;
    }
  }
  if (!gone.empty()) {
    // Order matters: the records are dropped, the chain is rebuilt without the nodes, and only
    // then are they released.
    ForgetRowEnds(gone);
    Relink();
    for (ZEMCmdAccess* node : gone) {
      RemoveSubscriberCallbacks(node);
      node->Release();
    }
  }
  Dump();
}

// Makes the current command options unavailable and counts how often each has been disabled. An
// option disabled twice has count 2. The record holds the header by handle, so it stays valid for
// the later comparison by identifier.
void ZEMContextOptionPalette::DisableOptions() {
  for (ZEMCmdAccess* entry : Entries(Command)) {
    ZEMCmdStarter* starter = AsStarter(entry);
    ZEMCommandHeader* header = starter ? starter->GetHeader(1) : nullptr;
    if (!header) continue;
    TraceId("[Palette] Disable option : ", header->GetID());
    header->BecomeUnavailable();
    if (Disabled* record = FindDisabled(header->GetID())) ++record->count;
    else _disabled.push_back(Disabled{ZEMHandle<ZEMCommandHeader>(header), 1});
  }
}

void ZEMContextOptionPalette::EnableOptions(const ZEMListPtrZEMCommandHeader& given) {
  const ZEMListPtrZEMCommandHeader headers(given);
  for (ZEMCommandHeader* header : headers) {
    if (!header) continue;
    TraceId("[Palette] Enable option : ", header->GetID());
    header->BecomeAvailable();
    // The option becomes available at once; the count decides only how long its record lasts. From
    // 2 it falls to 1 and the record stays, from 1 it falls to 0 and the record is erased, found
    // by its address.
    if (Disabled* record = FindDisabled(header->GetID()); record && --record->count <= 0)
      std::erase_if(_disabled, [record](const Disabled& r) { return &r == record; });
  }
}

// ---------------------------------------------------------------- row width

void ZEMContextOptionPalette::InsertEOLSeparators() {
  // The first slot tells whether anything is recorded. Clearing the records is enough to bring the
  // separators back, because they never left their lists and Relink skips only recorded ones.
  if (!_rowEnds[0].category) return;
  for (RowEnd& end : _rowEnds) end = RowEnd{};
  Relink();
}

// A separator that falls right after a full row is recorded, and Relink then leaves it out of the
// chain. With 7 buttons per row and a chain of 7 buttons, a separator and 3 buttons, that
// separator is recorded and the eighth button follows the seventh directly.
void ZEMContextOptionPalette::RemoveEOLSeparators() {
  ZEMPalette* palette = GetPalette();
  const int perRow = palette ? palette->GetNumPerRow() : 0;
  if (perRow <= 0) return;
  // Looks only in the three lists, so the fixed separators between categories are not found and
  // are never recorded.
  auto where = [this](const ZEMCmdAccess* node, int& category, int& position) {
    for (int c = Workshop; c <= Command; ++c) {
      const std::vector<ZEMCmdAccess*>& entries = Entries(c);
      const auto it = std::find(entries.begin(), entries.end(), node);
      if (it != entries.end()) {
        category = c;
        position = static_cast<int>(it - entries.begin()) + 1;
        return true;
      }
    }
    return false;
  };
  int count = 0;
  int recorded = GetRowEndSeparatorCount();
  bool changed = false;
  for (ZEMCmdAccess* node = GetChild(); node; node = node->GetNext()) {
    if (IsSeparator(node)) continue;
    if (++count < perRow) continue;
    ZEMCmdAccess* next = node->GetNext();
    if (!next) break;
    if (!IsSeparator(next)) {
      std::printf("*** Fin de ligne sans separateur!\n");
      break;
    }
    std::printf("$$$ Fin de ligne avec separateur!\n");
    int category = 0, position = 0;
    if (recorded < kRowEndSeparators && where(next, category, position)) {
      _rowEnds[recorded++] = RowEnd{category, position, next};
      changed = true;
    }
    count = 0;
  }
  // The relinking waits until the walk is over, since it would cut the links the loop is
  // following.
  if (changed) Relink();
}

// The row ends at the first separator with at least 7 buttons before it, counted over the whole
// chain: 5 buttons, a separator, 4 buttons and a separator give 9. If there is no such separator
// the width is 0. Up to 7 list entries, separators included, leave the setting alone.
void ZEMContextOptionPalette::SetWidth() {
  const std::size_t total = Entries(Workshop).size() + Entries(Workbench).size() + Entries(Command).size();
  if (total <= 7) return;
  int buttons = 0, width = 0;
  for (ZEMCmdAccess* node = GetChild(); node; node = node->GetNext()) {
    if (!IsSeparator(node)) {
      ++buttons;
    } else if (buttons >= 7) {
      width = buttons;
      break;
    }
  }
  if (width > 0) RemoveEOLSeparators();
  ZEMPalette* palette = GetPalette();
  if (palette && palette->GetNumPerRow() != width) {
    // Marked as hidden so that AddOptions, which calls this, shows the palette again.
    _shown = 0;
    palette->SetNumPerRow(width);
  }
}

// Writes the starters in order with a bar between categories: workshop entries A and B and
// workbench entry C give "A-->B--> |-->C".
void ZEMContextOptionPalette::Dump() {
  if (!Tracing()) return;
  std::string line;
  for (int c = Workshop; c <= Command; ++c) {
    const std::vector<ZEMCmdAccess*>& entries = Entries(c);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      ZEMCmdStarter* starter = AsStarter(entries[i]);
      if (!starter) continue;
      line += (line.empty() ? "" : "-->") + std::string(starter->GetCommand().ConvertToChar());
      const bool separated = c == Workshop ? !Entries(Workbench).empty()
                                           : c == Workbench && !Entries(Command).empty();
      if (separated && i + 1 == entries.size()) line += "--> |";
    }
  }
  PaletteTrace().Trace("[Palette] Dump\n%s\n", line.empty() ? "Empty" : line.c_str());
}

// ---------------------------------------------------------------- visibility

int ZEMContextOptionPalette::CheckRepVisibility(ZEMCmdRep* rep) {
  if (!rep) return 0;
  if (auto* sdo = dynamic_cast<ZEMCommandHeaderWithSDORep*>(rep)) return sdo->HasVisibleDialog() ? 1 : 0;
  return 1;
}

void ZEMContextOptionPalette::CheckVisibility() {
  const bool empty = Entries(Workshop).empty() && Entries(Workbench).empty() && Entries(Command).empty();
  bool onlySeparators = true;
  // An empty chain leaves the flag true, so it is treated like a chain of separators.
  for (ZEMCmdAccess* node = GetChild(); node && onlySeparators; node = node->GetNext())
    onlySeparators = IsSeparator(node);
  if (empty || onlySeparators) {
    if (_shown) Hide(1);
    return;
  }
  bool visible = false;
  // One starter with a visible representation is enough to keep the palette on screen.
  for (int c = Workshop; c <= Command && !visible; ++c)
    for (ZEMCmdAccess* entry : Entries(c))
      if (ZEMCmdStarter* starter = AsStarter(entry); starter && CheckRepVisibility(starter->GetRep())) {
        visible = true;
        break;
      }
  if (visible && !_shown) ShowInMainWindow();
  else if (!visible && _shown && !FrameDestroying()) Hide(1);
}

// ---------------------------------------------------------------- reactions

void ZEMContextOptionPalette::AddAccessOptions(PaletteCategory category, const ZEMString& name) {
  if (name.IsEmpty()) return;
  auto* object = new ZEMObject((name + "_Palette").ConvertToChar());
  void* out = nullptr;
  if (SUCCEEDED(object->QueryInterface(IID_ZEMIAfrPaletteOptions, &out)) && out) {
    auto* options = static_cast<ZEMIAfrPaletteOptions*>(out);
    AddOptions(category, options->GetOptions());
    // The interface is held until AddOptions has finished with the list it gave.
    options->Release();
  }
  object->Release();
}

void ZEMContextOptionPalette::ReactToAccessChange(const char*, void*, ZEMNotification* notification, void*, int) {
  ZEMFrmContext* pContext = ZEMFrmContext::GetContext();
  ZEMCheckReturnVoid(pContext);
  ZEMHandle<ZEMContextOptionPalette> hold(this);
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMCmdWorkshop* workshop = pContext->GetWorkshop();
  const ZEMString name = workshop ? workshop->GetName() : ZEMString("");
  // The context's workbench: the workshop may name its next one already.
  ZEMCmdWorkbench* workbench = workshop ? workshop->GetCurrentWorkbench() : nullptr;
  if (workshop && pContext->GetWorkbench()) workbench = pContext->GetWorkbench();
  const ZEMString workbenchName = workbench ? workbench->GetName() : ZEMString("");
  // The editor is compared as well as the name, so moving to another editor with the same workshop
  // still refills the palette.
  const bool workshopChanged = name != _workshopName || editor != _editor.Get();
  const bool workbenchChanged = !workshopChanged && workshop && workbenchName != _workbenchName;
  {
  // The scope closes before CheckVisibility, which judges by representations and so needs the
  // rebuild to be finished.
  Batch batch(this);
  if (workshopChanged) {
    ClearCategory(Workshop);
    ClearCategory(Workbench);
    // Only the workshop is filled in this pass. The emptied name makes the next access change see
    // a named workbench as new and fill its category then.
    _workbenchName = ZEMString("");
    _editor = ZEMWeakRef<ZEMFrmEditor>(editor);
    if (workshop) AddAccessOptions(Workshop, name);
    _workshopName = name;
  } else if (workbenchChanged) {
    ClearCategory(Workbench);
    if (workbench) AddAccessOptions(Workbench, workbenchName);
    _workbenchName = workbenchName;
  } else if (Entries(Workshop).empty() && Entries(Workbench).empty()) {
    // Nothing changed and nothing shown: the access the notification names
    // may have options now that it did not have before.
    auto* change = dynamic_cast<ZEMAfrAccessChangedNotification*>(notification);
    ZEMCmdAccess* access = nullptr;
    if (change) access = change->GetWorkshop() ? static_cast<ZEMCmdAccess*>(change->GetWorkshop())
                                               : static_cast<ZEMCmdAccess*>(change->GetWorkbench());
    const ZEMString accessName = access ? access->GetName() : ZEMString("");
    const bool isWorkshop = access && accessName == _workshopName;
    if (isWorkshop) ClearCategory(Workshop);
    ClearCategory(Workbench);
    if (workshop && workbench && access) AddAccessOptions(isWorkshop ? Workshop : Workbench, accessName);
  }
  if (!_shown && !FrameDestroying()) ShowInMainWindow();
  }
  CheckVisibility();
}

void ZEMContextOptionPalette::ReactToWorkshopCreateReps(const char*, void*, ZEMNotification*, void*, int) {
  ZEMHandle<ZEMContextOptionPalette> hold(this);
  {
    Batch batch(this);
    // The remembered workshop and workbench names stay, so a later access change that finds them
    // the same takes the branch for empty categories.
    ClearCategory(Workshop);
    ClearCategory(Workbench);
    ClearCategory(Command);
  }
  CheckVisibility();
}

// A new exclusive command replaces all command options. A new shared one keeps the earlier options
// but disables them and adds its own. For activation types 1 and 2 the options last taken are
// cleared and those of the given command are added, or enabled again while disabled records exist.
void ZEMContextOptionPalette::ReactToCommandActivation(const char*, void*, ZEMNotification* notification, void*,
                                                       int) {
  auto* activation = dynamic_cast<ZEMAfrCommandActivateNotification*>(notification);
  if (!activation) return;
  ZEMHandle<ZEMContextOptionPalette> hold(this);
  ZEMCommand* command = activation->GetActivatedCommand();
  // No active command means no command options at all.
  if (!command) {
    ClearCategory(Command);
    return;
  }
  ZEMHandle<ZEMCommand> holdCommand(command);
  const int type = activation->GetActivationType();
  const int mode = command->GetStartMode();
  auto takeBoth = [this, command]() {
    if (ZEMHandle<ZEMIAfrCmdPaletteOptions> options = CommandOptions(command)) {
      _commandOptions = options->GetOptions();
      AddOptions(Command, _commandOptions);
      _stateOptions = options->GetStateOptions();
      AddOptions(Command, _stateOptions);
    }
  };
  {
  Batch batch(this);
  if (type == 0 && mode == ZEMCommandModeExclusive) {
    ClearCategory(Command);
    takeBoth();
  } else if (type == 0 && mode == ZEMCommandModeShared) {
    // The state options go before DisableOptions runs, so they are not recorded as disabled
    // options to be kept.
    PartialClear(_stateOptions);
    DisableOptions();
    takeBoth();
  } else if ((type == 1 || type == 2) && (mode == ZEMCommandModeExclusive || mode == ZEMCommandModeShared)) {
    PartialClear(_commandOptions);
    PartialClear(_stateOptions);
    if (ZEMHandle<ZEMIAfrCmdPaletteOptions> options = CommandOptions(command)) {
      _commandOptions = options->GetOptions();
      if (_disabled.empty()) AddOptions(Command, _commandOptions);
      else EnableOptions(_commandOptions);
      _stateOptions = options->GetStateOptions();
      if (_disabled.empty()) AddOptions(Command, _stateOptions);
      else EnableOptions(_stateOptions);
    }
  } else {
    return;
  }
  }
  CheckVisibility();
}

// Replaces the state options when the running command enters another state; its other options
// stay. The command is found by following the selectors down to the first one that is not a
// selector itself.
void ZEMContextOptionPalette::ReactToStateChange(const char*, void*, ZEMNotification*, void*, int) {
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMCommandSelector* selector = editor ? editor->GetCommandSelector() : nullptr;
  if (!selector) return;
  ZEMCommand* command = selector->GetActivatedCommand();
  // Through nested selectors, at most as deep as the command tree can be.
  for (int depth = 0; depth < 64; ++depth) {
    auto* nested = dynamic_cast<ZEMCommandSelector*>(command);
    if (!nested) break;
    command = nested->GetActivatedCommand();
  }
  // A selector still in hand after 64 steps is given up, as is a missing command, and the palette
  // stays as it is.
  if (!command || dynamic_cast<ZEMCommandSelector*>(command)) return;
  ZEMHandle<ZEMContextOptionPalette> hold(this);
  ZEMHandle<ZEMCommand> holdCommand(command);
  {
    Batch batch(this);
    PartialClear(_stateOptions);
    if (ZEMHandle<ZEMIAfrCmdPaletteOptions> options = CommandOptions(command)) {
      _stateOptions = options->GetStateOptions();
      AddOptions(Command, _stateOptions);
    }
  }
  CheckVisibility();
}

void ZEMContextOptionPalette::ReactToDynamicChange(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* dynamic = dynamic_cast<ZEMAfrPaletteDynamicNotification*>(notification);
  if (!dynamic) return;
  ZEMHandle<ZEMContextOptionPalette> hold(this);
  const ZEMListPtrZEMCommandHeader headers(dynamic->GetHeaderList());
  // Joined to the state options, so the next state change or command change clears these headers
  // with them.
  _stateOptions.Append(headers);
  {
    Batch batch(this);
    AddOptions(Command, headers);
  }
  CheckVisibility();
}

void ZEMContextOptionPalette::ReactToAddRep(const char*, void*, ZEMNotification*, void*, int) { CheckVisibility(); }

// The starter is already being deleted, so it is only taken off the list; a Release here would be
// one too many.
void ZEMContextOptionPalette::OnToolPalettesCommandDelete(const char*, void* sender, ZEMNotification*, void*, int) {
  auto* starter = static_cast<ZEMCmdAccess*>(sender);
  std::vector<ZEMCmdAccess*>& entries = Entries(Command);
  std::erase(entries, starter);
}
