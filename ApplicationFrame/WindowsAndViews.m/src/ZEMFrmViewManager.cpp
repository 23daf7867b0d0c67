/*
 * Runs the named views panel, which lists standard, saved and temporary cameras and lets the user
 * apply, add, modify, rename and delete them. Window events choose the viewer and document the
 * list is built from. User actions look the selected name up in the shown list, change the camera
 * directly or, while the execution log is active, through automation objects, and then send a
 * camera event that CameraCB receives to refresh the panel. _selected, _selectedName and
 * _currentCamera describe one selection and have to change together; _updating marks changes the
 * panel makes to its own widgets.
 */
#include "ZEMFrmViewManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "ZEM2DViewer.h"
#include "ZEMAfrAViewer.h"
#include "ZEM2DViewpoint.h"
#include "ZEM3DViewer.h"
#include "ZEM3DViewpoint.h"
#include "ZEMCallbackManager.h"
#include "ZEMCameraTools.h"
#include "ZEMCheck.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgDiaAPPLYNotification.h"
#include "ZEMDlgDiaCANCELNotification.h"
#include "ZEMDlgDiaOKNotification.h"
#include "ZEMDlgDocument.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDocument.h"
#include "ZEMFrmAuxWindow.h"
#include "ZEMFrmCameraEvents.h"
#include "ZEMFrmCameraProperties.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmWindow.h"
#include "ZEMI2DCamera.h"
#include "ZEMI3DCamera.h"
#include "ZEMIACamera.h"
#include "ZEMIACameras.h"
#include "ZEMIAViewer.h"
#include "ZEMIExecLogEnv.h"
#include "ZEMILinkableObject.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMITemporaryCamera.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNavigation3DViewer.h"
#include "ZEMNotification.h"
#include "ZEMPathElement.h"
#include "ZEMRollAvailability.h"
#include "ZEMStandardCameras.h"
#include "ZEMViewer.h"
#include "ZEMViewpointAnimation.h"

ZEMImplementClass(ZEMFrmViewManager, Component, ZEMDlgDialog, "ApplicationFrame");

namespace {
constexpr unsigned long kPanelStyle = 0x1003C00;
constexpr unsigned long kSensitive = 8;
constexpr unsigned long kInsensitive = 16;

// The camera waiting for the end of a viewpoint animation: one for the
// process. A newer activation releases the older camera and its
// subscription first.
struct WaitingSlot {
  ZEMICamera_var camera;
  // Held weakly, so a waiting camera does not keep a closed viewer alive.
  ZEMWeakRef<ZEMViewer> viewer;
  int cookie = 0;
};
WaitingSlot& Waiting() {
  static WaitingSlot slot;
  return slot;
}

bool BeginsWithStar(const ZEMUnicodeString& name) {
  const std::u16string& text = name.u16();
  return !text.empty() && text[0] == u'*';
}

// Falls back to the English text when the catalog is absent, the key is not found or the message
// is empty, so a widget is not left without a title.
ZEMUnicodeString Title(const char* key, const char* english) {
  ZEMUnicodeString title;
  if (ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMFrmViewManager");
      catalog && catalog->GetMessage(key, title) == 0 && !title.IsEmpty())
    return title;
  return ZEMUnicodeString::FromUTF8(english);
}

std::string Bytes(ZEMICamera* camera) { return camera->GetName().ToUTF8(); }

// What an automation getter hands out, null unless it answered S_OK.
template <class I, class Getter>
ZEMHandle<I> Got(Getter get) {
  I* raw = nullptr;
  const HRESULT answer = get(&raw);
  // The handle takes the pointer over before the answer is looked at, so an object handed out
  // together with a failure code is still released.
  ZEMHandle<I> held = ZEMHandle<I>::Take(raw);
  if (answer != S_OK) held.Reset();
  return held;
}
}  // namespace

