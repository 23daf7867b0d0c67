/*
 * Keeps the process-wide catalogue of workshops and workbenches as a tree: workshops are chained
 * at the top and each owns a chain of workbenches, with an index giving any entry by name. The
 * tree is built on first use from the class dictionary, the stored user workbenches and the
 * deployed components, in that order under each workshop, and the first to take a name keeps it.
 * Selectable entries, favourites, locks and market lists are derived from it on demand, each
 * behind its own "already read" flag or pointer. Favourites, user workbenches and locks are kept
 * in the FrameConfig settings, and a reset of the settings drops everything so that the next
 * access builds it again. Most lists hold bare pointers into the tree, so they must be emptied
 * before entries are released.
 */
#include "ZEMWorkbench.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

#include "ZEMApplicationFrame.h"
#include "ZEMChangeWorkbenchCommand.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkbenchServices.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMEnvironment.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMHandle.h"
#include "ZEMHashFrmString.h"
#include "ZEMIDeployedWorkbench.h"
#include "ZEMIDeployedWorkbenchesManager.h"
#include "ZEMIMultiWorkshopWorkbench.h"
#include "ZEMIWorkbenchTransition.h"
#include "ZEMMetaClass.h"
#include "ZEMMsgCatalog.h"
#include "ZEMObject.h"
#include "ZEMRecord.h"
#include "ZEMRscCatalog.h"
#include "ZEMSettingRepository.h"
#include "ZEMTrace.h"
#include "ZEMWorkbenchServices.h"
#include "ZEMWorkbenchSubcategory.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMWorkbench, Component, ZEMCallbackManager, "ApplicationFrame");

namespace {
// CreateUserItfWorkbench adds to the favourites only below this limit. A first default set larger
// than this is emptied whole, not cut to size.
constexpr int kMaxFavourites = 12;

// The suite's principal workbenches and workshops, listed first.
const char* const kPreferred[] = {
    "Product",         "ProductStructure", "ProductReview",  "Part",          "PartDesign",  "Sketcher",
    "Assembly",        "AssemblyDesign",   "Drawing",        "Drafting",      "Wireframe",   "SurfaceDesign",
    "SheetMetal",      "Analysis",         "Kinematics",     "Rendering",     "Process",
};

// Three groups of three: the slot is group times three plus state, so the pressed icon of the
// second group is slot 4.
const char* const kIconKeys[9] = {".Icon.NormalPnl", ".Icon.PressedPnl", ".Icon.FocusPnl",
                                  ".Icon.NormalCtx", ".Icon.PressedCtx", ".Icon.FocusCtx",
                                  ".Icon.NormalRep", ".Icon.PressedRep", ".Icon.FocusRep"};
// The kind an empty icon falls back to (itself: stays empty).
const int kIconFallback[9] = {0, 0, 0, 3, 3, 3, 6, 6, 6};
// Fixed icons of user entries. Slots 4 and 5 are empty, and an entry without a factory keeps them
// empty because ReadResources returns before the fallback is applied.
const char* const kUserIcons[9] = {"I_UserWorkPanel", "IP_UserWorkPanel", "IF_UserWorkPanel", "I_UserWorkCtx", "", "",
                                   "I_UserWorkMenu",  "IF_UserWorkMenu",  "IF_UserWorkMenu"};

ZEMSettingRepository* Config() { return ZEMSettingRepository::GetRepository("FrameConfig"); }

std::string Key(const char* base, int i) { return std::string(base) + std::to_string(i); }

// Zero stands for a missing repository, a failed read and a stored zero alike. Where the
// difference matters, as in ReadFavSetting, IsPresent must be asked.
int ReadInt(const ZEMSettingRepository* config, const char* key) {
  int value = 0;
  if (!config || FAILED(config->ReadSetting(key, value))) return 0;
  return value;
}

// A stored count: never negative, and never more than the repository could
// hold records for (a corrupt count must not make us walk for ever).
int ReadCount(const ZEMSettingRepository* config, const char* key) {
  const int value = ReadInt(config, key);
  if (!config || value <= 0) return 0;
  return std::min(value, config->GetSize());
}

// Never gives a null string: a missing or null setting becomes "", so callers can compare the
// result or test IsEmpty directly.
ZEMString ReadText(const ZEMSettingRepository* config, const std::string& key) {
  ZEMString value("");
  if (!config || FAILED(config->ReadSetting(key.c_str(), value)) || value.IsNull()) return ZEMString("");
  return value;
}

ZEMUnicodeString ReadTitle(const ZEMSettingRepository* config, const std::string& key) {
  ZEMUnicodeString value;
  if (!config || FAILED(config->ReadSetting(key.c_str(), value))) return ZEMUnicodeString();
  return value;
}

// The ".Title" message of the catalogue named after name; fallback when none.
ZEMUnicodeString CatalogueTitle(const ZEMString& name, const ZEMUnicodeString& fallback) {
  if (name.IsEmpty()) return fallback;
  const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(name.ConvertToChar());
  // The default passed is empty on purpose: an empty answer then means "no message" and the
  // caller's fallback is used.
  ZEMUnicodeString title = catalog ? catalog->BuildMessage((name + ".Title").ConvertToChar(), {}, ZEMUnicodeString())
                                   : ZEMUnicodeString();
  return title.IsEmpty() ? fallback : title;
}

// Locks are kept as titles, so this gives the title of a name without needing its entry, which
// Build may not have made yet.
ZEMUnicodeString TitleOrName(const ZEMString& name) {
  return CatalogueTitle(name, ZEMUnicodeString::FromUTF8(name.view()));
}

bool IsTrue(const ZEMString& value) { return value == "TRUE" || value == "true" || value == "True"; }

// The framework of a class for an interface, as the dictionary declares it.
ZEMString FrameworkOf(const ZEMString& className) {
  // A class that is unknown, or that has an empty framework name, gets a placeholder and is still
  // entered in the catalogue.
  const ZEMMetaClass* meta = ZEMMetaClass::Find(className.ConvertToChar());
  if (!meta || !*meta->GetFrameworkName()) return ZEMString("NoSuchFramework");
  return ZEMString(meta->GetFrameworkName());
}

// The catalogue's own token, only when none is registered for the name:
// the most recent one is the one used.
void RegisterFactoryToken(const ZEMString& factory, const ZEMString& name) {
  const std::vector<const ZEMFactoryToken*> tokens = ZEMFactoryToken::GetTokensFromObject(name.ConvertToChar());
  if (tokens.empty() || !tokens.back()) ZEMFactoryToken(factory.ConvertToChar(), name.ConvertToChar());
}

// The workshop names of a multi-workshop class, or null.
ZEMListValZEMString* WorkshopsOf(const ZEMString& className) {
  // The list can only be asked of an instance, so one is made for the question and released at
  // once. The caller owns the returned list and deletes it.
  auto* made = new ZEMObject(className.ConvertToChar());
  ZEMIMultiWorkshopWorkbench* multi = nullptr;
  ZEMListValZEMString* list = nullptr;
  if (SUCCEEDED(made->QueryInterface(IID_ZEMIMultiWorkshopWorkbench, reinterpret_cast<void**>(&multi))) && multi) {
    list = multi->GetListOfWorkshops();
    multi->Release();
  }
  made->Release();
  return list;
}
}  // namespace

