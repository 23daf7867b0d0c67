#include "l_ZEMApplicationFrame.h"

#include "ZEMHelpIdToURL.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ZEMAfrBuildGlobalAccessTree.h"
#include "ZEMAfrDllMeasure.h"
#include "ZEMAfrFrameLetterServices.h"
#include "ZEMAfrCreateGlobalHeaders.h"
#include "ZEMAliasName.h"
#include "ZEMApplication.h"
#include "ZEMBeforeWorkshopCreateRepsNotification.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCmdWorkbenchServices.h"
#include "ZEMCmdWorkshopSwitch.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDisconnectionManager.h"
#include "ZEMDlgDecorator.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMDlgToolBar.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMFrameMessageDispatcher.h"
#include "ZEMFrmBalloons.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmContext.h"
#include "ZEMDiaNoEngine.h"
#include "ZEMDnDCustomize.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmMessageLog.h"
#include "ZEMFrmPowerInput.h"
#include "ZEMHandle.h"
#include "ZEMHashFrmString.h"
#include "ZEMHashTable.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMFile.h"
#include "ZEMRuntimeHeader.h"
#include "ZEMAfrRepCreation.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkbenchAddin.h"
#include "ZEMIWorkshop.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMetaClass.h"
#include "ZEMMsgCatalog.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMKeepAlive.h"
#include "ZEMMarshal.h"
#include "ZEMMarshallableCmdAccess.h"
#include "ZEMObject.h"
#include "ZEMPalette.h"
#include "ZEMRedoHeader.h"
#include "ZEMRedoOrRepeatHeader.h"
#include "ZEMRscCatalog.h"
#include "ZEMSettingRepository.h"
#include "ZEMTrace.h"
#include "ZEMUndoHeader.h"
#include "ZEMVisLayoutManager.h"
#include "ZEMWorkbench.h"

int ZEMAfrMainWindowClosing = 0;

namespace {
l_ZEMApplicationFrame* theFrame = nullptr;
// What the command model asks of the process's letter.
std::unique_ptr<ZEMAfrFrameLetterServices> letterServices;
unsigned char loadAllWorkbenches = 0;
int currentVersion = -1;
ZEMSysWeakRef workshopUnderCreation;
unsigned char workshopReentered = 0;
// Destroy runs once per main application.
ZEMSysWeakRef destroyedApplication;
ZEMString addinClassName("");

constexpr int kSavedVersion = 12;

// The alias tables key an entry by the hash it keeps.
unsigned AliasEntryHash(const void* entry) {
  return entry ? static_cast<const ZEMAliasName*>(entry)->GetHash() : 0;
}

void FrameTrace(const char* format, const char* a, const char* b = "") {
  ZEMTrace trace("FRAME");
  if (trace.IsActive()) trace.Trace(format, a, b);
}

// Cuts node out of the chain after previous and releases it.
void Unlink(ZEMCmdAccess* previous, ZEMCmdAccess* node) {
  ZEMCmdAccess* following = node->GetNext();
  if (following) {
    following->AddRef();
    if (SUCCEEDED(node->SetNext(nullptr))) following->Release();
  }
  // The link hands back its reference on node, which goes.
  if (FAILED(previous->SetNext(following))) {
    if (following && FAILED(node->SetNext(following))) following->Release();
    return;
  }
  node->Release();
}

// Along the chain from first, every node of a name met before it goes;
// true when one went.
bool DropDuplicates(ZEMCmdAccess* first, bool (*counts)(const ZEMCmdAccess*)) {
  bool dropped = false;
  std::vector<ZEMString> names;
  ZEMCmdAccess* previous = nullptr;
  for (ZEMCmdAccess* node = first; node;) {
    const bool seen = std::find(names.begin(), names.end(), node->GetName()) != names.end();
    if (seen && previous && counts(node)) {
      ZEMCmdAccess* following = node->GetNext();
      Unlink(previous, node);
      dropped = true;
      node = following;
      continue;
    }
    if (!seen) names.push_back(node->GetName());
    previous = node;
    node = node->GetNext();
  }
  return dropped;
}

bool DropDuplicateWorkshops(ZEMCmdAccess* first) {
  return DropDuplicates(first, [](const ZEMCmdAccess* node) { return dynamic_cast<const ZEMCmdWorkshop*>(node) != nullptr; });
}

// The stored workbenches of a name met before in their workshop.
bool DropDuplicateWorkbenches(ZEMCmdWorkshop* workshop) {
  return DropDuplicates(workshop->GetWorkbench(),
                        [](const ZEMCmdAccess* node) { return node->GetPersistence() == ZEMCmdAccess::User; });
}

// A merged stored workshop keeps no children.
void DropChildren(ZEMCmdContainer* container) {
  if (ZEMCmdAccess* left = container->GetChild()) {
    left->AddRef();
    if (SUCCEEDED(container->SetChild(nullptr))) left->Release();
    left->Release();
  }
}

// What the factory named so answers for iid (one reference for the
// caller), or null. Factory names come from tokens and settings: only a
// bare name is taken.
void* QueryFactory(const ZEMString& factory, const IID& iid) {
  if (!ZEMIsBareName(factory.ConvertToChar())) return nullptr;
  auto* object = new ZEMObject(factory.ConvertToChar());
  void* out = nullptr;
  const HRESULT hr = object->QueryInterface(iid, &out);
  object->Release();  // the interface, when found, keeps its object alive
  return SUCCEEDED(hr) ? out : nullptr;
}

// The workshop component that the factory registered for name makes (one
// reference for the caller), or null.
ZEMIWorkshop* CreateWorkshopComponent(const ZEMString& name) {
  // Of several tokens, the one registered last names the factory.
  const std::vector<const ZEMFactoryToken*> tokens = ZEMFactoryToken::GetTokensFromObject(name.ConvertToChar());
  if (tokens.empty() || !tokens.back()) return nullptr;
  StartDllMeasure();
  const ZEMString& factory = tokens.back()->GetFactory();
  FrameTrace("Workshop factory for %s : %s\n", name.ConvertToChar(), factory.ConvertToChar());
  void* out = QueryFactory(factory, IID_ZEMIWorkshop);
  if (!out) return nullptr;
  EndDllMeasure(0, name);
  return static_cast<ZEMIWorkshop*>(out);
}

// The classes implementing ZEMIMultiWorkshopWorkbench, collected on first
// need; the letter's destructor forgets them.
ZEMListValZEMString* multiWorkshopClasses = nullptr;
}  // namespace

l_ZEMApplicationFrame::l_ZEMApplicationFrame() : l_ZEMApplicationFrame(nullptr, Bare{}) {
  ReadPreferences();
  if (!ZEMFrameMessageDispatcher::GetDispatcher()) new ZEMFrameMessageDispatcher();
}

l_ZEMApplicationFrame::l_ZEMApplicationFrame(ZEMInteractiveApplication* application, const ZEMString&)
    : l_ZEMApplicationFrame(application, Bare{}) {
  Build(application);
}