ZEMFrmViewManager::ZEMFrmViewManager(ZEMDialog* parent)
    : ZEMDlgDialog(parent, ZEMString("ViewManagerPanel"), kPanelStyle), _parent(parent) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  _layout = layout;
  if (!ZEMCheckFailed(layout)) _currentWindow = layout->GetCurrentWindow();
  _prefix = ZEMUnicodeString::FromUTF8("Camera");
  // Read once: the layout makes one panel for the process.
  _globalCamera = std::getenv("NamedViewsGlobalCamera") ? 1 : 0;
  _callbackManager = layout ? layout->GetCallbackManager() : nullptr;
  ZEMCheckFailed(_callbackManager);
  SetTitle(Title("ViewManagerPanel.Title", "Named Views"));
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmViewManager::OkCB));
  AddAnalyseNotificationCB(this, GetDiaAPPLYNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmViewManager::ApplyViewCB));
  AddAnalyseNotificationCB(this, GetDiaCANCELNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmViewManager::CloseCB));
  // Closing the window runs the same callback as the Close button: the panel is hidden and can be
  // shown again.
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(), ZEMCommandMethodCast(&ZEMFrmViewManager::CloseCB));
  if (ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMFrmViewManager")) {
    ZEMUnicodeString cancel;
    catalog->GetMessage("CancelButton.Title", cancel);
    SetButtonTitle(CancelButton, cancel.IsEmpty() ? ZEMUnicodeString::FromUTF8("Close") : cancel);
  }

  auto* mainFrame = new ZEMDlgFrame(this, ZEMString("mainFrame"), 0xC0001);
  _mainFrame = mainFrame;
  SetAttachment(mainFrame, ZEMDlgAttachAllSides);
  auto* listFrame = new ZEMDlgFrame(mainFrame, ZEMString("listFrame"), 0xC0000);
  _listFrame = listFrame;
  listFrame->SetGridConstraints(0, 0);
  auto* cmdFrame = new ZEMDlgFrame(mainFrame, ZEMString("cmdFrame"), 0xC0000);
  _cmdFrame = cmdFrame;
  cmdFrame->SetGridConstraints(0, 1);

  // One row per button: the widget name, the English fallback title, the member that remembers the
  // widget and the method it calls. The catalog key is built from the name, so modifyBtn looks up
  // modifyBtn.Title, and the order of the table is the order on screen.
  struct Button {
    const char* name;
    const char* title;
    ZEMWeakRef<ZEMDlgPushButton>* field;
    void (ZEMFrmViewManager::*callback)(ZEMCommand*, ZEMNotification*, void*);
  };
  const Button buttons[] = {
      {"modifyBtn", "Modify", &_modifyBtn, &ZEMFrmViewManager::ModifyViewCB},
      {"addBtn", "Add", &_addBtn, &ZEMFrmViewManager::AddViewCB},
      {"deleteBtn", "Delete", &_deleteBtn, &ZEMFrmViewManager::DeleteViewCB},
      {"reverseBtn", "Reverse", &_reverseBtn, &ZEMFrmViewManager::ReverseCB},
      {"propertiesBtn", "Properties", &_propertiesBtn, &ZEMFrmViewManager::PropertiesCB},
  };
  int row = 0;
  for (const Button& made : buttons) {
    auto* button = new ZEMDlgPushButton(cmdFrame, ZEMString(made.name));
    *made.field = button;
    button->SetTitle(Title((std::string(made.name) + ".Title").c_str(), made.title));
    button->SetGridConstraints(row++, 0);
    AddAnalyseNotificationCB(button, button->GetPushBActivateNotification()->IsA(),
                             static_cast<ZEMCommandMethod>(made.callback));
  }

  auto* list = new ZEMDlgSelectorList(listFrame, ZEMString("viewList"));
  _viewList = list;
  list->SetVisibleTextWidth(12);
  list->SetVisibleLineCount(8);
  list->SetGridConstraints(0, 0);
  AddAnalyseNotificationCB(list, list->GetListSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmViewManager::SelectViewCB));
  AddAnalyseNotificationCB(list, list->GetListActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmViewManager::ActivateViewCB));
  auto* edit = new ZEMDlgEditor(listFrame, ZEMString("viewEdit"));
  _viewEdit = edit;
  edit->SetVisibleTextWidth(12);
  edit->SetGridConstraints(1, 0);
  AddAnalyseNotificationCB(edit, edit->GetEditModifyNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmViewManager::EditViewCB));
  auto* menu = new ZEMDlgContextualMenu(edit, ZEMString("ctxMenu"));
  _ctxMenu = menu;
  auto* prefix = new ZEMDlgPushItem(menu, ZEMString("Prefix_Edit"));
  _prefixItem = prefix;
  prefix->SetTitle(Title("Prefix_Edit.Title", "Edit Prefix"));
  AddAnalyseNotificationCB(prefix, prefix->GetMenuIActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMFrmViewManager::EditPrefixCB));
  // Subscribing comes last, when the widgets that the event callbacks use exist.
  AddCB();
}

ZEMFrmViewManager::~ZEMFrmViewManager() {
  // Subscriptions go first, so that no event reaches the panel while its lists are being taken
  // apart.
  RemoveCB();
  if (ZEMFrmCameraProperties* properties = _properties.Get()) properties->Deletion();
  _currentCamera.Reset();
  _standardList.clear();
  _resultList.clear();
  _shownList.clear();
}

ZEMString ZEMFrmViewManager::GetResourceFilename(int index) const {
  // Index 0 is this panel's own catalog and higher ones move down by one for the base class: index
  // 1 asks ZEMDlgDialog for its index 0.
  return index <= 0 ? ZEMString("ZEMFrmViewManager") : ZEMDlgDialog::GetResourceFilename(index - 1);
}

// --- subscriptions ------------------------------------------------------------

void ZEMFrmViewManager::AddCB() {
  ZEMCallbackManager* manager = _callbackManager;
  if (!manager) return;
  for (const char* event : {ZEMFrmWindow::VIEWER_ACTIVATED(), ZEMFrmWindow::VIEWPOINT_CHANGED(),
                            ZEMFrmEditor::UIACTIVEOBJECT_CHANGED()})
    manager->AddCallback(event, this, ZEMSubscriberMethodCast(&ZEMFrmViewManager::WindowCB));
  // The panel sends these events through the same manager, so CameraCB also hears what its own
  // buttons caused and is the common place for the refresh.
  for (const char* event : {ZEMFrmCameraEvents::CAMERA_SELECTED(), ZEMFrmCameraEvents::CAMERA_ACTIVATED(),
                            ZEMFrmCameraEvents::CAMERA_CREATED(), ZEMFrmCameraEvents::CAMERA_DELETED(),
                            ZEMFrmCameraEvents::CAMERA_MODIFIED(), ZEMFrmCameraEvents::CAMERA_RENAMED()})
    manager->AddCallback(event, this, ZEMSubscriberMethodCast(&ZEMFrmViewManager::CameraCB));
}

void ZEMFrmViewManager::RemoveCB() {
  // The layout's manager lives while the layout does.
  if (_callbackManager && _layout.Get()) _callbackManager->RemoveSubscriberCallbacks(this);
  // From here on Send does nothing and EventCamera answers null.
  _callbackManager = nullptr;
  // The slot is static and outlives the panel, but its subscription names this panel as the
  // receiver, so it has to be taken down as well.
  WaitingSlot& slot = Waiting();
  if (ZEMViewer* viewer = slot.viewer.Get(); viewer && slot.cookie)
    if (ZEMCallbackManager* manager = viewer->GetExistingCallbackManager())
      if (manager->HasCallback(slot.cookie)) {
        // Only the panel subscribes there; it goes, the camera waits no more.
        manager->RemoveCallback(slot.cookie);
        slot = WaitingSlot();
      }
}

ZEMICamera* ZEMFrmViewManager::GetWaitingCamera() { return Waiting().camera.get(); }