// Everything the catalogue keeps for the process.
struct ZEMWorkbenchCatalogue {
  // First workshop. The whole tree hangs from it, through _next for workshops and _child for their
  // workbenches.
  ZEMWorkbench* head = nullptr;
  // Set before Build starts, so it means "built or being built".
  bool built = false;
  // Entries a user can choose, principal ones first. It holds bare pointers, so an entry must
  // leave this list before it is released.
  ZEMListPtrZEMWorkbench selectable;
  bool selectableBuilt = false;
  // Names as the settings hold them, while currentForbidden holds titles as changed in this
  // session. WriteForbiddenWkbsInSettings compares the two to find what was added and what was
  // dropped.
  ZEMListValZEMString previousForbidden;
  ZEMListValZEMUnicodeString currentForbidden;
  bool forbiddenRead = false;
  ZEMListPtrZEMWorkbench favourites;
  bool favouritesRead = false;
  // Turns false once a favourites count is found in the settings, even a zero, so that an emptied
  // list is not filled again with the defaults.
  bool neverStored = true;
  ZEMString nextWorkshop{""};
  ZEMString nextWorkbench{""};
  // Every entry by its name; names are unique in the catalogue.
  std::unordered_map<std::string, ZEMWorkbench*> index;

  static ZEMWorkbenchCatalogue& Get() {
    static ZEMWorkbenchCatalogue catalogue;
    // A function-local static is initialised once, so the listener is added a single time however
    // often Get is called.
    static const bool listening = [] {
      // What was read from the settings goes with them.
      ZEMSettingRepository::AddResetListener(&ZEMWorkbench::ResetForTests);
      return true;
    }();
    (void)listening;
    return catalogue;
  }

  static ZEMWorkbench* Make(const ZEMString& name, const char* framework, const ZEMString& factory) {
    return new ZEMWorkbench(name, framework, factory);
  }
  // emplace keeps an entry already indexed under the same name, so callers check GetWorkbench
  // first.
  static void Index(ZEMWorkbench* entry) { Get().index.emplace(entry->_name.str(), entry); }
  // The pointer is compared too, so that removing an entry that is not the indexed one leaves the
  // other reachable.
  static void Unindex(ZEMWorkbench* entry) {
    auto found = Get().index.find(entry->_name.str());
    if (found != Get().index.end() && found->second == entry) Get().index.erase(found);
  }
  // Appends at the end, because the chain order is the order in which GetWorkbenches lists the
  // entries.
  static void AppendTop(ZEMWorkbench* entry) {
    ZEMWorkbenchCatalogue& c = Get();
    Index(entry);
    if (!c.head) {
      c.head = entry;
      return;
    }
    ZEMWorkbench* last = c.head;
    while (last->_next) last = last->_next;
    last->_next = entry;
  }
  // The father owns the child through its chain; _father is only a way back up. The father must
  // already be in the tree.
  static void AppendChild(ZEMWorkbench* father, ZEMWorkbench* entry) {
    Index(entry);
    entry->_father = father;
    if (!father->_child) {
      father->_child = entry;
      return;
    }
    ZEMWorkbench* last = father->_child;
    while (last->_next) last = last->_next;
    last->_next = entry;
  }
  // Looks at workshops only. GetWorkbench would also find a child of that name, and a child cannot
  // serve as a father here.
  static ZEMWorkbench* TopEntry(const ZEMString& name) {
    for (ZEMWorkbench* top = Get().head; top; top = top->_next)
      if (top->_name == name) return top;
    return nullptr;
  }
  // Reads the head directly and so does not start a build. It does run during Build, when
  // AddUserEntry sets a title, and with no entry yet it sends nothing.
  static void SendUpdate() {
    if (ZEMWorkbench* head = Get().head)
      head->DispatchCallbacks(ZEMWorkbench::FavWorkbenchesUpdate(), nullptr, head);
  }
  static bool IsLocked(const ZEMUnicodeString& title) {
    return ZEMWorkbench::GetCurrentListOfForbiddenWkbs().Locate(title) != 0;
  }
  // Without locks no title needs reading.
  static bool OkToCreate(const ZEMString& name) {
    return ZEMWorkbench::GetCurrentListOfForbiddenWkbs().IsEmpty() || !IsLocked(TitleOrName(name));
  }
  static void Build();
  // The markets and the subcategory chain go (unloading, tests).
  static void ForgetMarkets() {
    // The market lists name the subcategories registered while they were filled, and
    // GetWorkbenchesForMarket lists a subcategory only when it is not registered yet. Dropping
    // both lets the next fill list them again.
    ZEMWorkbench::FreeMarketLists();
    delete ZEMWorkbenchSubcategory::GetFirstSubcategory();
  }
  static ZEMWorkbench* AddUserEntry(const ZEMString& name, const ZEMUnicodeString& title, ZEMWorkbench* father,
                                    const ZEMString& factory);
};

namespace {
// What the library frees when it is unloaded.
struct MarketsAtUnload {
  ~MarketsAtUnload() { ZEMWorkbenchCatalogue::ForgetMarkets(); }
} marketsAtUnload;
}  // namespace

// ---------------------------------------------------------------- entries

ZEMWorkbench::ZEMWorkbench(const ZEMString& name, const char* framework, const ZEMString& factory)
    : _name(name.IsNull() ? ZEMString("") : name),
      _title(ZEMUnicodeString::FromUTF8(_name.view())),
      _framework(framework ? framework : ""),
      _factory(factory.IsNull() ? ZEMString("") : factory) {
  for (ZEMString& icon : _icons) icon = ZEMString("");
}

// An entry owns its children and the siblings after it. Each sibling is cut from the chain before
// its release, so its own destructor finds nothing to follow and the depth stays that of the tree,
// not of the chain. To release one entry alone, its _next must be cleared first.
ZEMWorkbench::~ZEMWorkbench() {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  if (c.head == this) c.head = nullptr;
  // The chains are released iteratively: a long chain must not recurse.
  ZEMWorkbench* next = _next;
  _next = nullptr;
  if (ZEMWorkbench* child = _child) {
    _child = nullptr;
    child->Release();
  }
  while (next) {
    ZEMWorkbench* after = next->_next;
    next->_next = nullptr;
    next->Release();
    next = after;
  }
  delete _workshops;
}

// Computed once and kept. Equal hashes do not prove equal names, so GetWorkbenches compares the
// name as well.
unsigned int ZEMWorkbench::GetNameHash() {
  if (!_hashComputed) {
    _nameHash = ZEMHashFrmString(_name.ConvertToChar());
    _hashComputed = true;
  }
  return _nameHash;
}

