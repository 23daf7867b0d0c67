#include "l_ZEMApplicationFrame.h"

#include <cstdlib>

#include "ZEMBeforeWorkshopCreateRepsNotification.h"
#include "ZEMCmdContainer.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMExternalObject.h"
#include "ZEMFactoryToken.h"
#include "ZEMFrameMessageDispatcher.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmMessageLog.h"
#include "ZEMHandle.h"
#include "ZEMAfrRepCreation.h"
#include "ZEMApplicationFrame.h"
#include "ZEMIWorkshop.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMKeepAlive.h"
#include "ZEMObject.h"
#include "ZEMRscCatalog.h"
#include "ZEMSettingRepository.h"
#include "ZEMTrace.h"

int ZEMAfrMainWindowClosing = 0;

namespace {
l_ZEMApplicationFrame* theFrame = nullptr;
unsigned char loadAllWorkbenches = 0;
int currentVersion = -1;
ZEMSysWeakRef workshopUnderCreation;
unsigned char workshopReentered = 0;
// Destroy runs once per main application.
ZEMSysWeakRef destroyedApplication;

constexpr int kSavedVersion = 12;

void FrameTrace(const char* format, const char* a, const char* b = "") {
  ZEMTrace trace("FRAME");
  if (trace.IsActive()) trace.Trace(format, a, b);
}

// The workshop component that the factory registered for name makes (one
// reference for the caller), or null.
ZEMIWorkshop* CreateWorkshopComponent(const ZEMString& name) {
  const std::vector<const ZEMFactoryToken*> tokens = ZEMFactoryToken::GetTokensFromObject(name.ConvertToChar());
  if (tokens.empty() || !tokens.front()) return nullptr;
  const ZEMString& factory = tokens.front()->GetFactory();
  FrameTrace("Workshop factory for %s : %s\n", name.ConvertToChar(), factory.ConvertToChar());
  if (!ZEMIsBareName(factory.ConvertToChar())) return nullptr;
  auto* object = new ZEMObject(factory.ConvertToChar());
  void* out = nullptr;
  const HRESULT hr = object->QueryInterface(IID_ZEMIWorkshop, &out);
  object->Release();  // the interface, when found, keeps its object alive
  return SUCCEEDED(hr) ? static_cast<ZEMIWorkshop*>(out) : nullptr;
}
}  // namespace

l_ZEMApplicationFrame::l_ZEMApplicationFrame() : l_ZEMApplicationFrame(nullptr, ZEMString("")) {}

l_ZEMApplicationFrame::l_ZEMApplicationFrame(ZEMInteractiveApplication* application, const ZEMString&)
    : ZEMCmdWorkshop(ZEMString("Global"), Dynamic), _application(application) {
  // 2. The editing context; the user-interface class of the application.
  _context = new ZEMFrmContext();
  if (application) _uiClass = application->GetUIClass();
  // 3. The process's letter, unless there is one.
  if (!theFrame) theFrame = this;
  ZEMAfrMainWindowClosing = 0;
  // 4. The headers declared from now on belong to the global workshop.
  _accessUnderConstruction = ZEMString("Global");
  // 7. The version of the settings.
  currentVersion = -1;
  for (const char* name : {"FrameGeneral", "FrameConfig"})
    if (ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository(name)) {
      int version = 0;
      if (SUCCEEDED(repository->ReadSetting("Version", version))) currentVersion = version;
    }
  // 8. The message dispatcher.
  if (!ZEMFrameMessageDispatcher::GetDispatcher()) new ZEMFrameMessageDispatcher();
}