void ZEMFrmViewManager::ReleaseWaitingCamera() {
  WaitingSlot& slot = Waiting();
  // The subscription is removed while the slot still knows its viewer and cookie. An empty slot
  // has cookie 0 and skips this step, so the call is harmless when nothing waits.
  if (ZEMViewer* viewer = slot.viewer.Get(); viewer && slot.cookie)
    if (ZEMCallbackManager* manager = viewer->GetExistingCallbackManager()) manager->RemoveCallback(slot.cookie);
  slot = WaitingSlot();
}

void ZEMFrmViewManager::Send(const char* event, ZEMICamera* camera) {
  if (ZEMCallbackManager* manager = _callbackManager) manager->DispatchCallbacks(event, nullptr, camera);
}

ZEMICamera* ZEMFrmViewManager::EventCamera(void* sender) const {
  // A camera event without a camera comes from the layout's manager itself.
  if (!sender || !_callbackManager || sender == _callbackManager->GetSender()) return nullptr;
  // The cast from void* is right only if the sender was passed as a ZEMICamera pointer; a pointer
  // to another interface of the same object would be misread.
  return static_cast<ZEMICamera*>(sender);
}

// --- following the window ---------------------------------------------------------

int ZEMFrmViewManager::IsShown() const { return GetVisibility() == ZEMDlgShow; }

ZEMBaseUnknown* ZEMFrmViewManager::Document() const { return _document.Get(); }

ZEMViewer* ZEMFrmViewManager::GetActiveViewer() const {
  ZEMFrmWindow* window = _currentWindow.Get();
  if (!window) return nullptr;
  // Later finds override earlier ones: first the window's own viewer, then that of its active
  // auxiliary window, and finally a 3D navigation viewer inside the active MDI child. That last
  // search covers children and grandchildren, whose numbers start at 1.
  ZEMViewer* viewer = window->GetViewer();
  if (ZEMFrmAuxWindow* aux = window->GetActiveAuxWindow()) viewer = aux->GetViewer();
  ZEMFrmLayout* layout = _layout.Get();
  auto* main = dynamic_cast<ZEMDlgDocument*>(_parent);
  ZEMDialog* active = main ? main->MDIGetActive() : nullptr;
  if (layout && active && active->IsAKindOf("ZEMXMKWindow"))
    for (int i = 1; i <= active->GetChildCount(); ++i) {
      ZEMDialog* child = active->GetChildFromChildNumber(i);
      if (auto* found = dynamic_cast<ZEMNavigation3DViewer*>(child)) return found;
      for (int j = 1; child && j <= child->GetChildCount(); ++j)
        if (auto* found = dynamic_cast<ZEMNavigation3DViewer*>(child->GetChildFromChildNumber(j))) return found;
    }
  return viewer;
}

int ZEMFrmViewManager::FollowWindow(ZEMFrmWindow* window) {
  _currentWindow = window;
  ZEMViewer* viewer = GetActiveViewer();
  _currentViewer = viewer;
  // On this early return the window and viewer are already replaced, while the kind filter and the
  // document keep their previous values, so callers stop when the answer is 0.
  if (!window || !viewer) return 0;
  // The filter tells GetCameraList which cameras suit the viewer: 2 for a 2D viewer, 1 for a 3D
  // viewer looking through a 2D viewpoint, 3 for other 3D viewers, and 0 to let all kinds pass.
  if (dynamic_cast<ZEM2DViewer*>(viewer)) _kindFilter = 2;
  else if (dynamic_cast<ZEM3DViewer*>(viewer))
    _kindFilter = dynamic_cast<ZEM2DViewpoint*>(viewer->GetMainViewpoint()) ? 1 : 3;
  else _kindFilter = 0;
  ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
  ZEMBaseUnknown* document = editor ? editor->GetDocument() : nullptr;
  if (editor) {
    // An object edited in place inside a part: that part's cameras.
    ZEMPathElement& path = editor->GetUIActiveObject();
    // The path is the editor's own and may have been walked before, so its cursor is reset. The
    // result of the first step up is only tested; the search proper starts with the next father.
    // The first part met on the way up wins, and without one the editor's document stays.
    path.InitToLeafElement();
    if (path.NextFatherElement())
      while (ZEMBaseUnknown* father = path.NextFatherElement())
        if (ZEMHandle<ZEMILinkableObject> link(father); link)
          if (ZEMBaseUnknown* part = link->GetDocumentOfObject(); part && part->IsAKindOf("ZEMPart")) {
            document = part;
            break;
          }
  }
  _document = document;
  return 1;
}

void ZEMFrmViewManager::WindowCB(const char* event, void* sender, ZEMNotification*, void*, int) {
  ZEMFrmLayout* layout = _layout.Get();
  if (!IsShown() || !layout) return;
  ZEMKeepAlive hold(this);
  // A viewpoint change carries its window as the sender; for the other events the layout knows the
  // window.
  ZEMFrmWindow* window = event == ZEMFrmWindow::VIEWPOINT_CHANGED() ? static_cast<ZEMFrmWindow*>(sender)
                                                                   : layout->GetCurrentWindow();
  if (!FollowWindow(window)) return;
  ZEMIPersistentCamera_var saved(Document());
  ZEMITemporaryCamera_var temporary(Document());
  // A document that offers neither saved nor temporary cameras has nothing to list, so the panel
  // hides.
  if (!saved && !temporary) {
    SetVisibility(ZEMDlgHide);
    return;
  }
  // The old selection belonged to the previous window's list. With _selected at 0, UpdateViewList
  // empties the edit field and drops the current camera.
  _selected = 0;
  UpdateViewList();
}