// Reads the messages and resources of the entry at the first call of a getter, which avoids
// opening every catalogue while the tree is built.
void ZEMWorkbench::ReadResources() {
  if (_resourcesLoaded) return;
  // Set before reading, so an entry without catalogues is not looked up again at each getter.
  _resourcesLoaded = 1;
  if (_user) {
    for (int i = 0; i < 9; ++i) _icons[i] = ZEMString(kUserIcons[i]);
    // A user entry without a factory has no catalogue of its own and keeps the title given by
    // SetTitle. With a factory the reading goes on, and a ".Title" message replaces that title.
    if (_factory.IsEmpty()) return;
  }
  const char* name = _name.ConvertToChar();
  if (const ZEMMsgCatalog* messages = ZEMMsgCatalog::Get(name)) {
    auto message = [&](const char* suffix) {
      return messages->BuildMessage((_name + suffix).ConvertToChar(), {}, ZEMUnicodeString());
    };
    const ZEMUnicodeString title = message(".Title");
    if (!title.IsEmpty()) _title = title;
    // Missing texts fall back in a chain: help to title, then short and long help to help. With
    // only ".Title" given as "Part", all four read "Part", so the order of these steps matters.
    // Without a catalogue the help texts are left as they were.
    _help = message(".Help");
    if (_help.IsEmpty()) _help = _title;
    _shortHelp = message(".ShortHelp");
    if (_shortHelp.IsEmpty()) _shortHelp = _help;
    _longHelp = message(".LongHelp");
    if (_longHelp.IsEmpty()) _longHelp = _help;
  }
  if (const ZEMRscCatalog* resources = ZEMRscCatalog::Get(name)) {
    // Leaves the target untouched when the resource is missing or null, so the fixed icons of a
    // user entry survive.
    auto resource = [&](const char* suffix, ZEMString& into) {
      ZEMString value;
      if (resources->GetResource((_name + suffix).ConvertToChar(), value) == 0 && !value.IsNull()) into = value;
    };
    for (int i = 0; i < 9; ++i) {
      resource(kIconKeys[i], _icons[i]);
      // The fallback slot is always lower and already settled. With only ".Icon.NormalCtx" given,
      // slot 3 is read and slots 4 and 5 copy it, while slots 0 to 2 and 6 to 8 stay empty.
      if (_icons[i].IsEmpty() && kIconFallback[i] != i) _icons[i] = _icons[kIconFallback[i]];
    }
    resource(".Category", _category);
    resource(".Subcategory", _subcategory);
    resource(".Accelerator", _accelerator);
    resource(".Position", _position);
  }
}

const ZEMUnicodeString& ZEMWorkbench::GetTitle() {
  ReadResources();
  return _title;
}
const ZEMUnicodeString& ZEMWorkbench::GetHelp() {
  ReadResources();
  return _help;
}
const ZEMUnicodeString& ZEMWorkbench::GetShortHelp() {
  ReadResources();
  return _shortHelp;
}
const ZEMUnicodeString& ZEMWorkbench::GetLongHelp() {
  ReadResources();
  return _longHelp;
}
const ZEMString& ZEMWorkbench::GetIconName(int type) {
  ReadResources();
  // Types outside 1 to 8 give the normal panel icon: 0, 9 and -1 all end at slot 0.
  return _icons[type >= 1 && type <= 8 ? type : 0];
}
const ZEMString& ZEMWorkbench::GetAccelerator() {
  ReadResources();
  return _accelerator;
}
const ZEMString& ZEMWorkbench::GetSubcategory() {
  ReadResources();
  return _subcategory;
}
const ZEMString& ZEMWorkbench::GetCategory() {
  ReadResources();
  return _category;
}
ZEMString ZEMWorkbench::GetPosition() {
  ReadResources();
  return _position;
}

// Takes a copy and leaves the caller its own list; null changes nothing. The copy is made before
// the old list is deleted, so passing the entry's own list works.
void ZEMWorkbench::SetListOfWorkshops(const ZEMListValZEMString* workshops) {
  if (!workshops) return;
  auto* copy = new ZEMListValZEMString(*workshops);
  delete _workshops;
  _workshops = copy;
}

void ZEMWorkbench::SetTitle(const ZEMUnicodeString& title) {
  _title = title;
  ZEMWorkbenchCatalogue::SendUpdate();
}

void ZEMWorkbench::SetAccelerator(const ZEMString& accelerator, int store) {
  ReadResources();  // a later first read must not replace it
  _accelerator = accelerator.IsNull() ? ZEMString("") : accelerator;
  // ReadFavSetting passes zero: the value has just come from the settings, and storing now would
  // write a favourites list that is still being filled.
  if (!store) return;
  ZEMWorkbenchCatalogue::SendUpdate();
  WriteFavSetting();
}

// ---------------------------------------------------------------- building