l_ZEMApplicationFrame::l_ZEMApplicationFrame(ZEMInteractiveApplication* application, Bare)
    : ZEMCmdWorkshop(ZEMString("Global"), Dynamic), _application(application) {
  // 2. The editing context; the user-interface class of the application.
  _context = new ZEMFrmContext();
  if (application) _uiClass = application->GetUIClass();
  // 3. The process's letter, unless there is one; the command model asks it
  // through its services.
  if (!theFrame) {
    theFrame = this;
    letterServices = std::make_unique<ZEMAfrFrameLetterServices>(*this);
    ZEMAfrFrameServices::Install(letterServices.get());
  }
  // The power input of the status bar, for the classes that have one.
  if (theFrame == this && _uiClass >= 2 && !ZEMFrmPowerInput::GetFrmPowerInput()) new ZEMFrmPowerInput();
  ZEMAfrMainWindowClosing = 0;
  // 4. The alias tables; the headers declared from now on belong to the
  // global workshop.
  _aliasTable = new ZEMHashTable(&AliasEntryHash, &ZEMCompareCommandHeader, _aliasBuckets);
  _nameTable = new ZEMHashTable(&AliasEntryHash, &ZEMCompareCommandHeader, _aliasBuckets);
  _accessUnderConstruction = ZEMString("Global");
}

void l_ZEMApplicationFrame::Build(ZEMInteractiveApplication* application) {
  // 5. The frame's own headers, then its menu bar and toolbars. Only the
  // process's letter builds them: they go to the global header list and to
  // the global workshop.
  if (theFrame == this) {
    ZEMAfrCreateGlobalHeaders();
    ZEMAfrBuildGlobalAccessTree();
  }
  // 6. The general add-ins, after the global toolbars.
  if (ZEMApplicationStartMode == 0 && theFrame == this) LoadGeneralAddins();
  // 7. The alias of the global workshop; the builds are over.
  UpdateTables(GetName());
  _accessUnderConstruction = ZEMString("undef");
  ReadPreferences();
  // 8. The message dispatcher.
  if (!ZEMFrameMessageDispatcher::GetDispatcher()) new ZEMFrameMessageDispatcher();
  // 9. The main document window.
  if (application) CreateMainWindow(application);
  // 10. A disconnection of the session closes the frame.
  if (ZEMDisconnectionManager* manager = ZEMDisconnectionManager::GetManager())
    if (ZEMApplicationFrame* envelope = ZEMApplicationFrame::GetFrame())
      envelope->AddCallback(manager, ZEMDisconnectionManager::DisconnectionEvent(),
                            [](const char* event, void* sender, ZEMNotification* notification, void* data, int cookie) {
                              if (l_ZEMApplicationFrame* letter = l_ZEMApplicationFrame::GetFrame())
                                letter->AutoDisconnectCB(event, sender, notification, data, cookie);
                            });
}

void l_ZEMApplicationFrame::AutoDisconnectCB(const char*, void*, ZEMNotification*, void*, int) {
  if (ZEMApplicationFrame* envelope = ZEMApplicationFrame::GetFrame()) envelope->Destroy();
}

namespace {
// What the reader refuses would be overwritten by the next customisation:
// a copy of the file is kept first, and the user told.
void KeepRefusedTreesAside(const ZEMSettingRepository& config, const std::vector<const char*>& keys) {
  std::string names;
  for (const char* key : keys) names += (names.empty() ? "" : " and ") + std::string("\"") + key + "\"";
  std::string keptAs;
  if (config.KeepFileCopyAside("corrupt", &keptAs) == S_OK)
    std::fprintf(stderr, "ZEMApplicationFrame: %s of %s cannot be read; the file is kept as %s\n", names.c_str(),
                 config.GetFilePath().c_str(), keptAs.c_str());
  else
    std::fprintf(stderr, "ZEMApplicationFrame: %s of %s cannot be read, and no copy of the file could be kept\n",
                 names.c_str(), config.GetFilePath().c_str());
}
}  // namespace

void l_ZEMApplicationFrame::ReadPreferences() {
  currentVersion = -1;
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
  if (!general) return;
  int version = 0;
  if (SUCCEEDED(general->ReadSetting("Version", version))) currentVersion = version;
  // The main window's place.
  Geometry geometry;
  general->ReadSetting("FrameMaximized", geometry.maximized);
  FrameTrace("Frame maximized %s%s\n", std::to_string(geometry.maximized).c_str());
  if (general->IsPresent("FrameWidthPosition", "int") &&
      SUCCEEDED(general->ReadSetting("FrameWidthPosition", geometry.x)))
    geometry.xRead = 1;
  if (general->IsPresent("FrameHeightPosition", "int") &&
      SUCCEEDED(general->ReadSetting("FrameHeightPosition", geometry.y)))
    geometry.yRead = 1;
  general->ReadSetting("FrameWidth", geometry.dx);
  general->ReadSetting("FrameHeight", geometry.dy);
  FrameTrace("Frame x = %s%s\n", (std::to_string(geometry.x) + " y = " + std::to_string(geometry.y)).c_str(),
             (" dx = " + std::to_string(geometry.dx) + " dy = " + std::to_string(geometry.dy)).c_str());
  if (geometry.x == 0) geometry.x = 1;
  if (geometry.y == 0) geometry.y = 1;
  // A window of no or negative size would be out of reach.
  if (geometry.dx <= 0) geometry.dx = 900;
  if (geometry.dy <= 0) geometry.dy = 700;
  _geometry = geometry;
  ZEMFrmBalloons = 1;
  general->ReadSetting("Balloons", ZEMFrmBalloons);
  general->WriteSetting("Balloons", ZEMFrmBalloons);
  if (!config) return;
  if (SUCCEEDED(config->ReadSetting("Version", version))) currentVersion = version;
  // The stored trees, read into "Preferences": the stored global workshop
  // first. A stream that cannot be read gives nothing, and the built trees
  // stay as they are.
  ZEMCmdWorkshop* stored = nullptr;
  std::vector<std::uint8_t> bytes;
  // What the reader refuses is overwritten by the next customisation: the
  // file is kept aside first, once, as an unreadable settings file is.
  std::vector<const char*> refused;
  auto readable = [&](const char* key, const char* className) {
    if (!config->IsPresent(key)) return false;
    if (config->IsPresent(key, className) && SUCCEEDED(config->ReadMarshalled(key, className, bytes))) return true;
    refused.push_back(key);
    return false;
  };
  if (readable("FrameConfiguration", "ZEMCmdWorkshop")) {
    ZEMMarshallableCmdAccess::ResetWorkshopGuard();
    stored = new ZEMCmdWorkshop(ZEMString("Preferences"), User);
    ZEMMarshal archive(std::move(bytes));
    if (!archive.ReadObject(stored)) {
      FrameTrace("FrameConfiguration : unreadable%s%s\n", "");
      refused.push_back("FrameConfiguration");
      stored->Release();
      stored = nullptr;
    }
  }
  // The user headers; a first record without identifier means none.
  FrameTrace("FrameCommands : ReadSetting %s%s\n", "");
  if (readable("FrameCommands", "ZEMHeaderAttributes")) {
    auto* head = new ZEMHeaderAttributes();
    ZEMMarshal archive(std::move(bytes));
    const bool read = archive.ReadObject(head);
    if (read && !head->GetID().IsEmpty()) {
      FrameTrace("FrameCommands : le setting est plein%s%s\n", "");
      SetUserHeaders(head);
      for (ZEMHeaderAttributes* record = head; record; record = record->GetNext()) CreateInstanceFromAttributes(record);
    } else {
      FrameTrace("FrameCommands : le setting est vide%s%s\n", "");
      if (!read) refused.push_back("FrameCommands");
      head->Release();
    }
  }
  if (!refused.empty()) KeepRefusedTreesAside(*config, refused);
  if (stored) SetPreferences(stored);
}