void ZEMFrmViewManager::SetVisibility(unsigned long state) {
  if (state != ZEMDlgShow) {
    ZEMDlgDialog::SetVisibility(state);
    UpdateViewList();
    return;
  }
  ZEMFrmLayout* layout = _layout.Get();
  // Without a layout, window or viewer the request to show is ignored and the visibility stays as
  // it was.
  if (!layout || !FollowWindow(layout->GetCurrentWindow())) return;
  ZEMIPersistentCamera_var saved(Document());
  ZEMITemporaryCamera_var temporary(Document());
  if (!saved && !temporary) {
    ZEMDlgDialog::SetVisibility(ZEMDlgHide);
    return;
  }
  _currentCamera.Reset();
  _standardList.clear();
  // The base class has to show the panel first, because UpdateViewList returns at once while it is
  // not shown.
  ZEMDlgDialog::SetVisibility(ZEMDlgShow);
  UpdateViewList();
}

// --- the list -----------------------------------------------------------------------

std::vector<ZEMICamera_var>& ZEMFrmViewManager::GetCameraList(int sorted) {
  // Without a window the previous result comes back unchanged. The answer is a reference to
  // _resultList, which the next call refills, so UpdateViewList keeps a copy of its own.
  if (ZEMCheckFailed(_currentWindow.Get())) return _resultList;
  std::vector<ZEMICamera_var> saved;
  std::vector<ZEMICamera_var> temporary;
  if (ZEMIPersistentCamera_var list(Document()); list)
    for (ZEMICamera* camera : list->GetCameraList()) saved.emplace_back(camera);
  if (ZEMITemporaryCamera_var list(Document()); list)
    for (ZEMICamera* camera : list->GetCameraList()) temporary.emplace_back(camera);
  _standardList.clear();
  // Take adopts the reference that comes with each new standard camera; the document's cameras
  // above are borrowed and get a reference added.
  for (ZEMICamera* camera : CreateStandardCameraList(_currentViewer.Get()))
    _standardList.push_back(ZEMICamera_var::Take(camera));
  // Decides for saved and temporary cameras only; standard ones are listed whatever the filter
  // says. Filters 1 and 2 admit 2D cameras, 3 admits conic, cylindric and general 3D ones.
  auto passes = [this](ZEMICamera* camera) {
    if (!camera) return false;
    const ZEMCameraType type = camera->GetType();
    switch (_kindFilter) {
      case 0: return true;
      case 1:
      case 2: return type == ZEM2DCameraType;
      case 3: return type == ZEMConicCamera || type == ZEMCylindricCamera || type == ZEM3DCameraType;
      default: return false;
    }
  };
  _resultList.clear();
  // Standard cameras have to come first: the sort below recognises them by an index smaller than
  // the size of _standardList.
  for (const ZEMICamera_var& camera : _standardList) _resultList.push_back(camera);
  for (const ZEMICamera_var& camera : saved)
    if (passes(camera.get())) _resultList.push_back(camera);
  for (const ZEMICamera_var& camera : temporary)
    if (passes(camera.get())) _resultList.push_back(camera);
  if (sorted == 1) {
    // Names beginning with "*" first, the standard views in their own
    // order, then byte by byte; each name's key made once.
    struct Key {
      int group;
      std::ptrdiff_t standard;
      std::string bytes;
      ZEMICamera_var camera;
    };
    std::vector<Key> keys;
    keys.reserve(_resultList.size());
    for (std::size_t i = 0; i < _resultList.size(); ++i) {
      ZEMICamera* camera = _resultList[i].get();
      const bool star = BeginsWithStar(camera->GetName());
      // With three standard cameras, a starred one at index 1 gets rank 1 and keeps its place,
      // while a starred saved camera at index 5 gets rank 3 and follows them. A standard camera
      // without a star lands in group 1 with rank 3 and is sorted by name among the rest.
      const std::ptrdiff_t standard =
          star && i < _standardList.size() ? static_cast<std::ptrdiff_t>(i) : static_cast<std::ptrdiff_t>(_standardList.size());
      // The reference moves into the key, so the camera lives on while the result list is
      // rearranged.
      keys.push_back({star ? 0 : 1, standard, Bytes(camera), std::move(_resultList[i])});
    }
    // A stable sort keeps cameras of equal name in the order they were gathered, saved before
    // temporary.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
      if (a.group != b.group) return a.group < b.group;
      if (a.standard != b.standard) return a.standard < b.standard;
      return a.bytes < b.bytes;
    });
    for (std::size_t i = 0; i < keys.size(); ++i) _resultList[i] = std::move(keys[i].camera);
  }
  return _resultList;
}

ZEMICamera* ZEMFrmViewManager::FindShown(const ZEMUnicodeString& name) const {
  // Searches the list as it was last shown, by exact name, and gives the first match. The pointer
  // is borrowed from _shownList, so a caller that may trigger an update takes its own reference.
  for (const ZEMICamera_var& camera : _shownList)
    if (camera->GetName() == name) return camera.get();
  return nullptr;
}

int ZEMFrmViewManager::IsUnicName(const ZEMUnicodeString& name) const { return FindShown(name) ? 0 : 1; }

ZEMUnicodeString ZEMFrmViewManager::GetDefaultName() const {
  if (_prefix.IsEmpty()) return ZEMUnicodeString();
  for (int n = 1;; ++n) {
    // The gap pads the number to four characters, so that sorting by bytes also sorts by number up
    // to 999: Camera gives "Camera   1", "Camera  10" and "Camera 100". A number already shown is
    // passed over, so gaps left by deleted cameras are filled first.
    const char* gap = n < 10 ? "   " : n < 100 ? "  " : " ";
    ZEMUnicodeString candidate = _prefix + ZEMUnicodeString::FromUTF8(gap + std::to_string(n));
    if (IsUnicName(candidate)) return candidate;
  }
}

void ZEMFrmViewManager::SetCurrentCamera(ZEMICamera* camera) { _currentCamera = camera; }