void ZEMWorkbenchCatalogue::Build() {
  ZEMWorkbenchCatalogue& c = Get();
  // 1. The deployed workbenches.
  std::vector<ZEMHandle<ZEMBaseUnknown>> deployed;
  // The deployed components are only collected here. They can be entered once the workshops exist,
  // since each needs its father among the top entries.
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) {
    ZEMIDeployedWorkbenchesManager* manager = nullptr;
    if (SUCCEEDED(frame->QueryInterface(IID_ZEMIDeployedWorkbenchesManager, reinterpret_cast<void**>(&manager))) &&
        manager) {
      manager->ListDeployedWorkbenches(deployed);
      manager->Release();
    }
  }
  // The stored count of favourites.
  const ZEMSettingRepository* config = Config();
  const int stored = ReadCount(config, "nb");
  // 3. The workshops.
  bool modelEditorOff = ZEMGetEnv("ZEMEK2IsActive") && std::strcmp(ZEMGetEnv("ZEMEK2IsActive"), "TRUE") == 0;
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) {
    ZEMUnicodeString application;
    frame->GetApplicationName(application);
    if (application == ZEMUnicodeString::FromUTF8("XMK")) modelEditorOff = true;
  }
  ZEMListValZEMString workshops;
  for (const ZEMString& name : ZEMMetaClass::ListOfSupportedClass("ZEMIWorkshop")) {
    // Left out when either condition holds: the environment variable is exactly "TRUE", or the
    // application is named "XMK".
    if (modelEditorOff && name == "ZEMIAModelEditor") continue;
    if (ZEMWorkbench::IsTransient(name.ConvertToChar())) continue;
    workshops.Append(name);
  }
  // The workbenches of each workshop.
  ZEMListValZEMString multi;
  bool multiCollected = false;
  for (const ZEMString& workshop : workshops) {
    // A refused workshop takes its workbenches with it: they belong to no
    // other workshop.
    if (!OkToCreate(workshop) || ZEMWorkbench::GetWorkbench(workshop)) continue;
    // The workshop is appended before its workbenches because they are chained to it and its name
    // must already be indexed.
    ZEMWorkbench* father = Make(workshop, FrameworkOf(workshop).ConvertToChar(), ZEMString(""));
    AppendTop(father);
    // The dictionary ties a workbench to its workshop by interface name: workshop "Part" gives
    // "ZEMIPartConfiguration". GetWorkbenches builds the same name and must stay in step.
    const ZEMString configuration = "ZEMI" + workshop + "Configuration";
    for (const ZEMString& name : ZEMMetaClass::ListOfSupportedClass(configuration.ConvertToChar())) {
      if (name.IsEmpty() || ZEMWorkbench::IsTransient(name.ConvertToChar()) || !OkToCreate(name)) continue;
      if (ZEMWorkbench::GetWorkbench(name)) continue;  // entered under an earlier workshop
      AppendChild(father, Make(name, FrameworkOf(name).ConvertToChar(), ZEMString("")));
    }
    // Collected once, at the first workshop accepted. Names are removed as they are entered, so
    // later workshops look only at those still waiting.
    if (!multiCollected) {
      multi = ZEMMetaClass::ListOfSupportedClass("ZEMIMultiWorkshopWorkbench");
      multiCollected = true;
    }
    // Goes backwards because RemovePosition(m) shifts the positions after m, while those still to
    // be visited keep theirs.
    for (int m = multi.Size(); m >= 1; --m) {
      const ZEMString name = multi[m];
      ZEMListValZEMString* list = WorkshopsOf(name);
      if (!list) continue;
      for (int w = list->Size(); w >= 1; --w) {
        if (!((*list)[w] == workshop)) continue;
        // A workbench valid in several workshops gets one entry, under the first accepted workshop
        // that its list names. The full list is kept with the entry.
        if (!ZEMWorkbench::IsTransient(name.ConvertToChar()) && OkToCreate(name) && !ZEMWorkbench::GetWorkbench(name)) {
          ZEMWorkbench* entry = Make(name, FrameworkOf(name).ConvertToChar(), ZEMString(""));
          AppendChild(father, entry);
          // The entry copies the list, which is why it can be deleted below.
          entry->SetListOfWorkshops(list);
          multi.RemovePosition(m);
        }
        // One match settles this workshop. A name that was refused stays in multi.
        break;
      }
      delete list;
    }
    for (int i = 1; i <= stored; ++i) {
      // All stored records are read again for each workshop and those of other fathers passed
      // over. A record whose workshop was refused is therefore not entered, but it stays in the
      // settings.
      if (!(ReadText(config, Key("userWorkFather", i)) == workshop)) continue;
      const ZEMString name = ReadText(config, Key("userWorkName", i));
      const ZEMUnicodeString title = ReadTitle(config, Key("userWorkTitle", i));
      const ZEMString factory = ReadText(config, Key("userWorkFactory", i));
      // The lock is checked on the stored title, because the title of a user workbench lives in
      // its record and not in a message catalogue.
      if (name.IsEmpty() || ZEMWorkbench::GetWorkbench(name) || IsLocked(title)) continue;
      // A factory read from the settings has to be a bare name before it is registered as a token.
      // An empty one is accepted and makes a plain user workbench.
      if (!factory.IsEmpty() && !ZEMIsBareName(factory.ConvertToChar())) continue;
      AddUserEntry(name, title, father, factory);
    }
  }
  // 6. The deployed ones go last under their workshop.
  for (const ZEMHandle<ZEMBaseUnknown>& component : deployed) {
    if (!component) continue;
    ZEMIDeployedWorkbench* workbench = nullptr;
    if (FAILED(component->QueryInterface(IID_ZEMIDeployedWorkbench, reinterpret_cast<void**>(&workbench))) ||
        !workbench)
      continue;
    // The reference given by QueryInterface is handed back on the next line, so the handle has to
    // keep the interface alive for the rest of this turn.
    ZEMHandle<ZEMIDeployedWorkbench> hold(workbench);
    workbench->Release();
    ZEMString name;
    ZEMString workshop;
    // Starts empty, so a component that supplies no factory is refused below, whereas a stored
    // user workbench may go without one.
    ZEMString factory("");
    ZEMUnicodeString title;
    if (FAILED(workbench->GetWorkbenchName(name)) || name.IsEmpty() || ZEMWorkbench::GetWorkbench(name)) continue;
    if (FAILED(workbench->GetWorkshopName(workshop))) continue;
    workbench->GetWorkbenchFactory(factory);
    workbench->GetWorkbenchTitle(title);
    // The workshop must have been accepted above: a deployed workbench of a locked or transient
    // workshop finds no father and is left out.
    ZEMWorkbench* father = TopEntry(workshop);
    if (!father || IsLocked(title) || factory.IsEmpty()) continue;
    AddUserEntry(name, title, father, factory);
  }
  (void)c;
}

ZEMWorkbench* ZEMWorkbenchCatalogue::AddUserEntry(const ZEMString& name, const ZEMUnicodeString& title,
                                                  ZEMWorkbench* father, const ZEMString& factory) {
  if (!factory.IsEmpty()) RegisterFactoryToken(factory, name);
  // The framework of such an entry is its factory name, or "UserWorkbench" when it has none.
  ZEMWorkbench* entry = Make(name, factory.IsEmpty() ? "UserWorkbench" : factory.ConvertToChar(), factory);
  AppendChild(father, entry);
  // SetTitle also sends the favourites update, so listeners can be called here while Build is
  // still running.
  entry->SetTitle(title);
  entry->SetAsUser();
  return entry;
}

// ---------------------------------------------------------------- class operations

ZEMWorkbench* ZEMWorkbench::GetFirstWorkbench() {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  if (!c.built) {
    // Set before the build, not after: Build calls GetWorkbench to detect names already entered,
    // and with the flag still false each of those calls would start another build.
    c.built = true;
    ZEMWorkbenchCatalogue::Build();
  }
  return c.head;
}

ZEMWorkbench* ZEMWorkbench::GetWorkbench(const ZEMString& name) {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  // During the build the flag is already true, so this searches the entries made so far.
  if (!c.built) GetFirstWorkbench();
  if (name.IsEmpty()) return nullptr;
  const auto found = c.index.find(name.str());
  return found == c.index.end() ? nullptr : found->second;
}

// Searches the selectable entries and reads the resources of each until one matches. Two entries
// may share a title, and the first in list order is then returned.
ZEMWorkbench* ZEMWorkbench::GetWorkbenchFromTitle(const ZEMUnicodeString& title) {
  for (ZEMWorkbench* entry : GetWorkbenches())
    if (entry && entry->GetTitle() == title) return entry;
  return nullptr;
}

const ZEMListPtrZEMWorkbench& ZEMWorkbench::GetWorkbenches() {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  // Called for its effect: the tree must exist before c.head is walked.
  GetFirstWorkbench();
  if (c.selectableBuilt) return c.selectable;
  c.selectableBuilt = true;
  ZEMListPtrZEMWorkbench listed;
  for (ZEMWorkbench* top = c.head; top; top = top->_next) {
    if (!top->_child) {
      // A workshop without children is selectable itself only if the dictionary declares no
      // workbench for it. One whose workbenches were all refused, by lock or as transient, is not
      // offered in their place.
      const ZEMString configuration = "ZEMI" + top->_name + "Configuration";
      if (ZEMMetaClass::ListOfSupportedClass(configuration.ConvertToChar()).IsEmpty()) listed.Append(top);
    }
    for (ZEMWorkbench* child = top->_child; child; child = child->_next) listed.Append(child);
  }
  // Moves the preferred entries to the front in the order of the table. From "Alpha", "Drafting",
  // "Part" the result is "Part", "Drafting", "Alpha", since "Part" comes before "Drafting" there.
  for (const char* preferred : kPreferred) {
    const unsigned int hash = ZEMHashFrmString(preferred);
    for (int i = listed.Size(); i >= 1; --i) {
      // The hash is a cheap first test; the name comparison decides.
      if (listed[i]->GetNameHash() != hash || !(listed[i]->_name == preferred)) continue;
      c.selectable.Append(listed[i]);
      listed.RemovePosition(i);
      break;
    }
  }
  // The others follow in tree order.
  c.selectable.Append(listed);
  return c.selectable;
}