int l_ZEMApplicationFrame::GetBalloons() const { return ZEMFrmBalloons; }

void l_ZEMApplicationFrame::SetBalloons(int on) {
  ZEMFrmBalloons = on;
  if (ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral"))
    general->WriteSetting("Balloons", on);
}

void l_ZEMApplicationFrame::SetVisibility(unsigned long visibility) {
  ZEMApplicationDocument* window = _mainWindow.Get();
  if (!window) return;
  int x = 0, y = 0, dx = 0, dy = 0;
  window->GetRectangle(x, y, dx, dy);
  if (_geometry.xRead) x = _geometry.x;
  if (_geometry.yRead) y = _geometry.y;
  window->SetRectangle(x, y, _geometry.dx, _geometry.dy);
  window->SetVisibility(visibility);
  if (_geometry.maximized && (visibility & ZEMDlgShow)) window->Maximize();
}

void l_ZEMApplicationFrame::LoadGeneralAddins() {
  ZEMCmdAccess* last = GetChild();
  while (last && last->GetNext()) last = last->GetNext();
  GetProgAddins("ZEMIAfrGeneralWksAddin", this, last);
}

const ZEMString& l_ZEMApplicationFrame::GetAddinClassName() { return addinClassName; }

namespace {
// The add-in component of class N for interface I (one reference), or null.
ZEMIWorkbenchAddin* CreateAddin(const ZEMString& className, const IID& iid, ZEMObject*& object) {
  object = new ZEMObject(className.ConvertToChar());
  void* out = nullptr;
  if (FAILED(object->QueryInterface(iid, &out)) || !out) {
    object->Release();
    object = nullptr;
    return nullptr;
  }
  // Every add-in interface has this one as its first base.
  return static_cast<ZEMIWorkbenchAddin*>(out);
}

// A late-typed object's class is its type.
const char* ClassOf(ZEMBaseUnknown* implementation) {
  if (auto* object = dynamic_cast<ZEMObject*>(implementation)) return object->GetType();
  return implementation ? implementation->IsA() : "";
}

// The direct child of container before which node stands, or null when
// node is the first child (or not a child).
ZEMCmdAccess* Before(ZEMCmdContainer* container, ZEMCmdAccess* node) {
  for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext())
    if (child->GetNext() == node) return child;
  return nullptr;
}

// Takes node out of container's children: the caller gets its reference.
void CutOut(ZEMCmdContainer* container, ZEMCmdAccess* node) {
  ZEMCmdAccess* next = node->GetNext();
  if (next) node->SetNext(nullptr);  // next's reference is ours for a moment
  if (ZEMCmdAccess* before = Before(container, node)) before->SetNext(next);
  else container->SetChild(next);
}
}  // namespace

void l_ZEMApplicationFrame::GetProgAddins(const char* interfaceName, ZEMCmdContainer* container,
                                          ZEMCmdAccess*& last, bool measure) {
  const IID* iid = ZEMInterfaceDictionary::GetInterfaceId(interfaceName);
  if (!iid) return;
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  for (const ZEMString& className : ZEMMetaClass::ListOfSupportedClass(interfaceName)) {
    ZEMObject* object = nullptr;
    if (measure) StartDllMeasure();
    ZEMIWorkbenchAddin* addin = CreateAddin(className, *iid, object);
    if (!addin) continue;
    ZEMBaseUnknown* implementation = addin->GetImpl(1);
    if (!implementation) {
      addin->Release();
      object->Release();
      continue;
    }
    if (measure) EndDllMeasure(2, className);
    addinClassName = ZEMString(ClassOf(implementation));
    SetCommandEnvironment(addinClassName);
    const ZEMString saved = _accessUnderConstruction;
    const ZEMString access(ClassOf(addin->GetImpl(0)));
    _accessUnderConstruction = access;
    _addinBeingLoaded = object;
    addin->CreateCommands();
    _accessUnderConstruction = saved;
    ZEMCmdContainer* toolbars = nullptr;
    if (container) {
      _accessUnderConstruction = access;
      toolbars = addin->CreateToolbars();
      _accessUnderConstruction = saved;
    }
    if (toolbars) {
      toolbars->SetAddin(addinClassName, 1);
      std::vector<ZEMCmdAccess*> chain;
      for (ZEMCmdAccess* node = toolbars; node; node = node->GetNext()) chain.push_back(node);
      // After last, or first when there is none; what followed comes after.
      ZEMCmdAccess* rest = last ? last->GetNext() : container->GetChild();
      if (rest) {
        if (last) last->SetNext(nullptr);
        else container->SetChild(nullptr);
      }
      if (last) last->SetNext(toolbars);
      else container->SetChild(toolbars);
      if (rest) chain.back()->SetNext(rest);
      // Each of them anchored to a child of the container goes before it.
      for (ZEMCmdAccess* node : chain) {
        const ZEMString anchor = node->GetAnchorName();
        ZEMCmdAccess* target = anchor.IsEmpty() ? nullptr : container->GetChild(anchor);
        if (!target || target == node) {
          last = node;
          continue;
        }
        CutOut(container, node);
        if (FAILED(container->AddChild(node, &anchor))) node->Release();
      }
      // The add-in's menu joins the container's.
      if (ZEMCmdContainer* menu = toolbars->GetMenu()) {
        menu->SetAddin(addinClassName, 0);
        if (container != this) {
          const bool workshop = dynamic_cast<ZEMCmdWorkshop*>(container) != nullptr;
          menu->MakeLocal(workshop ? ZEMCmdAccess::Workshop : ZEMCmdAccess::Configuration);
        }
        if (ZEMCmdContainer* own = container->GetMenu()) {
          // The menus of a copy move in; the emptied copy goes.
          if (auto* copy = dynamic_cast<ZEMCmdContainer*>(menu->Clone(0, nullptr))) {
            own->Merge(copy, 0);
            copy->Release();
          }
        } else if (auto* copy = dynamic_cast<ZEMCmdContainer*>(menu->Clone(0, nullptr))) {
          if (FAILED(container->SetMenu(copy))) copy->Release();
        }
      }
    }
    _addinBeingLoaded.Reset();
    addin->Release();
    object->Release();
    addinClassName = ZEMString("");
  }
}

void l_ZEMApplicationFrame::GetAddins(const ZEMString&, const char* interfaceName, ZEMCmdWorkshop* workshop,
                                      ZEMCmdWorkbench* workbench) {
  if (ZEMApplicationStartMode != 0) return;
  if (!interfaceName) return;
  // Without a container, only the add-ins' headers are made.
  ZEMCmdContainer* container = workshop ? static_cast<ZEMCmdContainer*>(workshop) : workbench;
  ZEMCmdAccess* last = container ? container->GetChild() : nullptr;
  while (last && last->GetNext()) last = last->GetNext();
  GetProgAddins(interfaceName, container, last);
}

void l_ZEMApplicationFrame::GetAddinsHeaders(const char* interfaceName) {
  if (!interfaceName) return;
  ZEMCmdAccess* last = nullptr;
  GetProgAddins(interfaceName, nullptr, last, false);
}