void ZEMFrmViewManager::SelectName(const ZEMUnicodeString& name, int notify) {
  ZEMDlgSelectorList* list = _viewList.Get();
  if (!list) return;
  // The first line with this text is selected; if none matches, the selection stays as it is.
  for (int line = 0; line < list->GetLineCount(); ++line)
    if (list->GetLine(line) == name) {
      list->SetSelect(line, notify);
      return;
    }
}

void ZEMFrmViewManager::UpdateViewList() {
  ZEMDlgEditor* edit = _viewEdit.Get();
  ZEMDlgSelectorList* list = _viewList.Get();
  if (ZEMCheckFailed(edit) || ZEMCheckFailed(list) || !IsShown()) return;
  ZEMKeepAlive hold(this);
  // A copy, since GetCameraList's own vector changes at the next call. It also keeps the listed
  // cameras alive until the next update.
  _shownList = GetCameraList(1);
  _count = static_cast<int>(_shownList.size());
  // EditViewCB ignores changes while this is above zero. It is a counter because updates can nest:
  // a notifying selection below may lead to UpdatePanel, whose own decrement must not end the
  // outer protection.
  ++_updating;
  list->ClearLine();
  for (const ZEMICamera_var& camera : _shownList) list->SetLine(camera->GetName());
  // The camera is found again by name, because the list was rebuilt; a name that has gone gives
  // null.
  SetCurrentCamera(FindShown(_selectedName));
  if (_selected == 1) {
    SelectName(_selectedName, 1);
    edit->SetText(_selectedName);
  } else {
    edit->SetText(ZEMUnicodeString());
    _currentCamera.Reset();
  }
  --_updating;
  UpdatePanel();
}

void ZEMFrmViewManager::UpdatePanel() {
  ZEMDlgEditor* edit = _viewEdit.Get();
  ZEMDlgPushButton* modify = _modifyBtn.Get();
  ZEMDlgPushButton* add = _addBtn.Get();
  ZEMDlgPushButton* remove = _deleteBtn.Get();
  ZEMDlgPushButton* properties = _propertiesBtn.Get();
  ZEMDlgPushButton* reverse = _reverseBtn.Get();
  if (ZEMCheckFailed(edit) || ZEMCheckFailed(modify) || ZEMCheckFailed(add) || ZEMCheckFailed(remove) ||
      ZEMCheckFailed(properties) || ZEMCheckFailed(reverse) || !IsShown())
    return;
  ++_updating;
  // Applying needs a selected camera; the other states follow in layers, where later blocks
  // override earlier ones.
  SetButtonSensitivity(ApplyButton, _selected ? kSensitive : kInsensitive);
  if (!_selected) {
    for (ZEMDlgPushButton* button : {modify, remove, properties}) button->SetSensitivity(kInsensitive);
    add->SetSensitivity(kSensitive);
    edit->SetText(ZEMUnicodeString());
  } else {
    for (ZEMDlgPushButton* button : {modify, add, remove, properties}) button->SetSensitivity(kSensitive);
    edit->SetText(_selectedName);
    edit->SetSelection(0, -1);
  }
  // Standard views cannot be modified and normally not deleted, so this takes back what the
  // selection branch just allowed.
  if (IsStdCamera(_currentCamera.get())) {
    modify->SetSensitivity(kInsensitive);
    remove->SetSensitivity(kInsensitive);
    properties->SetSensitivity(ZEMIADR5() ? kSensitive : kInsensitive);
    edit->ClearSelection();
    // EditViewCB accepts this prefix because its star is not at the beginning. It has to follow
    // the line that switches Delete off.
    if (_prefix == ZEMUnicodeString::FromUTF8("Delete*")) remove->SetSensitivity(kSensitive);
  }
  ZEMViewer* viewer = _currentViewer.Get();
  // Comes last so that it wins over the states above: without a 3D viewpoint, or without a viewer,
  // neither Reverse nor Properties is offered.
  if (viewer && dynamic_cast<ZEM3DViewpoint*>(viewer->GetMainViewpoint())) reverse->SetSensitivity(kSensitive);
  else {
    reverse->SetSensitivity(kInsensitive);
    properties->SetSensitivity(kInsensitive);
  }
  --_updating;
}

int ZEMFrmViewManager::IsStdCamera(ZEMICamera* camera) const {
  if (!camera) return 0;
  const ZEMUnicodeString& name = camera->GetName();
  // The decision rests on the name alone, not on the list the camera came from: a saved camera
  // named *A counts as standard. The other way in is a match with the title of one of the view
  // commands below, and commands without a header are passed over.
  if (BeginsWithStar(name)) return 1;
  for (const char* id : {"IsoView", "FrontView", "BackView", "LeftView", "RightView", "TopView", "BottomView"})
    if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 1))
      if (name.Compare(header->GetTitle()) == 2) return 1;
  return 0;
}

// --- the user's actions --------------------------------------------------------------

void ZEMFrmViewManager::SelectViewCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMDlgSelectorList* list = _viewList.Get();
  if (!list) return;
  ZEMKeepAlive hold(this);
  _selected = list->GetSelectCount() > 0 ? 1 : 0;
  _selectedName = _selected ? list->GetLine(list->GetSelect()) : ZEMUnicodeString();
  // The current camera is set before the event goes out. CameraCB hears it too: with a camera it
  // sees the same name and returns, and without one it clears the selection and rebuilds the list.
  SetCurrentCamera(_selected ? FindShown(_selectedName) : nullptr);
  Send(ZEMFrmCameraEvents::CAMERA_SELECTED(), _currentCamera.get());
  UpdatePanel();
}