// The global resource file is asked first and any non-empty value there decides, so a "FALSE" in
// it overrules a "TRUE" in the workbench's own file. Without the global file nothing is transient
// and the own file is not opened.
int ZEMWorkbench::IsTransient(const char* name) {
  if (!name || !*name) return 0;
  const ZEMRscCatalog* global = ZEMRscCatalog::Get("ZEMWorkbenchTransient");
  if (!global) return 0;
  const std::string key = std::string(name) + ".Transient";
  auto answer = [&](const ZEMString& value, const char* where) {
    ZEMTrace trace("FRAME");
    if (trace.IsActive()) trace.Trace("%s-- getting transience from %s resource file: %s\n", name, where,
                                      value.ConvertToChar());
    return IsTrue(value) ? 1 : 0;
  };
  ZEMString value;
  if (global->GetResource(key.c_str(), value) == 0 && !value.IsEmpty()) return answer(value, "global");
  const ZEMRscCatalog* own = ZEMRscCatalog::Get(name);
  // Cleared so that nothing left from the global lookup can pass for an answer of the workbench's
  // own file.
  value = ZEMString();
  if (own && own->GetResource(key.c_str(), value) == 0 && !value.IsEmpty()) return answer(value, "workbench");
  return 0;
}

ZEMListValZEMString& ZEMWorkbench::GetForbiddenWkbsInSettings() {
  // One read fills both lists, so this call is made only to have previousForbidden ready.
  GetCurrentListOfForbiddenWkbs();
  return ZEMWorkbenchCatalogue::Get().previousForbidden;
}

// Works from the settings and message catalogues alone, without asking for entries, because Build
// needs the locks while it is still deciding which entries to make.
ZEMListValZEMUnicodeString& ZEMWorkbench::GetCurrentListOfForbiddenWkbs() {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  if (c.forbiddenRead) return c.currentForbidden;
  c.forbiddenRead = true;
  const ZEMSettingRepository* config = Config();
  if (!config) return c.currentForbidden;
  // Needs no bound by the repository size, as the loop below also stops at the end of the array.
  const int count = ReadInt(config, "NbForbiddenWkbs");
  ZEMListValZEMString names;
  if (count > 0) {
    // An array shorter than its count gives what it holds.
    std::vector<ZEMString> stored;
    config->ReadSetting("ForbiddenWorkbenches", stored);
    for (std::size_t i = 0; i < stored.size() && i < static_cast<std::size_t>(count); ++i)
      if (!stored[i].IsEmpty() && !names.Locate(stored[i])) names.Append(stored[i]);
  }
  c.previousForbidden = names;
  const int users = ReadCount(config, "nb");
  for (int i = 1; i <= users; ++i) {
    const ZEMString name = ReadText(config, Key("userWorkName", i));
    // Names found among the user records take their title from there and leave the list; the rest
    // go through their catalogue. With "Bolt" and "Drafting" locked and "Bolt" stored as "My
    // bolts", the result is "My bolts" followed by the title of "Drafting".
    if (name.IsEmpty() || !names.Locate(name)) continue;
    c.currentForbidden.Append(ReadTitle(config, Key("userWorkTitle", i)));
    names.RemoveValue(name);
  }
  for (const ZEMString& name : names) c.currentForbidden.Append(TitleOrName(name));
  return c.currentForbidden;
}

void ZEMWorkbench::SetCurrentListOfForbiddenWkbs(const ZEMListValZEMUnicodeString& titles) {
  // The stored locks must be read first: a first read coming later would append them to the titles
  // set here. Only memory changes; WriteForbiddenWkbsInSettings stores the result.
  GetCurrentListOfForbiddenWkbs();
  ZEMWorkbenchCatalogue::Get().currentForbidden = titles;
}

// Matches the stored names with the current titles. What is left of the names was unlocked and
// what is left of the titles is newly locked. With A and B stored and the titles of B and C
// current, A is dropped, C is added, and B and C are written.
void ZEMWorkbench::WriteForbiddenWkbsInSettings() {
  ZEMSettingRepository* config = Config();
  if (!config) return;
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  GetCurrentListOfForbiddenWkbs();
  // Working copies, because matched items are taken out of them while the shared lists have to
  // stay whole.
  ZEMListValZEMString names = c.previousForbidden;
  ZEMListValZEMString dropped;
  ZEMListValZEMUnicodeString titles = c.currentForbidden;
  bool changed = false;
  const int users = ReadCount(config, "nb");
  for (int i = 1; i <= users; ++i) {
    const ZEMString name = ReadText(config, Key("userWorkName", i));
    if (name.IsEmpty() || !names.Locate(name)) continue;
    const int at = titles.Locate(ReadTitle(config, Key("userWorkTitle", i)));
    if (at) {
      titles.RemovePosition(at);
    } else {
      dropped.Append(name);
      changed = true;
    }
    names.RemoveValue(name);
  }
  for (const ZEMString& name : names) {
    // The same fallback as when the lock was read: a workbench without
    // ".Title" is known by its name.
    const int at = titles.Locate(TitleOrName(name));
    if (at) titles.RemovePosition(at);
    else dropped.Append(name);
  }
  if (!dropped.IsEmpty()) {
    changed = true;
    for (const ZEMString& name : dropped) c.previousForbidden.RemoveValue(name);
  }
  // No title left over and no name dropped means the settings already agree, so nothing is
  // written.
  if (titles.IsEmpty() && !changed) return;
  // A new lock is stored by name, so its title is looked up among the selectable entries. A title
  // that matches none is passed over.
  for (const ZEMUnicodeString& title : titles)
    if (ZEMWorkbench* entry = GetWorkbenchFromTitle(title); entry && !c.previousForbidden.Locate(entry->_name))
      c.previousForbidden.Append(entry->_name);
  std::vector<ZEMString> stored(c.previousForbidden.begin(), c.previousForbidden.end());
  config->WriteSetting("NbForbiddenWkbs", static_cast<int>(stored.size()));
  // The array is never written empty. The count stored beside it is then 0, and the reader does
  // not open the array for a count of 0, so this word is not taken for a name.
  if (stored.empty()) stored.push_back(ZEMString("Empty"));
  config->WriteSetting("ForbiddenWorkbenches", stored);
  config->SaveRepository();
}

// ---------------------------------------------------------------- favourites

const char* ZEMWorkbench::FavWorkbenchesUpdate() {
  // The static initialiser declares the event on the first call only; later calls just return the
  // name.
  static const char* const name = [] {
    ZEMMetaClass::DeclareEvent("ZEMWorkbenchFavWorkbenchesUpdateEvt", nullptr, "ApplicationFrame");
    return "ZEMWorkbenchFavWorkbenchesUpdateEvt";
  }();
  return name;
}

void ZEMWorkbench::ReadFavSetting() {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  const ZEMSettingRepository* config = Config();
  if (!config) return;
  // The presence of the count is tested, not its value: a stored 0 is a choice to have no
  // favourites.
  if (config->IsPresent("nb_fav", "int")) c.neverStored = false;
  const int count = ReadCount(config, "nb_fav");
  for (int i = 1; i <= count; ++i) {
    const ZEMString name = ReadText(config, Key("fav", i));
    if (name.IsEmpty()) continue;
    const ZEMString accelerator = ReadText(config, Key("favAccel", i));
    ZEMWorkbench* entry = GetWorkbench(name);
    // A name stored twice is one favourite.
    if (!entry || c.favourites.Locate(entry)) continue;
    c.favourites.Append(entry);
    if (!accelerator.IsEmpty()) entry->SetAccelerator(accelerator, 0);
  }
}