// ---------------------------------------------------------------- configurations

ZEMListValZEMString l_ZEMApplicationFrame::GetProgConfigurations(const ZEMString& workshopName,
                                                                 const char* interfaceName) const {
  ZEMListValZEMString names;
  auto collect = [&names](const ZEMString& name) {
    if (!name.IsEmpty() && !names.Locate(name)) names.Append(name);
  };
  // 1. The classes implementing the workshop's configuration interface.
  for (const ZEMString& name : ZEMMetaClass::ListOfSupportedClass(interfaceName)) collect(name);
  // 2. The catalogue's workbenches of the workshop whose factory answers
  // (user and deployed ones); a factory nothing answers makes no workbench.
  if (ZEMApplicationFrame::GetFrame())
    if (const ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(workshopName))
      for (const ZEMWorkbench* child = entry->GetChild(); child; child = child->GetNext()) {
        const ZEMString factory = child->GetFactoryId();
        if (factory.IsEmpty() || names.Locate(child->GetName())) continue;
        if (auto* made = static_cast<ZEMIWorkbench*>(QueryFactory(factory, IID_ZEMIWorkbench))) {
          made->Release();
          collect(child->GetName());
        }
      }
  // 3. The multi-workshop workbenches whose catalogue entry lists the workshop.
  if (!multiWorkshopClasses)
    multiWorkshopClasses = new ZEMListValZEMString(ZEMMetaClass::ListOfSupportedClass("ZEMIMultiWorkshopWorkbench"));
  for (int m = multiWorkshopClasses->Size(); m >= 1; --m) {
    const ZEMString& name = (*multiWorkshopClasses)[m];
    const ZEMWorkbench* entry = ZEMWorkbench::GetWorkbench(name);
    const ZEMListValZEMString* workshops = entry ? entry->GetListOfWorkshops() : nullptr;
    for (int w = workshops ? workshops->Size() : 0; w >= 1; --w)
      if ((*workshops)[w] == workshopName) {
        collect(name);
        break;
      }
  }
  const ZEMListValZEMString& forbidden = ZEMWorkbench::GetForbiddenWkbsInSettings();
  ZEMListValZEMString allowed;
  for (const ZEMString& name : names)
    if (!forbidden.Locate(name)) allowed.Append(name);
  return allowed;
}

void l_ZEMApplicationFrame::GetConfigurations(const ZEMString&, const char* interfaceName, ZEMCmdWorkshop* workshop) {
  if (!interfaceName || !workshop) return;
  ZEMCmdAccess* last = nullptr;
  for (ZEMCmdAccess* access = workshop->GetWorkbench(); access; access = access->GetNext()) last = access;
  for (const ZEMString& name : GetProgConfigurations(workshop->GetName(), interfaceName)) {
    // A workbench the workshop's own tree already holds is not added twice.
    bool present = false;
    for (ZEMCmdAccess* access = workshop->GetWorkbench(); access && !present; access = access->GetNext())
      present = access->GetName() == name;
    if (present) continue;
    auto* workbench = new ZEMCmdWorkbench(name, workshop);
    workbench->SetPersistence(ZEMCmdAccess::Declared);
    if (!last) {
      workshop->SetWorkbench(workbench);
    } else if (FAILED(last->SetNext(workbench))) {
      workbench->Release();
      continue;
    }
    last = workbench;
  }
}

void l_ZEMApplicationFrame::TitleWorkbenches(ZEMCmdWorkshop* workshop) {
  if (!workshop || !workshop->GetWorkbench()) return;
  const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("Orvix");
  if (!catalog) return;
  for (ZEMCmdAccess* access = workshop->GetWorkbench(); access; access = access->GetNext()) {
    if (access->HasTitle()) continue;
    const ZEMUnicodeString title =
        catalog->BuildMessage((access->GetCustomerName() + ".Title").ConvertToChar(), {}, ZEMUnicodeString());
    if (!title.IsEmpty()) access->SetTitle(title, 0);
  }
}

// ---------------------------------------------------------------- palettes

ZEMCmdWorkshop* l_ZEMApplicationFrame::GetFirstWorkshop() const {
  for (ZEMCmdAccess* access = GetNextVisible(); access; access = access->GetNextVisible())
    if (auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access)) return workshop;
  return nullptr;
}

ZEMCmdWorkshop* l_ZEMApplicationFrame::GetStartWorkshop() {
  if (!_startWorkshop.Get()) _startWorkshop = GetFirstWorkshop();
  return _startWorkshop.Get();
}

ZEMCmdContainer* l_ZEMApplicationFrame::FindPalette(const ZEMString& name) {
  for (ZEMCmdAccess* access = this; access; access = access->GetNext())
    if (auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access))
      if (ZEMCmdContainer* container = workshop->GetContainer(name)) return container;
  return nullptr;
}

int l_ZEMApplicationFrame::ShowPalette(const ZEMString& name, int) {
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  ZEMCmdContainer* container = FindPalette(name);
  if (!container) return 0;
  if (ZEMApplicationDocument* window = _mainWindow.Get(); window && !container->IsDisplayed())
    container->Show(window);
  return 1;
}

int l_ZEMApplicationFrame::HidePalette(const ZEMString& name) {
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  ZEMCmdContainer* container = FindPalette(name);
  if (!container) return 0;
  if (container->IsDisplayed()) container->Hide(1);
  return 1;
}

void l_ZEMApplicationFrame::DestroyLeastReps() {
  FrameTrace("Il faut detruire les reps. DD%s%s\n", "");
  auto clear = [](ZEMCmdAccess* child) {
    auto* container = dynamic_cast<ZEMCmdContainer*>(child);
    if (!container) return;
    container->ClearViews(1);
    container->SetImmersiveState(0);
    container->ClearVisViews();
  };
  for (ZEMCmdAccess* access = this; access; access = access->GetNext()) {
    auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access);
    if (!workshop) continue;
    for (ZEMCmdAccess* node = workshop->GetWorkbench(); node; node = node->GetNext()) {
      // A placeholder's children are its delegate's; nothing is loaded here.
      ZEMCmdAccess* real = node;
      while (auto* workbench = dynamic_cast<ZEMCmdWorkbench*>(real)) {
        ZEMCmdWorkbenchLoader* loader = workbench->GetLoader();
        if (!loader || !loader->GetDelegate()) break;
        real = loader->GetDelegate();
      }
      if (auto* container = dynamic_cast<ZEMCmdContainer*>(real))
        for (ZEMCmdAccess* child = container->GetChild(); child; child = child->GetNext()) clear(child);
    }
    for (ZEMCmdAccess* child = workshop->GetChild(); child; child = child->GetNext()) clear(child);
  }
  FrameTrace("Il faut detruire les reps. FF%s%s\n", "");
}

void l_ZEMApplicationFrame::CreateMainWindow(ZEMInteractiveApplication* application) {
  if (!application || _mainWindow.Get()) return;
  // A child of the application, which ends it; it registers itself with
  // SetMainWindow and keeps a reference on this letter until then.
  new ZEMApplicationDocument(application, this);
}