void ZEMFrmViewManager::Apply() {
  ZEMViewer* viewer = _currentViewer.Get();
  // An own reference is needed, as the events sent from here can rebuild the shown list.
  ZEMICamera_var camera(FindShown(_selectedName));
  if (!_currentWindow.Get() || !camera) return;
  ZEMKeepAlive hold(this);
  if (ZEMIExecLogEnv::IsLogActive()) {
    // Under the log the activation is announced only when the automation objects accepted the
    // viewpoint.
    if (JournalledApply(camera.get())) Send(ZEMFrmCameraEvents::CAMERA_ACTIVATED(), camera.get());
    return;
  }
  if (!viewer) return;
  const bool standard = IsStdCamera(camera.get()) != 0;
  // With animation, the activation event is not sent here but by CameraCB when the viewer reports
  // the end. Replay and capture take the direct way below.
  if (ZEMGetViewpointAnimationMode() && !viewer->IsReplay() && !viewer->IsCapture()) {
    // The older subscription has to go before the slot is filled again, or its cookie would be
    // lost.
    ReleaseWaitingCamera();
    WaitingSlot& slot = Waiting();
    slot.camera = camera;
    slot.viewer = viewer;
    // Subscribing before the camera is applied means that even an animation ending at once is
    // noticed. The camera goes along as data, so that CameraCB can tell whether the end belongs to
    // it.
    slot.cookie = viewer->GetCallbackManager()->AddCallback(ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION(), this,
                                                            ZEMSubscriberMethodCast(&ZEMFrmViewManager::CameraCB),
                                                            camera.get());
    // A standard view is first tried by its name; if that fails, or for other cameras, the camera
    // itself is applied.
    if (!standard || !ApplyStandardCamera(viewer, camera->GetName())) ApplyCameraToViewer(viewer, camera.get());
    return;
  }
  ApplyCameraToViewer(viewer, camera.get());
  Send(ZEMFrmCameraEvents::CAMERA_ACTIVATED(), camera.get());
}

void ZEMFrmViewManager::ActivateViewCB(ZEMCommand*, ZEMNotification*, void*) { Apply(); }

void ZEMFrmViewManager::ApplyViewCB(ZEMCommand*, ZEMNotification*, void*) { Apply(); }

void ZEMFrmViewManager::OkCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMKeepAlive hold(this);
  Apply();
  // The panel hides even when there was no camera to apply.
  SetVisibility(ZEMDlgHide);
}

void ZEMFrmViewManager::CloseCB(ZEMCommand*, ZEMNotification*, void*) { SetVisibility(ZEMDlgHide); }

ZEMICamera* ZEMFrmViewManager::CreateInDocument(ZEMICamera* captured) {
  // Named before it is stored, so that the document's camera carries the default name from the
  // start.
  captured->SetName(GetDefaultName());
  // Saved cameras take precedence; the temporary list serves documents that cannot store any.
  if (ZEMIPersistentCamera_var saved(Document()); saved)
    return _globalCamera ? saved->CreateCamera(captured) : saved->CreateCamera(1, captured);
  if (ZEMITemporaryCamera_var temporary(Document()); temporary) {
    // The captured object itself is listed and returned, without a second camera being made.
    temporary->AddCameraToList(captured);
    return captured;
  }
  return nullptr;
}

void ZEMFrmViewManager::AddViewCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMViewer* viewer = _currentViewer.Get();
  if (!_currentWindow.Get() || !viewer) return;
  ZEMKeepAlive hold(this);
  ZEMICamera_var created;
  // The automation viewer was given CreateInDocument as its callback by AutomationViewer, the same
  // method the direct branch calls.
  if (ZEMIExecLogEnv::IsLogActive()) {
    if (ZEMHandle<ZEMIAViewer> aViewer = AutomationViewer(); aViewer)
      created = ZEMICamera_var(
          Got<ZEMIACamera>([&](ZEMIACamera** made) { return aViewer->NewCamera(made); }).get());
  } else if (ZEMICamera_var captured = ZEMICamera_var::Take(CreateCameraFromViewer(viewer)); captured) {
    created = CreateInDocument(captured.get());
  }
  if (!created) return;
  // Name and flag are set before the event, because CameraCB answers it with UpdateViewList, which
  // selects the line named here.
  _selectedName = created->GetName();
  _selected = 1;
  Send(ZEMFrmCameraEvents::CAMERA_CREATED(), created.get());
}

void ZEMFrmViewManager::ModifyViewCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMViewer* viewer = _currentViewer.Get();
  ZEMICamera_var target(FindShown(_selectedName));
  if (!viewer || !target || IsStdCamera(target.get())) return;
  ZEMKeepAlive hold(this);
  ZEMICamera_var captured = ZEMICamera_var::Take(CreateCameraFromViewer(viewer));
  if (!captured) return;
  // The captured view takes the target's name, so that a copy which includes the name leaves it
  // unchanged.
  captured->SetName(_selectedName);
  ZEMIPersistentCamera_var saved(Document());
  ZEMITemporaryCamera_var temporary(Document());
  if (ZEMIExecLogEnv::IsLogActive()) {
    // This path sends the modified event itself, and only after it has reached the camera's
    // viewpoint.
    JournalledModify(target.get(), captured.get());
  } else if (saved || temporary) {
    target->CopyFrom(captured.get());
    Send(ZEMFrmCameraEvents::CAMERA_MODIFIED(), target.get());
  }
  captured.Reset();
  UpdateViewList();
}

void ZEMFrmViewManager::DeleteViewCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_currentWindow.Get()) return;
  ZEMKeepAlive hold(this);
  ZEMICamera_var camera(FindShown(_selectedName));
  if (!camera) return;
  if (ZEMIExecLogEnv::IsLogActive()) {
    // The listed document's collection: the one the name was found in.
    ZEMHandle<ZEMIACameras> cameras(Document());
    VARIANT name;
    name.vt = VT_BSTR;
    // The string is owned here and freed right after the call, whether the removal succeeded or
    // not. A document without a camera collection counts as a failure, and no event goes out.
    name.bstrVal = SysAllocString(_selectedName.u16().c_str());
    const HRESULT removed = cameras ? cameras->Remove(name) : E_FAIL;
    SysFreeString(name.bstrVal);
    if (removed == S_OK) Send(ZEMFrmCameraEvents::CAMERA_DELETED(), nullptr);
    return;
  }
  // Both kinds of list are asked, since the shown list does not record which one a camera came
  // from.
  if (ZEMIPersistentCamera_var saved(Document()); saved) saved->DeleteCamera(camera.get());
  if (ZEMITemporaryCamera_var temporary(Document()); temporary) temporary->RemoveCameraFromList(camera.get());
  // Sent without a camera: CameraCB answers by clearing the selection and rebuilding the list, so
  // nothing is reset here.
  Send(ZEMFrmCameraEvents::CAMERA_DELETED(), nullptr);
}