// Numbers the favourites from 1 in list order, leaving out nulls and repeats. Old keys beyond the
// new count may remain, but ReadFavSetting stops at "nb_fav" and does not see them.
void ZEMWorkbench::WriteFavSetting() {
  ZEMSettingRepository* config = Config();
  if (!config) return;
  ZEMListPtrZEMWorkbench written;
  for (ZEMWorkbench* entry : ZEMWorkbenchCatalogue::Get().favourites)
    if (entry && !written.Locate(entry)) written.Append(entry);
  config->WriteSetting("nb_fav", written.Size());
  for (int i = 1; i <= written.Size(); ++i) {
    config->WriteSetting(Key("fav", i).c_str(), written[i]->_name);
    config->WriteSetting(Key("favAccel", i).c_str(), written[i]->GetAccelerator());
  }
  config->SaveRepository();
}

const ZEMListPtrZEMWorkbench& ZEMWorkbench::GetFavWorkbenches(unsigned char) {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  if (c.favouritesRead) return c.favourites;
  // Set before reading, so that the calls made from here do not come back to a second read, which
  // would append to the list.
  c.favouritesRead = true;
  ReadFavSetting();
  // Defaults are made only if a count was never stored.
  if (c.favourites.IsEmpty() && c.neverStored) {
    ZEMRecord* record = ZEMRecord::GetMain();
    if (record && record->IsReplay() && record->GetSoftwareRecordLevel("IADRecordLevel") == 0)
      return GetWorkbenches();
    for (ZEMWorkbench* entry : GetWorkbenches())
      if (!entry->GetCategory().IsEmpty()) c.favourites.Append(entry);
    // With 13 candidates none is kept. The write below then stores a count of 0, so the defaults
    // are not worked out again in a later session.
    if (c.favourites.Size() > kMaxFavourites) c.favourites.RemoveAll();
    WriteFavSetting();
  }
  return c.favourites;
}

void ZEMWorkbench::SetFavWorkbenches(const ZEMListPtrZEMWorkbench& favourites) {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  // Reads the stored favourites first; otherwise a first read coming later would append them to
  // the list set here.
  GetFavWorkbenches(1);
  // The argument may be the very list GetFavWorkbenches returned. Emptying it first would lose the
  // contents, so it is then taken as already up to date.
  if (&favourites != &c.favourites) {
    c.favourites.RemoveAll();
    for (ZEMWorkbench* entry : favourites)
      if (entry) c.favourites.Append(entry);
  }
  ZEMWorkbenchCatalogue::SendUpdate();
  WriteFavSetting();
}

// ---------------------------------------------------------------- user workbenches

int ZEMWorkbench::CreateUserWorkbench(const ZEMString& name, const ZEMUnicodeString& title) {
  return CreateUserItfWorkbench(name, title, nullptr, nullptr);
}

namespace {
// Steps shared by the user and the deployed kinds: the entry made under its
// workshop and appended to the selectable list; null when refused.
ZEMWorkbench* MakeRuntimeEntry(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString* father,
                               const char* factoryId) {
  const ZEMString factory(factoryId ? factoryId : "");
  ZEMString fatherName("");
  if (father && !father->IsNull()) {
    // The father given by the caller wins; with none, the entry goes under the workshop current in
    // the frame.
    fatherName = *father;
  } else if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame()) {
    fatherName = letter->GetCurrentWorkshopName();
  }
  ZEMWorkbench* fatherEntry = ZEMWorkbench::GetWorkbench(fatherName);
  // Refused for an unknown father, an empty name or a name already in the catalogue, workshops
  // included.
  if (!fatherEntry || name.IsEmpty() || ZEMWorkbench::GetWorkbench(name)) return nullptr;
  // The entry goes under the top-level entry of that name.
  ZEMWorkbench* top = ZEMWorkbenchCatalogue::TopEntry(fatherName);
  if (!top) return nullptr;
  ZEMWorkbench* entry = ZEMWorkbenchCatalogue::AddUserEntry(name, title, top, factory);
  const_cast<ZEMListPtrZEMWorkbench&>(ZEMWorkbench::GetWorkbenches()).Append(entry);
  return entry;
}
}  // namespace

// Returns -1 when the workbench was made but the favourites were full, and 0 otherwise, also when
// it was refused. A full favourites list does not prevent the record from being stored.
int ZEMWorkbench::CreateUserItfWorkbench(const ZEMString& name, const ZEMUnicodeString& title,
                                         const ZEMString* father, const char* factory) {
  ZEMWorkbench* entry = MakeRuntimeEntry(name, title, father, factory);
  if (!entry) return 0;
  int answer = 0;
  ZEMListPtrZEMWorkbench favourites = GetFavWorkbenches(1);
  if (favourites.Size() < kMaxFavourites) {
    favourites.Append(entry);
    SetFavWorkbenches(favourites);
  } else {
    answer = -1;
  }
  if (ZEMSettingRepository* config = Config()) {
    // Records are numbered from 1 without gaps: with two stored, the new one uses the keys ending
    // in 3. DestroyUserWorkbench keeps the numbering closed.
    const int n = ReadCount(config, "nb") + 1;
    config->WriteSetting("nb", n);
    // Stores the father that was actually found, since the argument may be null.
    config->WriteSetting(Key("userWorkFather", n).c_str(), entry->GetFather()->_name);
    config->WriteSetting(Key("userWorkName", n).c_str(), name);
    config->WriteSetting(Key("userWorkTitle", n).c_str(), title);
    config->WriteSetting(Key("userWorkFactory", n).c_str(), entry->_factory);
    config->SaveRepository();
  }
  return answer;
}

// Writes no record and adds no favourite, so the entry lasts only as long as the present
// catalogue. The answer is 0 whether or not an entry was made.
int ZEMWorkbench::CreateDeployedWorkbench(const ZEMString& name, const ZEMUnicodeString& title,
                                          const ZEMString* father, const char* factory) {
  MakeRuntimeEntry(name, title, father, factory);
  return 0;
}