l_ZEMApplicationFrame::~l_ZEMApplicationFrame() {
  if (theFrame == this)
    if (ZEMDisconnectionManager* manager = ZEMDisconnectionManager::GetManager())
      if (ZEMApplicationFrame* envelope = ZEMApplicationFrame::GetFrame()) envelope->RemoveSubscriberCallbacks(manager);
  ZEMFactoryToken::RemoveAll();
  delete multiWorkshopClasses;
  multiWorkshopClasses = nullptr;
  for (ZEMHashTable* table : {_aliasTable, _nameTable}) {
    if (!table) continue;
    for (void* entry : *table) static_cast<ZEMAliasName*>(entry)->Release();
    delete table;
  }
  _aliasTable = _nameTable = nullptr;
  if (theFrame == this) {
    ZEMHelpIdToURL::FreeMapper();
    // The in-viewer layout manager lives as long as the frame.
    ZEMVisLayoutManager::EndVisLayoutManager();
    theFrame = nullptr;
    ZEMAfrFrameServices::Remove(letterServices.get());
    letterServices.reset();
    if (ZEMFrameMessageDispatcher* dispatcher = ZEMFrameMessageDispatcher::GetDispatcher()) dispatcher->Release();
    if (ZEMFrmPowerInput* powerInput = ZEMFrmPowerInput::GetFrmPowerInput()) powerInput->Release();
  }
  if (ZEMFrmContext* context = _context) {
    _context = nullptr;
    context->Release();
  }
  for (ZEMCommandHeaderList* list : _headerLists) delete list;
  _headerLists.clear();
  _workshopNames.clear();
  if (theFrame == nullptr) {
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    delete ZEMFrmHeaderList;
  }
  SetUserHeaders(nullptr);
  if (ZEMCmdWorkshop* preferences = _preferences) {
    _preferences = nullptr;
    preferences->Release();
  }
  // After the headers that point to them.
  for (ZEMString* argument : _userHeaderArgs) delete argument;
  _userHeaderArgs.clear();
}

// ---------------------------------------------------------------- user headers

void l_ZEMApplicationFrame::SetUserHeaders(ZEMHeaderAttributes* head) {
  if (head == _userHeaders) return;
  ZEMHeaderAttributes* old = _userHeaders;
  _userHeaders = head;
  if (old) old->Release();
}

void l_ZEMApplicationFrame::AddUserHeaderArg(ZEMString* argument) {
  if (argument) _userHeaderArgs.push_back(argument);
}

ZEMCommandHeader* l_ZEMApplicationFrame::CreateInstanceFromAttributes(ZEMHeaderAttributes* record) {
  if (!record) return nullptr;
  const ZEMString id = record->GetID(), library = record->GetLoadName(), className = record->GetClassNameW(),
                  argument = record->GetArgument(), icon = record->GetIconName();
  const ZEMUnicodeString title = record->GetTitle(), category = record->GetCategory2(),
                         alias = record->GetUserAlias(), accelerator = record->GetAccelerator();
  if (id.IsEmpty()) return nullptr;
  if (className == "MacroBatch" && !ZEMIsRegularFile(argument.str())) return nullptr;
  ZEMCommandHeader* header = nullptr;
  if (!argument.IsEmpty()) {
    auto* text = new ZEMString(argument);
    AddUserHeaderArg(text);
    header = new ZEMRuntimeHeader(id, library, className, text, 1);
  } else if (!className.IsEmpty()) {
    auto* text = new ZEMString("NULL");
    AddUserHeaderArg(text);
    header = new ZEMRuntimeHeader(id, library, className, text, 1);
  } else if (!library.IsEmpty()) {
    header = new ZEMRuntimeHeader(id, library, 1);
  } else {
    return nullptr;
  }
  if (!title.IsEmpty()) header->SetTitle(title);
  if (!icon.IsEmpty()) header->SetIconName(icon, 0);
  if (!accelerator.IsEmpty()) header->SetAccelerator(accelerator);
  if (!alias.IsEmpty()) header->SetUserAlias(alias);
  if (!category.IsEmpty()) header->SetCategory2(category);
  return header;
}

void l_ZEMApplicationFrame::CreateMissingUserHeaders() {
  for (ZEMHeaderAttributes* record = _userHeaders; record; record = record->GetNext())
    if (!record->GetID().IsEmpty() && !ZEMCommandHeader::GetHeaderFromList(record->GetID(), 1))
      CreateInstanceFromAttributes(record);
}

l_ZEMApplicationFrame* l_ZEMApplicationFrame::GetFrame() { return theFrame; }

ZEMCmdContainer* l_ZEMApplicationFrame::GetFrameMenu() { return theFrame ? theFrame->GetMenu() : nullptr; }

ZEMInteractiveApplication* l_ZEMApplicationFrame::GetApplication() const {
  return dynamic_cast<ZEMInteractiveApplication*>(_application.Get());
}

int l_ZEMApplicationFrame::GetCurrentVersion() { return currentVersion; }

ZEMCmdWorkshop* l_ZEMApplicationFrame::GetWorkshopUnderCreation() {
  return dynamic_cast<ZEMCmdWorkshop*>(workshopUnderCreation.Get());
}

unsigned char l_ZEMApplicationFrame::GetWorkshopReentered() { return workshopReentered; }

// ---------------------------------------------------------------- workshops

ZEMString l_ZEMApplicationFrame::GetCurrentWorkshopName() const {
  ZEMCmdWorkshop* workshop = _currentWorkshop.Get();
  return workshop ? workshop->GetName() : ZEMString("");
}

void l_ZEMApplicationFrame::SetCurrentWorkshop(const ZEMString& name) {
  if (_context) _context->SetWorkshopName(name);
}

void l_ZEMApplicationFrame::SetCurrentWorkshop(ZEMCmdWorkshop* workshop, int mode) {
  if (_context) _context->SetWorkshop(workshop, mode);
}

ZEMCmdWorkshop* l_ZEMApplicationFrame::GetWorkshop(const ZEMString& name) const {
  for (ZEMCmdAccess* access = GetNext(); access; access = access->GetNext())
    if (auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access); workshop && workshop->GetName() == name) return workshop;
  return nullptr;
}

bool l_ZEMApplicationFrame::AppendWorkshop(ZEMCmdWorkshop* workshop) {
  ZEMCmdAccess* last = this;
  while (last->GetNext()) last = last->GetNext();
  // The chain takes over the caller's reference.
  if (SUCCEEDED(last->SetNext(workshop))) return true;
  workshop->Release();
  return false;
}

ZEMCommandHeaderList* l_ZEMApplicationFrame::GetHeaderList(const ZEMString& workshopName) const {
  for (std::size_t i = 0; i < _workshopNames.size(); ++i)
    if (_workshopNames[i] == workshopName) return _headerLists[i];
  return nullptr;
}

namespace {
// The undo, redo and repeat entries of a list bound to no editor (after the
// last document closed) show their headers' own titles, helps and icons:
// those of a closed document's last step or command would stay otherwise.
void ShowTitlesOfUnboundUndoHeaders() {
  ZEMCommandHeader* undo = ZEMCommandHeader::GetHeaderFromList(ZEMString("Undo"), 0);
  ZEMCommandHeader* redo = ZEMCommandHeader::GetHeaderFromList(ZEMString("Redo"), 0);
  auto* undoHeader = dynamic_cast<ZEMUndoHeader*>(undo);
  auto* redoHeader = dynamic_cast<ZEMRedoHeader*>(redo);
  for (ZEMCommandHeader* header : {undoHeader && !undoHeader->GetNoEngine() ? undo : nullptr,
                                   redoHeader && !redoHeader->GetNoEngine() ? redo : nullptr})
    if (ZEMCallbackManager* manager = header ? header->GetCallbackManager() : nullptr)
      manager->DispatchCallbacks(ZEMCommandHeader::SetTitleEvent(), nullptr, static_cast<ZEMEventSubscriber*>(header));
  if (auto* repeat = dynamic_cast<ZEMRedoOrRepeatHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString("RedoOrRepeat"), 0)))
    repeat->ShowOwnHelpsAndIcons();
}
}  // namespace