void ZEMFrmViewManager::TakeText(const ZEMUnicodeString& text) {
  ZEMDlgEditor* edit = _viewEdit.Get();
  // Setting the text can notify EditViewCB, which would take it for typing; the counter makes it
  // return.
  ++_updating;
  if (edit) edit->SetText(text);
  --_updating;
}

void ZEMFrmViewManager::EditViewCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMDlgEditor* edit = _viewEdit.Get();
  if (!edit || _updating) return;
  ZEMKeepAlive hold(this);
  const ZEMUnicodeString text = edit->GetText();
  // In this mode the text becomes the prefix for default names. An empty or starred text is
  // replaced by the old prefix and the mode goes on, while an accepted one ends it.
  if (_prefixEditing) {
    if (text.IsEmpty() || BeginsWithStar(text)) {
      TakeText(_prefix);
      return;
    }
    _prefix = text;
    _prefixEditing = 0;
    return;
  }
  if (_selected) {
    ZEMICamera_var camera(FindShown(_selectedName));
    // A rename is refused for standard views, empty or starred names and names already shown. The
    // last test also finds the camera itself, so unchanged text ends here too. The field then gets
    // the old name back.
    if (!camera || text.IsEmpty() || IsStdCamera(_currentCamera.get()) || BeginsWithStar(text) || FindShown(text)) {
      TakeText(_selectedName);
      return;
    }
    if (ZEMIExecLogEnv::IsLogActive()) {
      ZEMHandle<ZEMIACamera> automation(camera.get());
      // The string is freed before the answer is tested, so the early return below leaks nothing.
      BSTR name = SysAllocString(text.u16().c_str());
      const HRESULT renamed = automation ? automation->put_Name(name) : E_FAIL;
      SysFreeString(name);
      if (renamed != S_OK) {
        TakeText(_selectedName);
        return;
      }
    } else {
      camera->SetName(text);
    }
    // Has to precede the update, which looks the selection up by this name; the old name is no
    // longer in the list.
    _selectedName = text;
    UpdateViewList();
    SelectName(text, 1);
    Send(ZEMFrmCameraEvents::CAMERA_RENAMED(), camera.get());
    return;
  }
  // Nothing selected: typing only searches.
  if (text.IsEmpty()) return;
  // The first shown name containing the text wins, with upper and lower case kept apart: era finds
  // "Camera   1", but ERA does not.
  for (const ZEMICamera_var& camera : _shownList)
    if (camera->GetName().u16().find(text.u16()) != std::u16string::npos) {
      SelectName(camera->GetName(), 1);
      return;
    }
}

void ZEMFrmViewManager::EditPrefixCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMCheckFailed(_viewEdit.Get())) return;
  // Sends the next edit to the prefix branch of EditViewCB, so that it does not rename the
  // selected camera.
  _prefixEditing = 1;
  TakeText(_prefix);
}

void ZEMFrmViewManager::ReverseCB(ZEMCommand*, ZEMNotification*, void*) {
  if (_currentWindow.Get()) ZEMCommandHeader::StartCommand(ZEMString("ReverseView"));
}

void ZEMFrmViewManager::PropertiesCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMKeepAlive hold(this);
  // Standard views have a command of their own for this, started only if its header exists.
  if (IsStdCamera(_currentCamera.get())) {
    if (ZEMCommandHeader::GetHeaderFromList(ZEMString("CustomizeStdView"), 1))
      ZEMCommandHeader::StartCommand(ZEMString("CustomizeStdView"));
    return;
  }
  ZEMFrmCameraProperties* properties = _properties.Get();
  // The dialog is created at first use and shown again afterwards; the panel's destructor deletes
  // it.
  if (!properties) {
    properties = new ZEMFrmCameraProperties();
    _properties = properties;
  }
  properties->SetVisibility(ZEMDlgShow);
}

// --- journalled operations ----------------------------------------------------------

ZEMHandle<ZEMIAViewer> ZEMFrmViewManager::AutomationViewer() {
  // The callback gets a weak reference, because the automation viewer may outlive the panel; it
  // then answers null instead of calling a destroyed object.
  ZEMWeakRef<ZEMFrmViewManager> self(this);
  return ZEMHandle<ZEMIAViewer>::Take(ZEMAfrAViewer::Create(_currentViewer.Get(), [self](ZEMICamera* captured) {
    ZEMFrmViewManager* panel = self.Get();
    return panel ? panel->CreateInDocument(captured) : nullptr;
  }));
}

std::vector<double> ZEMFrmViewManager::BuildSafeArrayVariant(std::span<const double> values) {
  return std::vector<double>(values.begin(), values.end());
}

int ZEMFrmViewManager::JournalledApply(ZEMICamera* camera) {
  ZEMHandle<ZEMIACamera> automation(camera);
  ZEMHandle<ZEMIAViewer> viewer = AutomationViewer();
  if (!automation || !viewer) return 0;
  // The viewer's kind decides which viewpoint is asked of the camera. If the camera has none of
  // that kind, or the viewer refuses it, the answer is 0 and Apply sends no event.
  if (auto* viewer3D = dynamic_cast<ZEMIAViewer3D*>(viewer.get())) {
    auto viewpoint = Got<ZEMIAViewpoint3D>([&](ZEMIAViewpoint3D** out) { return automation->get_Viewpoint3D(out); });
    return viewpoint && viewer3D->put_Viewpoint3D(viewpoint.get()) == S_OK;
  }
  if (auto* viewer2D = dynamic_cast<ZEMIAViewer2D*>(viewer.get())) {
    auto viewpoint = Got<ZEMIAViewpoint2D>([&](ZEMIAViewpoint2D** out) { return automation->get_Viewpoint2D(out); });
    return viewpoint && viewer2D->put_Viewpoint2D(viewpoint.get()) == S_OK;
  }
  return 0;
}