void ZEMWorkbench::DestroyUserWorkbench(const ZEMString& name) {
  ZEMWorkbench* entry = GetWorkbench(name);
  ZEMSettingRepository* config = Config();
  // Workshops have no father and so cannot be destroyed here.
  if (!entry || !entry->_father || !config) return;
  const int count = ReadCount(config, "nb");
  bool stored = false;
  for (int i = 1; i <= count && !stored; ++i) stored = ReadText(config, Key("userWorkName", i)) == name;
  if (!stored) return;  // only stored user workbenches go
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  ZEMWorkbench* father = entry->_father;
  // Takes the entry out of its father's chain: the first child is replaced in the father, any
  // other in the sibling before it.
  if (father->_child == entry) {
    father->_child = entry->_next;
  } else {
    for (ZEMWorkbench* previous = father->_child; previous; previous = previous->_next)
      if (previous->_next == entry) {
        previous->_next = entry->_next;
        break;
      }
  }
  // Without this the entry's destructor would release all the siblings that followed it.
  entry->_next = nullptr;
  ZEMListPtrZEMWorkbench favourites = GetFavWorkbenches(1);
  // Repeats until nothing is removed, because SetFavWorkbenches does not filter repeats and a
  // pointer left behind would outlive the entry.
  while (favourites.RemoveValue(entry)) {
  }
  SetFavWorkbenches(favourites);
  c.selectable.RemoveValue(entry);
  // Must come before the release, as it reads the name from the entry.
  ZEMWorkbenchCatalogue::Unindex(entry);
  entry->Release();
  // Exactly the records of that name go (another workbench of the same
  // title stays); the others close up and the keys beyond the new count
  // are deleted.
  struct Record {
    ZEMString name, father, factory;
    ZEMUnicodeString title;
  };
  // All records are read before any is rewritten, since the new numbering uses the same keys.
  // Destroying B among A, B and C leaves A as 1 and C as 2, and the four keys ending in 3 are
  // removed.
  std::vector<Record> kept;
  for (int i = 1; i <= count; ++i) {
    Record r{ReadText(config, Key("userWorkName", i)), ReadText(config, Key("userWorkFather", i)),
             ReadText(config, Key("userWorkFactory", i)), ReadTitle(config, Key("userWorkTitle", i))};
    if (!(r.name == name)) kept.push_back(r);
  }
  const int remaining = static_cast<int>(kept.size());
  config->WriteSetting("nb", remaining);
  for (int i = 1; i <= remaining; ++i) {
    const Record& r = kept[static_cast<std::size_t>(i - 1)];
    config->WriteSetting(Key("userWorkName", i).c_str(), r.name);
    config->WriteSetting(Key("userWorkFather", i).c_str(), r.father);
    config->WriteSetting(Key("userWorkTitle", i).c_str(), r.title);
    config->WriteSetting(Key("userWorkFactory", i).c_str(), r.factory);
  }
  for (int i = remaining + 1; i <= count; ++i)
    for (const char* base : {"userWorkName", "userWorkFather", "userWorkTitle", "userWorkFactory"})
      config->RemoveSetting(Key(base, i).c_str());
  config->SaveRepository();
}

// ---------------------------------------------------------------- transitions

void ZEMWorkbench::SetNextWorkbench(const ZEMString& workshop, const ZEMString& workbench) {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  c.nextWorkshop = workshop.IsNull() ? ZEMString("") : workshop;
  c.nextWorkbench = workbench.IsNull() ? ZEMString("") : workbench;
}

void ZEMWorkbench::GetNextWorkbench(ZEMString& workshop, ZEMString& workbench) {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  workshop = c.nextWorkshop;
  workbench = c.nextWorkbench;
}

void ZEMWorkbench::ResetNextWorkbench() { SetNextWorkbench(ZEMString(""), ZEMString("")); }

void ZEMWorkbench::DoTransition(const ZEMString& workbench) {
  l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame();
  if (!letter) return;
  // Used as the source when no workshop is current. A workshop without a current workbench gives
  // its own name for both.
  ZEMString sourceWorkshop("General");
  ZEMString sourceWorkbench("General");
  if (ZEMCmdWorkshop* current = letter->GetCurrentWorkshop()) {
    sourceWorkshop = current->GetName();
    ZEMCmdWorkbench* currentWorkbench = current->GetCurrentWorkbench();
    sourceWorkbench = currentWorkbench ? currentWorkbench->GetName() : current->GetName();
  }
  ZEMApplicationFrame::SetBusyCursor();
  ZEMWorkbench* target = GetWorkbench(workbench);
  if (!target) return;
  SetCommandEnvironment(workbench);
  // A workbench belongs to its father's workshop; a top-level entry is its own workshop.
  ZEMString targetWorkshop = target->_father ? target->_father->_name : target->_name;
  if (ZEMListValZEMString* list = WorkshopsOf(workbench)) {
    for (int i = list->Size(); i >= 1; --i)
      if ((*list)[i] == sourceWorkshop) {
        // A workbench that also works in the current workshop stays there instead of moving to its
        // father's. If it is entered under "Part" but lists "Assembly", starting it from
        // "Assembly" keeps "Assembly".
        targetWorkshop = sourceWorkshop;
        break;
      }
    delete list;
  }
  // Set before the switch begins, so that GetNextWorkbench already names the target while it runs.
  SetNextWorkbench(targetWorkshop, workbench);
  ZEMWorkbenchServices::OfferThenSwitch(sourceWorkshop, sourceWorkbench, targetWorkshop, workbench);
}

// Also the listener for a reset of the settings. Entry pointers obtained earlier must not be used
// afterwards.
void ZEMWorkbench::ResetForTests() {
  ZEMWorkbenchCatalogue& c = ZEMWorkbenchCatalogue::Get();
  // The lists and the index hold bare pointers, so they are emptied before the tree is released.
  c.favourites.RemoveAll();
  c.selectable.RemoveAll();
  c.previousForbidden.RemoveAll();
  c.currentForbidden.RemoveAll();
  // With the flags down, the next access builds the tree and reads the settings again.
  c.selectableBuilt = c.forbiddenRead = c.favouritesRead = c.built = false;
  c.neverStored = true;
  c.index.clear();
  ZEMWorkbenchCatalogue::ForgetMarkets();
  // Releasing the head is enough, because its destructor releases its children and the workshops
  // after it.
  if (ZEMWorkbench* head = c.head) head->Release();
  c.head = nullptr;
  ResetNextWorkbench();
}

// ---------------------------------------------------------------- markets

ZEMListValZEMString* ZEMWorkbench::_marketList = nullptr;
ZEMListValZEMUnicodeString* ZEMWorkbench::_marketTitleList = nullptr;
ZEMListValZEMString* ZEMWorkbench::_marketIconList = nullptr;
// One list per market, parallel to _marketList: market k, counted from 1, is at index k - 1.
ZEMListValZEMString** ZEMWorkbench::_marketAndWorkbenchesList = nullptr;
int ZEMWorkbench::_marketAndWorkbenchListSize = 0;

namespace {
// The solution families of the suite, in menu order.
const char* const kMarkets[] = {
    "Infrastructure",  "MechanicalDesign", "ShapeDesign",    "AnalysisAndSimulation", "PlantDesign",
    "Machining",       "DigitalMockup",    "EquipmentAndSystems", "ManufacturingPlanning", "Ergonomics",
    "Knowledgeware",   "ProductLifecycle", "Composites",     "MetalForming",          "MoldAndDie",
    "ElectricalSystems", "FluidSystems",   "Structures",     "Tooling",               "Inspection",
    "Robotics",        "Fabrication",      "Shipbuilding",   "Architecture",          "Styling",
    "Quality",         "DataExchange",     "Collaboration",  "Automation",
};
// Positions above this number belong to the development market, in the titles, the icons and the
// workbench lists alike.
constexpr int kBuiltInMarkets = static_cast<int>(std::size(kMarkets));
// Makes the build stop when the table changes size, since the development market counts as the
// thirtieth.
static_assert(kBuiltInMarkets == 29);
const char* const kDevelopmentMarket = "Development";
// The key of an entry without a position: after every position of digits
// or capitals.
const char* const kNoPosition = "ZZZZZZZZ";
}  // namespace

// Made at the first call and owned by the class until FreeMarketLists. The development stage is
// tested only then, and the other market lists take their size from this one.
ZEMListValZEMString* ZEMWorkbench::GetMarketList() {
  if (_marketList) return _marketList;
  _marketList = new ZEMListValZEMString;
  for (const char* market : kMarkets) _marketList->Append(ZEMString(market));
  if (ZEMDevelopmentStage()) _marketList->Append(ZEMString(kDevelopmentMarket));
  return _marketList;
}