void l_ZEMApplicationFrame::SetCurrentWorkshopFromContext(ZEMCmdWorkshop* workshop, int mode) {
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  ZEMApplicationFrame::SetBusyCursor();
  ZEMHandle<ZEMCmdWorkshop> previous(_currentWorkshop.Get());
  ZEMHandle<ZEMCmdWorkshop> holdTarget(workshop);
  workshopUnderCreation = workshop;
  // The initial workbench, or leaving the previous one.
  ZEMCmdWorkshopSwitch::BeforeWorkshopChange(this, previous.get(), workshop);
  if (workshop) {
    _currentWorkshop = workshop;
  } else {
    _currentWorkshop = nullptr;
    ZEMCommandHeaderList::SetCurrentList(nullptr);
  }
  CreateMissingUserHeaders();
  ZEMCmdWorkshopSwitch::SwapWorkshopMenus(this, previous.get(), workshop, mode);
  if (!_destroying && ZEMAfrIsRepCreationOn()) {
    if (ZEMCallbackManager* manager = GetDispatcher()) {
      auto* notification = new ZEMBeforeWorkshopCreateRepsNotification();
      manager->DispatchCallbacks(ZEMBeforeWorkshopCreateRepsNotification::ClassName(), notification);
      notification->Release();
    }
    ZEMCmdWorkshopSwitch::CreateReps(this, workshop);
  }
  // The undo titles may name the workshop's commands.
  if (ZEMDiaNoEngine* engine = ZEMDiaNoEngine::GetNoEngine()) engine->ChangeUndoRedoTitle();
  ShowTitlesOfUnboundUndoHeaders();
  ZEMCmdWorkshopSwitch::AfterWorkshopChange(this, workshop);
  if (ZEMDnDCustomize* dialog = ZEMCurrentCustomizeDialog) dialog->UpdatePages();
}

unsigned char l_ZEMApplicationFrame::SetCurrentWorkshopFromContext(const ZEMString& name) {
  // The factories' code may drop references to the frame or to workshops.
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  // A workshop met again is reentered.
  ZEMCmdWorkshop* workshop = name.IsEmpty() ? nullptr : GetWorkshop(name);
  workshopReentered = workshop ? 1 : 0;
  // Nothing to do for the same editor in the same workshop.
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMCmdWorkshop* current = _currentWorkshop.Get();
  if (editor == _lastEditor.Get() && current && current->GetName() == name) {
    workshopReentered = 0;
    return 0;
  }
  _lastEditor = editor;

  // 4. The header list L of the switch.
  ZEMCommandHeaderList* list = nullptr;
  bool newTemplate = false;
  std::size_t templateSlot = 0;
  bool skipToEnd = false;
  if (!editor) {
    ZEMCommandHeaderList::SetCurrentList(nullptr);
    if (workshop) skipToEnd = true;
  } else if (ZEMCommandHeaderList* own = editor->GetHeaderList(name)) {
    ZEMCommandHeaderList::SetCurrentList(own);
    skipToEnd = true;
  } else if (!ZEMFrmHeaderList) {
    ZEMCommandHeaderList::SetCurrentList(nullptr);
  } else {
    for (templateSlot = 0; templateSlot < _workshopNames.size(); ++templateSlot)
      if (_workshopNames[templateSlot] == name) break;
    if (templateSlot < _workshopNames.size()) {
      if (!_headerLists[templateSlot]) _headerLists[templateSlot] = new ZEMCommandHeaderList(*ZEMFrmHeaderList, 1);
      list = _headerLists[templateSlot];
    } else {
      list = new ZEMCommandHeaderList(*ZEMFrmHeaderList, 0);
      _workshopNames.push_back(name);
      _headerLists.push_back(list);
      newTemplate = true;
    }
    ZEMCommandHeaderList::SetCurrentList(list);
  }

  bool created = false;
  if (!skipToEnd && !name.IsEmpty()) {
    // 5. The factory of the name.
    if (ZEMIWorkshop* component = FindWorkshopFactory(name)) {
      const char* addins = component->GetAddinInterfaceName();
      if (workshop && list) {
        _accessUnderConstruction = name;
        SetCommandEnvironment(name);
        component->DeclareHeaders();
        _accessUnderConstruction = ZEMString("undef");
        if (ZEMApplicationStartMode == 0 && addins) {
          ZEMCmdAccess* none = nullptr;
          GetProgAddins(addins, nullptr, none);
        }
        // The template met again keeps one header per identifier: without
        // this each editor would copy, then release, a stale one per editor
        // made before it.
        ZEMCmdWorkshopSwitch::ReleaseDuplicateHeaders(1);
        workshop->SetWorkbenchesHeadersToReload(1);
      } else if (!workshop) {
        FrameTrace("Got workshop from %s%s\n", name.ConvertToChar());
        _accessUnderConstruction = name;
        SetCommandEnvironment(name);
        component->DeclareHeaders();
        workshopUnderCreation.Reset();
        ZEMCmdWorkshop* tree = component->CreateAccessTree();
        workshopUnderCreation = tree;
        _accessUnderConstruction = ZEMString("undef");
        if (tree) {
          if (ZEMCmdContainer* menu = tree->GetMenu()) menu->MakeLocal(ZEMCmdAccess::Workshop);
          if (AppendWorkshop(tree)) {
            workshop = tree;
            created = true;
          }
        }
        if (workshop) {
          if (const char* configurations = component->GetConfigurationInterfaceName())
            GetConfigurations(name, configurations, workshop);
          if (ZEMApplicationStartMode == 0 && addins) {
            ZEMCmdAccess* last = workshop->GetChild();
            while (last && last->GetNext()) last = last->GetNext();
            GetProgAddins(addins, workshop, last);
          }
        }
      }
      component->Release();
    }
    // 6. A new template now belongs to the editor.
    if (newTemplate) {
      _headerLists.back() = nullptr;
      list->DeleteHeadersOnDestruction(1);
      if (editor) editor->SetHeaderList(name, list);
      else delete list;
      list = editor ? list : nullptr;
    }
    // 7. No factory made it.
    if (!workshop) {
      // A name taken from a document never starts a command unless a header
      // of that name was declared already.
      if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(name, 1)) {
        header->StartCommand();
        workshop = GetWorkshop(name);
      }
      if (!workshop) {
        auto* empty = new ZEMCmdWorkshop(name, ZEMCmdAccess::User);
        if (AppendWorkshop(empty)) {
          workshop = empty;
          created = true;
        }
      }
    }
    // 8. A workshop made now takes its stored customisation, and its
    // workbenches without title the titles of the frame's catalogue.
    if (created) {
      MergeStoredWorkshop(workshop);
      TitleWorkbenches(workshop);
    }
    // 9. The editor's own copy of the list.
    if (editor && !editor->GetHeaderList(name) && list) {
      auto* copy = new ZEMCommandHeaderList(*list, 1);
      editor->SetHeaderList(name, copy);
      ZEMCommandHeaderList::SetCurrentList(copy);
    }
  }
  // The frame context follows.
  if (_context) _context->SetWorkshop(name.IsEmpty() ? nullptr : workshop, 0);
  workshopReentered = 0;
  return 1;
}