void ZEMFrmViewManager::JournalledModify(ZEMICamera* target, ZEMICamera* captured) {
  // The viewer's view, captured, goes into the camera's viewpoint.
  ZEMHandle<ZEMIACamera> automation(target);
  if (!automation) return;
  // Here the captured camera's kind decides, and the target has to supply a viewpoint of the same
  // kind; otherwise nothing is written and no event is sent.
  if (ZEMI3DCamera_var view(captured); view) {
    auto viewpoint = Got<ZEMIAViewpoint3D>([&](ZEMIAViewpoint3D** out) { return automation->get_Viewpoint3D(out); });
    if (!viewpoint) return;
    const ZEMMathPoint origin = view->GetOrigin();
    const ZEMMathDirection sight = view->GetDirection();
    const ZEMMathDirection up = view->GetZenith();
    const double o[] = {origin.GetX(), origin.GetY(), origin.GetZ()};
    const double s[] = {sight.GetCoord(0), sight.GetCoord(1), sight.GetCoord(2)};
    const double u[] = {up.GetCoord(0), up.GetCoord(1), up.GetCoord(2)};
    viewpoint->put_Origin(BuildSafeArrayVariant(o));
    viewpoint->put_SightDirection(BuildSafeArrayVariant(s));
    viewpoint->put_UpDirection(BuildSafeArrayVariant(u));
    // The focus distance is derived, not stored: an origin at (0, 0, 0) and a target at (3, 4, 0)
    // give 5.
    viewpoint->put_FocusDistance(view->GetTarget().DistanceTo(origin));
    // Mode 0 takes the view angle and any other mode the zoom, so just one of the two is written.
    if (viewpoint->get_ProjectionMode() == 0) viewpoint->put_FieldOfView(view->GetViewAngle());
    else viewpoint->put_Zoom(view->GetZoom());
  } else if (ZEMI2DCamera_var flat(captured); flat) {
    auto viewpoint = Got<ZEMIAViewpoint2D>([&](ZEMIAViewpoint2D** out) { return automation->get_Viewpoint2D(out); });
    if (!viewpoint) return;
    const double o[] = {flat->GetOrigin().GetX(), flat->GetOrigin().GetY()};
    viewpoint->put_Origin(BuildSafeArrayVariant(o));
  }
  Send(ZEMFrmCameraEvents::CAMERA_MODIFIED(), target);
}

// --- camera events ------------------------------------------------------------------

void ZEMFrmViewManager::CameraCB(const char* event, void* sender, ZEMNotification*, void* data, int) {
  ZEMFrmLayout* layout = _layout.Get();
  if (!layout) return;
  ZEMKeepAlive hold(this);
  // The address is compared first and then the text, so the event is also recognised when its name
  // comes from another copy of the string.
  if (event == ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION() ||
      (event && std::string(event) == ZEMViewer::VIEWER_END_VIEWPOINT_ANIMATION())) {
    WaitingSlot& slot = Waiting();
    // The data is the camera given at subscription, so an end that belongs to an older activation
    // is ignored.
    if (!slot.camera || slot.camera.get() != data) return;
    // Copied out because the release below empties the slot. Releasing before sending lets a
    // listener start another activation without having its new slot wiped.
    ZEMICamera_var camera = slot.camera;
    ReleaseWaitingCamera();
    Send(ZEMFrmCameraEvents::CAMERA_ACTIVATED(), camera.get());
    return;
  }
  _currentWindow = layout->GetCurrentWindow();
  if (!_currentWindow.Get()) return;
  ZEMICamera* camera = EventCamera(sender);
  // A selection event without a camera means that nothing is selected any more, and it is handled
  // like a deletion.
  if (event == ZEMFrmCameraEvents::CAMERA_DELETED() || (event == ZEMFrmCameraEvents::CAMERA_SELECTED() && !camera)) {
    _selected = 0;
    _selectedName = ZEMUnicodeString();
    _currentCamera.Reset();
    UpdateViewList();
    return;
  }
  if (!camera || !_viewList.Get()) return;
  if (event == ZEMFrmCameraEvents::CAMERA_SELECTED()) {
    // Stops the echo of SelectViewCB, which has already set this camera before sending the event.
    if (_currentCamera && _currentCamera->GetName() == camera->GetName()) return;
    if (ZEMICamera* shown = FindShown(camera->GetName())) {
      ++_updating;
      // Selected without notification, because the list would otherwise report a user selection
      // and the event would be sent again.
      SelectName(shown->GetName(), 0);
      --_updating;
      SetCurrentCamera(shown);
      _selectedName = shown->GetName();
      _selected = 1;
    }
    UpdatePanel();
  } else if (event == ZEMFrmCameraEvents::CAMERA_ACTIVATED()) {
    // A camera activated from elsewhere is first made the selected one, by an event that comes
    // back to the branch above and also reaches other listeners.
    if (camera != _currentCamera.get()) Send(ZEMFrmCameraEvents::CAMERA_SELECTED(), camera);
  } else if (event == ZEMFrmCameraEvents::CAMERA_CREATED() || event == ZEMFrmCameraEvents::CAMERA_MODIFIED() ||
             event == ZEMFrmCameraEvents::CAMERA_RENAMED()) {
    // Names or the set of cameras may have changed, so the list is rebuilt and the selection found
    // again by _selectedName.
    UpdateViewList();
  }
}