ZEMListValZEMUnicodeString* ZEMWorkbench::GetMarketTitleList() {
  if (_marketTitleList) return _marketTitleList;
  const ZEMListValZEMString& markets = *GetMarketList();
  _marketTitleList = new ZEMListValZEMUnicodeString;
  const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ApplicationFrame");
  for (const ZEMString& market : markets) {
    // An empty title would leave a submenu without a name: the identifier.
    const ZEMUnicodeString identifier = ZEMUnicodeString::FromUTF8(market.view());
    const ZEMUnicodeString title =
        catalog ? catalog->BuildMessage((market + ".Title").ConvertToChar(), {}, identifier) : identifier;
    _marketTitleList->Append(title.IsEmpty() ? identifier : title);
  }
  // The development market shows its identifier whatever the catalogue says.
  if (markets.Size() > kBuiltInMarkets)
    (*_marketTitleList)[kBuiltInMarkets + 1] = ZEMUnicodeString::FromUTF8(kDevelopmentMarket);
  return _marketTitleList;
}

ZEMListValZEMString* ZEMWorkbench::GetMarketIconList() {
  if (_marketIconList) return _marketIconList;
  const ZEMListValZEMString& markets = *GetMarketList();
  // Without the resources the list stays empty, on the first call as on
  // the later ones: callers never get null.
  _marketIconList = new ZEMListValZEMString;
  const ZEMRscCatalog* catalog = ZEMRscCatalog::Get("ApplicationFrame");
  if (!catalog) return _marketIconList;
  for (int k = 1; k <= markets.Size() && k <= kBuiltInMarkets; ++k) {
    ZEMString icon;
    // A missing icon is appended as an empty string, not skipped, so that icon k still belongs to
    // market k.
    if (catalog->GetResource((markets[k] + ".Icon").ConvertToChar(), icon) != 0 || icon.IsNull()) icon = ZEMString("");
    _marketIconList->Append(icon);
  }
  if (markets.Size() > kBuiltInMarkets) _marketIconList->Append(ZEMString(""));
  return _marketIconList;
}

// The markets are filled in list order, and this decides where a subcategory shared by several
// markets appears: in the first of them.
ZEMListValZEMString** ZEMWorkbench::GetMarketAndWorkbenches() {
  if (_marketAndWorkbenchesList) return _marketAndWorkbenchesList;
  const ZEMListValZEMString& markets = *GetMarketList();
  const int size = markets.Size();
  auto** lists = new ZEMListValZEMString*[static_cast<std::size_t>(size)];
  for (int k = 1; k <= size; ++k) {
    // The thirtieth, "Development", gathers the workbenches of no category.
    const ZEMString market = k > kBuiltInMarkets ? ZEMString("") : markets[k];
    lists[k - 1] = nullptr;
    GetWorkbenchesForMarket(market, lists[k - 1]);
  }
  _marketAndWorkbenchListSize = size;
  _marketAndWorkbenchesList = lists;
  return _marketAndWorkbenchesList;
}

int ZEMWorkbench::GetMarketAndWorkbenchesSize() {
  // Makes sure the lists exist, as the size stays 0 until they are built.
  GetMarketAndWorkbenches();
  return _marketAndWorkbenchListSize;
}

// Gives a new list that the caller owns. Its elements are workbench names, or the marker followed
// by a subcategory name standing for a submenu. An empty market matches the entries without a
// category.
void ZEMWorkbench::GetWorkbenchesForMarket(const ZEMString& market, ZEMListValZEMString*& list) {
  list = new ZEMListValZEMString;
  const ZEMString& marker = ZEMWorkbenchSubcategory::SubcategoryMarker;
  for (ZEMWorkbench* entry : GetWorkbenches()) {
    if (!entry || !(entry->GetCategory() == market)) continue;
    const ZEMString& subcategory = entry->GetSubcategory();
    if (subcategory.IsEmpty()) {
      list->Append(entry->_name);
    } else if (!ZEMWorkbenchSubcategory::GetSubcategory(subcategory)) {
      // Listed once, in the first market list that meets it.
      new ZEMWorkbenchSubcategory(subcategory);
      list->Append(marker + subcategory);
    }
  }
  SortWorkbenchesList(list);
}

// Gathers the entries of a subcategory whatever their category, so a submenu is complete even if
// its workbenches belong to different markets. The caller owns the new list.
void ZEMWorkbench::GetWorkbenchesForSubmarket(const ZEMString& subcategory, ZEMListValZEMString*& list) {
  list = new ZEMListValZEMString;
  if (subcategory.IsEmpty()) return;  // not a subcategory: workbenches without one are not its own
  for (ZEMWorkbench* entry : GetWorkbenches())
    if (entry && entry->GetSubcategory() == subcategory) list->Append(entry->_name);
  SortWorkbenchesList(list);
}

// Orders the elements by their position resource. The pointer is taken by reference because a
// sorted list replaces the old one, which is deleted; callers must not keep the old pointer.
void ZEMWorkbench::SortWorkbenchesList(ZEMListValZEMString*& list) {
  if (!list) return;
  const ZEMString& marker = ZEMWorkbenchSubcategory::SubcategoryMarker;
  std::vector<ZEMString> keys;
  keys.reserve(static_cast<std::size_t>(list->Size()));
  bool positioned = false;
  for (const ZEMString& element : *list) {
    ZEMString key("");
    // An element longer than the marker and starting with it is a subcategory, looked up by the
    // text after the marker. Any other is looked up as a workbench.
    if (element.size() > marker.size() && element.StartsWith(marker.view())) {
      if (ZEMWorkbenchSubcategory* subcategory =
              ZEMWorkbenchSubcategory::GetSubcategory(ZEMString(element.view().substr(marker.size()))))
        key = subcategory->GetPosition();
    } else if (ZEMWorkbench* entry = GetWorkbench(element)) {
      key = entry->GetPosition();
    }
    if (key.IsEmpty()) key = ZEMString(kNoPosition);
    else positioned = true;
    keys.push_back(key);
  }
  // With no position at all the list stays as it is, in the order of GetWorkbenches.
  if (!positioned) return;
  // Keys compare byte by byte ("10" before "9"); equal keys keep their order.
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Positions "20", none and "10" give the keys "20", "ZZZZZZZZ" and "10", so the third element
  // comes first, then the first, then the second.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  auto* sorted = new ZEMListValZEMString;
  // The indices count from 0 while the list counts from 1.
  for (std::size_t at : order) sorted->Append((*list)[static_cast<int>(at) + 1]);
  delete list;
  list = sorted;
}

void ZEMWorkbench::CleanStaticList() { FreeMarketLists(); }

// Each pointer is set back to null after its delete, so the next getter builds the list again and
// a second call here does nothing.
void ZEMWorkbench::FreeMarketLists() {
  delete _marketList;
  _marketList = nullptr;
  delete _marketTitleList;
  _marketTitleList = nullptr;
  delete _marketIconList;
  _marketIconList = nullptr;
  if (_marketAndWorkbenchesList) {
    // Uses the size noted when the array was built, because the market list that gave it has
    // already been deleted.
    for (int k = 0; k < _marketAndWorkbenchListSize; ++k) delete _marketAndWorkbenchesList[k];
    delete[] _marketAndWorkbenchesList;
  }
  _marketAndWorkbenchesList = nullptr;
  _marketAndWorkbenchListSize = 0;
}