ZEMIWorkshop* l_ZEMApplicationFrame::FindWorkshopFactory(const ZEMString& name) { return CreateWorkshopComponent(name); }

// ---------------------------------------------------------------- messages

ZEMCallbackManager* l_ZEMApplicationFrame::GetDispatcher() { return GetCallbackManager(); }

void l_ZEMApplicationFrame::SetMessageLog(ZEMFrmMessageLog* log) { _messageLog = log; }

int l_ZEMApplicationFrame::IsMessageLogVisible() const {
  ZEMFrmMessageLog* log = _messageLog.Get();
  return log && log->GetVisibility() == ZEMDlgShow ? 1 : 0;
}

void l_ZEMApplicationFrame::ToggleMessageLog() {
  if (ZEMFrmMessageLog* log = _messageLog.Get()) {
    ZEMKeepAlive hold(log);
    log->Toggle();
  }
}

void l_ZEMApplicationFrame::SetMessage(int type, const ZEMUnicodeString& text) {
  ZEMFrameMessageDispatcher* dispatcher = ZEMFrameMessageDispatcher::GetDispatcher();
  if (!dispatcher) return;
  switch (type) {
    case 0:
      dispatcher->SetInformation(text);
      break;
    case 1:
      // The current editor keeps the last prompt shown.
      if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) editor->SetPrompt(text);
      dispatcher->SetPrompt(text);
      break;
    case 3:
      dispatcher->SetShortPrompt(text);
      break;
    default:
      dispatcher->SetLog(text);
      break;
  }
}

// ---------------------------------------------------------------- closing

HRESULT l_ZEMApplicationFrame::SavePreferences() {
  HRESULT result = S_OK;
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  // The version is stored once; the rest only after a change.
  int storedVersion = -1;
  const bool newVersion =
      config && (FAILED(config->ReadSetting("Version", storedVersion)) || storedVersion != kSavedVersion);
  if (!config || FAILED(config->WriteSetting("Version", kSavedVersion))) result = E_FAIL;
  // Tested, then lowered: what changes from now on is for the next save.
  const bool changed = ConfigurationModified != 0 || TlbVisHasChanged != 0 || ZEMConfigurationChanged != 0;
  ConfigurationModified = 0;
  TlbVisHasChanged = 0;
  ZEMConfigurationChanged = 0;
  if (changed) {
    // The stored workshops no workshop of this session took go back to the
    // end of the chain, so that they are stored again.
    if (_preferences) {
      if (ZEMCmdAccess* stored = _preferences->GetNext()) {
        stored->AddRef();
        if (SUCCEEDED(_preferences->SetNext(nullptr))) stored->Release();
        ZEMCmdAccess* last = this;
        while (last->GetNext()) last = last->GetNext();
        if (FAILED(last->SetNext(stored))) stored->Release();
      }
    }
    if (DropDuplicateWorkshops(this)) ConfigurationModified = 1;
    if (config) {
      if (FAILED(WriteTrees(config))) result = E_FAIL;
      ZEMWorkbench::WriteForbiddenWkbsInSettings();
    }
  }
  if ((changed || newVersion) && config) {
    if (FAILED(config->SaveRepository())) result = E_FAIL;
    else FrameTrace("Frame Settings saved%s%s\n", "");
  }
  ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral");
  if (!general) return E_FAIL;
  general->WriteSetting("Version", kSavedVersion);
  if (ZEMApplicationDocument* window = _mainWindow.Get()) {
    general->WriteSetting("FrameMaximized", window->IsMaximized());
    // The normal rectangle, which a maximized window keeps: the window is
    // not restored, so that a later save still finds it maximized.
    int x = 0, y = 0, dx = 0, dy = 0;
    window->GetRectangle(x, y, dx, dy);
    general->WriteSetting("FrameWidthPosition", x == 0 ? 1 : x);
    general->WriteSetting("FrameHeightPosition", y == 0 ? 1 : y);
    general->WriteSetting("FrameWidth", dx);
    general->WriteSetting("FrameHeight", dy);
  }
  // The accelerators and the toolbars' hidden states are written into
  // "FrameGeneral" by their owners at each change; the workshops' last
  // workbenches here. The toolbars save the repository with them.
  if (ZEMSettingRepository* workshops = ZEMCmdWorkshop::GetWorkshopConfiguration())
    general->WriteSetting("WorkshopConfiguration", *workshops);
  if (FAILED(ZEMPalette::SaveHiddenStates())) result = E_FAIL;
  else FrameTrace("Frame General Settings saved%s%s\n", "");
  // Where the user left the toolbars, which the toolkit keeps.
  if (FAILED(ZEMDlgToolBar::SaveWindowSettings())) result = E_FAIL;
  return result;
}

// ---------------------------------------------------------------- stored configuration

HRESULT l_ZEMApplicationFrame::WriteTrees(ZEMSettingRepository* config) {
  HRESULT result = S_OK;
  // What the user made, from a copy: the trees of the session stay whole.
  ZEMCmdAccess* copy = Clone(0, nullptr);
  if (copy) {
    copy->FilterPersistence(Dynamic, 0, -1);
    copy->FilterPersistence(User, 1, 1);
    ZEMMarshal archive;
    if (SUCCEEDED(archive.WriteObject(copy))) config->WriteMarshalled("FrameConfiguration", "ZEMCmdWorkshop", archive.GetBytes());
    else result = E_FAIL;
    copy->Release();
  }
  // The user headers; without any, the key goes, so that the last header
  // deleted stays deleted.
  if (_userHeaders) {
    ZEMMarshal archive;
    if (SUCCEEDED(archive.WriteObject(_userHeaders)))
      config->WriteMarshalled("FrameCommands", "ZEMHeaderAttributes", archive.GetBytes());
    else result = E_FAIL;
  } else {
    config->RemoveSetting("FrameCommands");
  }
  return result;
}

int l_ZEMApplicationFrame::ConfigurationModified = 0;

void l_ZEMApplicationFrame::SetPreferences(ZEMCmdWorkshop* stored) {
  if (stored == _preferences) return;
  ZEMCmdWorkshop* old = _preferences;
  _preferences = stored;
  if (old) old->Release();
  if (!stored) return;
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  if (DropDuplicateWorkshops(stored)) ConfigurationModified = 1;
  if (currentVersion <= 10)
    for (ZEMCmdAccess* node = stored; node; node = node->GetNext())
      if (auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(node);
          workshop && workshop->GetPersistence() == ZEMCmdAccess::User && DropDuplicateWorkbenches(workshop))
        ConfigurationModified = 1;
  stored->CreateHeaders();
  for (ZEMCmdAccess* node = stored; node; node = node->GetNext()) {
    if (node == stored && node->GetName() == "Global") continue;
    if (auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(node))
      if (ZEMCmdContainer* menu = workshop->GetMenu()) menu->MakeLocal(ZEMCmdAccess::Workshop);
  }
  Merge(stored);
  FrameTrace("\nMerge of global done:%s%s\n", "");
  DropChildren(stored);
}