l_ZEMApplicationFrame::~l_ZEMApplicationFrame() {
  ZEMFactoryToken::RemoveAll();
  if (theFrame == this) {
    theFrame = nullptr;
    if (ZEMFrameMessageDispatcher* dispatcher = ZEMFrameMessageDispatcher::GetDispatcher()) dispatcher->Release();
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

void l_ZEMApplicationFrame::SetCurrentWorkshopFromContext(ZEMCmdWorkshop* workshop, int) {
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  ZEMApplicationFrame::SetBusyCursor();
  workshopUnderCreation = workshop;
  if (workshop) {
    _currentWorkshop = workshop;
  } else {
    _currentWorkshop = nullptr;
    ZEMCommandHeaderList::SetCurrentList(nullptr);
  }
  if (!_destroying && ZEMAfrIsRepCreationOn())
    if (ZEMCallbackManager* manager = GetDispatcher()) {
      auto* notification = new ZEMBeforeWorkshopCreateRepsNotification();
      manager->DispatchCallbacks(ZEMBeforeWorkshopCreateRepsNotification::ClassName(), notification);
      notification->Release();
    }
}

unsigned char l_ZEMApplicationFrame::SetCurrentWorkshopFromContext(const ZEMString& name) {
  // The factories' code may drop references to the frame or to workshops.
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  // 1.
  ZEMCmdWorkshop* workshop = name.IsEmpty() ? nullptr : GetWorkshop(name);
  workshopReentered = workshop ? 1 : 0;
  // 2.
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

  [[maybe_unused]] bool created = false;
  if (!skipToEnd && !name.IsEmpty()) {
    // 5. The factory of the name.
    if (ZEMIWorkshop* component = CreateWorkshopComponent(name)) {
      if (workshop && list) {
        _accessUnderConstruction = name;
        component->DeclareHeaders();
        _accessUnderConstruction = ZEMString("undef");
        workshop->SetWorkbenchesHeadersToReload(1);
      } else if (!workshop) {
        FrameTrace("Got workshop from %s%s\n", name.ConvertToChar());
        _accessUnderConstruction = name;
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
    // 9. The editor's own copy of the list.
    if (editor && !editor->GetHeaderList(name) && list) {
      auto* copy = new ZEMCommandHeaderList(*list, 1);
      editor->SetHeaderList(name, copy);
      ZEMCommandHeaderList::SetCurrentList(copy);
    }
  }
  // 10.
  if (_context) _context->SetWorkshop(name.IsEmpty() ? nullptr : workshop, 0);
  workshopReentered = 0;
  return 1;
}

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
  ZEMSettingRepository* config = ZEMSettingRepository::GetRepository("FrameConfig");
  if (!config) return E_FAIL;
  if (FAILED(config->WriteSetting("Version", kSavedVersion))) return E_FAIL;
  return config->SaveRepository();
}

void l_ZEMApplicationFrame::Destroy() {
  ZEMHandle<l_ZEMApplicationFrame> hold(this);
  ZEMInteractiveApplication* application = GetApplication();
  const bool again = application ? destroyedApplication.Get() == application : _destroying != 0;
  _destroying = 1;
  if (again) return;
  if (application) destroyedApplication = application;
  if (_context) _context->SetWorkshop(nullptr, 0);
  SavePreferences();
  if (_uiClass >= 2) ZEMCommandHeader::StopCommand(ZEMString("AnalyserCmd"));
  if (application) application->Destroy();
  SetMenu(nullptr);
}

unsigned char l_ZEMApplicationFrame::GetLoadAllWorkbenches() { return loadAllWorkbenches; }

void l_ZEMApplicationFrame::SetLoadAllWorkbenches(unsigned char value) { loadAllWorkbenches = value; }

int l_ZEMApplicationFrame::TlbVisHasChanged = 0;

HRESULT l_ZEMApplicationFrame::UpdateTables(const ZEMString& name) {
  const ZEMRscCatalog* catalog = ZEMRscCatalog::Get((_accessUnderConstruction + "Alias").ConvertToChar());
  if (!catalog || name.IsEmpty()) return E_FAIL;
  ZEMString alias;
  if (catalog->GetResource((name + ".Access").ConvertToChar(), alias) != 0) return E_FAIL;
  _aliasesOfName[name.str()].push_back(alias.str());
  _namesOfAlias[alias.str()].push_back(name.str());
  return S_OK;
}

HRESULT l_ZEMApplicationFrame::GetAliasId(const ZEMString& name, ZEMString& out) const {
  auto it = _aliasesOfName.find(name.str());
  if (it == _aliasesOfName.end() || it->second.empty()) return E_FAIL;
  out = ZEMString(it->second.front());
  return S_OK;
}

HRESULT l_ZEMApplicationFrame::GetNameId(const ZEMString& alias, ZEMString& out) const {
  auto it = _namesOfAlias.find(alias.str());
  if (it == _namesOfAlias.end() || it->second.empty()) return E_FAIL;
  out = ZEMString(it->second.front());
  return S_OK;
}