void l_ZEMApplicationFrame::MergeStoredWorkshop(ZEMCmdWorkshop* workshop) {
  if (!_preferences || !workshop) return;
  ZEMCmdWorkshop* stored = nullptr;
  for (ZEMCmdAccess* node = _preferences->GetNext(); node && !stored; node = node->GetNext())
    if (node->GetName() == workshop->GetName()) stored = dynamic_cast<ZEMCmdWorkshop*>(node);
  if (!stored || (!stored->GetChild() && !stored->GetMenu() && !stored->GetWorkbench())) return;
  ZEMHandle<ZEMCmdWorkshop> hold(stored);
  workshopUnderCreation = workshop;
  stored->CreateHeaders();
  workshop->Merge(stored);
  FrameTrace("\nMerge of workshop done:%s%s\n", "");
  DropChildren(stored);
}

void l_ZEMApplicationFrame::Destroy() {
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  ZEMInteractiveApplication* application = GetApplication();
  const bool again = application ? destroyedApplication.Get() == application : _destroying != 0;
  _destroying = 1;
  if (again) return;
  if (application) destroyedApplication = application;
  if (_context) _context->SetWorkshop(nullptr, 0);
  DestroyLeastReps();
  SavePreferences();
  if (_uiClass >= 2) ZEMCommandHeader::StopCommand(ZEMString("AnalyserCmd"));
  if (application) application->Destroy();
  // The link hands its reference back.
  if (ZEMCmdContainer* menu = GetMenu(); menu && SUCCEEDED(SetMenu(nullptr))) menu->Release();
}

unsigned char l_ZEMApplicationFrame::GetLoadAllWorkbenches() { return loadAllWorkbenches; }

void l_ZEMApplicationFrame::SetLoadAllWorkbenches(unsigned char value) { loadAllWorkbenches = value; }

int l_ZEMApplicationFrame::TlbVisHasChanged = 0;

HRESULT l_ZEMApplicationFrame::UpdateTables(const ZEMString& name) {
  const ZEMRscCatalog* catalog = ZEMRscCatalog::Get((_accessUnderConstruction + "Alias").ConvertToChar());
  if (!catalog) return E_FAIL;
  ZEMString alias;
  if (catalog->GetResource((name + ".Access").ConvertToChar(), alias) != 0) return E_FAIL;
  if (!_aliasTable || !_nameTable) return E_FAIL;
  _aliasTable->Insert(new ZEMAliasName(alias, name, 1));
  _nameTable->Insert(new ZEMAliasName(alias, name, 2));
  if (_aliasTable->Size() >= _aliasBuckets) {
    // Full: both tables again, with 100 buckets more.
    _aliasBuckets += 100;
    auto* aliases = new ZEMHashTable(*_aliasTable, _aliasBuckets);
    auto* names = new ZEMHashTable(*_nameTable, _aliasBuckets);
    delete _aliasTable;
    delete _nameTable;
    _aliasTable = aliases;
    _nameTable = names;
  }
  return S_OK;
}

namespace {
// The first entry of table keyed by the hash of key whose name (the alias
// when byAlias, else the access name) is key, or null.
const ZEMAliasName* FindAlias(const ZEMHashTable* table, const ZEMString& key, bool byAlias) {
  if (!table || key.IsNull()) return nullptr;
  const unsigned hash = ZEMHashFrmString(key.ConvertToChar());
  int position = -1;
  for (void* entry = table->KeyLocatePosition(hash, position); entry; entry = table->NextInBucket(position)) {
    if (table->GetHashAt(position) != hash) continue;
    const auto* alias = static_cast<const ZEMAliasName*>(entry);
    if ((byAlias ? alias->GetFirstName() : alias->GetSecondName()) == key) return alias;
  }
  return nullptr;
}
}  // namespace

HRESULT l_ZEMApplicationFrame::GetAliasId(const ZEMString& name, ZEMString& out) const {
  const ZEMAliasName* entry = FindAlias(_nameTable, name, false);
  if (!entry) return E_FAIL;
  out = entry->GetFirstName();
  return S_OK;
}

HRESULT l_ZEMApplicationFrame::GetNameId(const ZEMString& alias, ZEMString& out) const {
  const ZEMAliasName* entry = FindAlias(_aliasTable, alias, true);
  if (!entry) return E_FAIL;
  out = entry->GetSecondName();
  return S_OK;
}

int l_ZEMApplicationFrame::GetAliasCount() const { return _aliasTable ? _aliasTable->Size() : 0; }

void l_ZEMApplicationFrame::SetMainWindow(ZEMApplicationDocument* window) { _mainWindow = window; }

ZEMDialog* l_ZEMApplicationFrame::GetPermanentDialogArea() const {
  ZEMApplicationDocument* window = _mainWindow.Get();
  return window ? window->GetStatusBar() : nullptr;
}

ZEMDialog* l_ZEMApplicationFrame::GetViewer() const {
  ZEMApplicationDocument* window = _mainWindow.Get();
  return window ? window->GetViewer() : nullptr;
}

ZEMDlgFrame* l_ZEMApplicationFrame::GetViewerFrame() const {
  ZEMApplicationDocument* window = _mainWindow.Get();
  return window ? window->GetViewerFrame() : nullptr;
}

void l_ZEMApplicationFrame::SetViewer(ZEMDialog* viewer) {
  if (ZEMApplicationDocument* window = _mainWindow.Get()) window->SetViewer(viewer);
}

ZEMDialog* l_ZEMApplicationFrame::GetMainWindow() const {
  if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor())
    if (ZEMDlgDecorator* decorator = editor->GetDecorator()) return decorator;
  return _mainWindow.Get();
}

void l_ZEMApplicationFrame::SetMainMenu(ZEMFrmBarMenu* menu) { _mainMenu = menu; }

// ---------------------------------------------------------------- immersive containers

namespace {
ZEMCmdContainer* ImmersiveContainer(l_ZEMApplicationFrame* frame, const ZEMString& name) {
  for (ZEMCmdAccess* access = frame; access; access = access->GetNextVisible())
    if (auto* workshop = dynamic_cast<ZEMCmdWorkshop*>(access))
      if (ZEMCmdContainer* container = workshop->GetContainer(name)) return container;
  return nullptr;
}
}  // namespace

void l_ZEMApplicationFrame::CreateImmersiveContainer(const ZEMString& name, float scale) {
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  ZEMCmdContainer* container = ImmersiveContainer(this, name);
  if (!container) return;
  container->SetImmersiveState(1);
  container->SetScale(scale);
  FillVisViews();
  if (ZEMCmdWorkshop* workshop = GetCurrentWorkshop(); workshop && workshop != this) workshop->FillVisViews();
  ZEMVisLayoutManager::GetVisLayoutManager()->SetLayout();
}

void l_ZEMApplicationFrame::DestroyImmersiveContainer(const ZEMString& name) {
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  ZEMCmdContainer* container = ImmersiveContainer(this, name);
  if (!container) return;
  container->SetImmersiveState(0);
  container->ClearVisViews();
  ZEMVisLayoutManager::GetVisLayoutManager()->SetLayout();
}
