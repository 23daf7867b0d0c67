/*
 * The application's main window. The constructor builds the title, status bar, menu, views and
 * message log, and subscribes to window events last. From then on frame messages go to the status
 * bar, window events start commands or are passed on to subscribers, and dragged external texts
 * are routed to a service named in the text itself. Close undoes the links to the frame and is
 * reached from both LogicalDeath and the destructor, so it has to bear being called twice.
 */
#include "ZEMApplicationDocument.h"

#include <string>

#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCheckHeader.h"
#include "ZEMCmdContainer.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandSelector.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgStatusBar.h"
#include "ZEMExternalObject.h"
#include "ZEMFrameCtxMenu.h"
#include "ZEMFrameMessageDispatcher.h"
#include "ZEMFrameMessageNotification.h"
#include "ZEMFrmBarMenu.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmFrameTexts.h"
#include "ZEMFrmLayout.h"
#include "ZEMFrmMessageLog.h"
#include "ZEMFrmPowerInput.h"
#include "ZEMFrmWindow.h"
#include "ZEMHandle.h"
#include "ZEMIAfrDnDExternalText.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMKeepAlive.h"
#include "ZEMMetaClass.h"
#include "ZEMNotifyCancel.h"
#include "ZEMObject.h"
#include "ZEMPathElement.h"
#include "ZEMRscCatalog.h"
#include "ZEMSettingRepository.h"
#include "ZEMTrace.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMApplicationDocument, Component, ZEMDlgDocument, "ApplicationFrame");

namespace {

// Shared by the whole process. While it is false, a text that names AfrTest is treated as naming
// no service.
bool testServicesAllowed = false;
// Shared by the whole process and null until SetCommandStarter is called; until then a dropped
// file starts nothing.
ZEMApplicationDocument::CommandStarter commandStarter = nullptr;

ZEMUnicodeString U(const std::string& text) { return ZEMUnicodeString::FromUTF8(text); }

// A message of the catalogue "Orvix", or its default.
ZEMUnicodeString OrvixMessage(const char* key, const char* defaultText) {
  ZEMUnicodeString text = ZEMAfrGetCatalogMsg("Orvix", key);
  return text.IsEmpty() ? U(defaultText) : text;
}

// A resource of the window's file "Orvix"; empty when missing.
ZEMUnicodeString OrvixResource(const char* key, const char* defaultText = "") {
  return U(ZEMGetCatalogResource("Orvix", key, ZEMString(defaultText)).str());
}

// The text a frame message carries; null when there is none.
const ZEMUnicodeString* MessageText(ZEMNotification* notification) {
  // The pointer leads into the notification, so it must not be kept after the callback returns.
  auto* message = dynamic_cast<ZEMFrameMessageNotification*>(notification);
  return message ? &message->GetMessage() : nullptr;
}

// The nearest window above widget (itself excluded), or null.
ZEMDlgWindow* WindowOf(ZEMCommand* sender) {
  auto* widget = dynamic_cast<ZEMDialog*>(sender);
  // The walk stops at the first window it meets, so a widget inside another dialog window yields
  // that window and not the main one above it.
  for (ZEMDialog* up = widget ? widget->GetParent() : nullptr; up; up = up->GetParent())
    if (auto* window = dynamic_cast<ZEMDlgWindow*>(up)) return window;
  return nullptr;
}

// The service that text names, as its late type; empty when none.
std::string ServiceOf(const std::string& text) {
  static const char* const services[] = {"Vaultrix", "Corvane", "AfrTest"};
  for (const char* service : services) {
    if (std::string(service) == "AfrTest" && !testServicesAllowed) continue;
    // This is a plain text search, not a JSON parse: "serviceId":"Corvane" gives
    // Corvane_AfrDnDExternalText, but a blank after the colon finds nothing. If a text names
    // several services, the first in the table wins, not the first in the text.
    if (text.find(std::string("\"serviceId\":\"") + service + "\"") != std::string::npos)
      return std::string(service) + "_AfrDnDExternalText";
  }
  return "";
}

// The service's interface, ready for a call; null when it cannot be reached.
ZEMHandle<ZEMIAfrDnDExternalText> Service(const ZEMUnicodeString& text, unsigned long keyState, ZEMPathElement* path) {
  if (text.IsEmpty()) return {};
  const std::string type = ServiceOf(text.ToUTF8());
  if (type.empty()) return {};
  // The service is created by its type name, so this file needs no link to its class. The object's
  // own reference is dropped as soon as the interface has been asked for; from there the interface
  // pointer alone keeps it alive.
  auto* object = new ZEMObject(type.c_str());
  ZEMIAfrDnDExternalText* service = nullptr;
  object->QueryInterface(IID_ZEMIAfrDnDExternalText, reinterpret_cast<void**>(&service));
  object->Release();
  if (!service) return {};
  // Take adopts the reference that QueryInterface added, so it is released when the caller's
  // handle goes.
  ZEMHandle<ZEMIAfrDnDExternalText> handle = ZEMHandle<ZEMIAfrDnDExternalText>::Take(service);
  // Stands in for a null path, because SetPathElement is given an object and not a pointer.
  ZEMPathElement empty;
  service->SetPathElement(path ? *path : empty);
  // The bits are those of the Windows drag and drop key state: 0x4 shift, 0x8 control, 0x20 alt. A
  // state of 0x24 therefore gives shift 1, control 0, alt 1.
  unsigned char shift = (keyState & 0x4) ? 1 : 0;
  unsigned char control = (keyState & 0x8) ? 1 : 0;
  unsigned char alt = (keyState & 0x20) ? 1 : 0;
  service->SetModifiers(shift, control, alt);
  return handle;
}

void AnalyseCB(ZEMApplicationDocument* window, ZEMNotification* notification,
               void (ZEMApplicationDocument::*method)(ZEMCommand*, ZEMNotification*, void*)) {
  // The callback is keyed by the class of the notification, so the object passed in serves only to
  // name that class.
  window->AddAnalyseNotificationCB(window, notification->IsA(), ZEMCommandMethodCast(method));
}

}  // namespace

ZEMApplicationDocument::ZEMApplicationDocument(ZEMInteractiveApplication* application, l_ZEMApplicationFrame* frame)
    : ZEMDlgDocument(application, ZEMString("ORVIX"), 0x10000), _frame(frame), _application(application) {
  // The reference is taken before the checks and given back in Close, which also runs for a window
  // whose checks failed and which was never built.
  if (_frame) _frame->AddRef();
  if (ZEMCheckFailed(_frame) || ZEMCheckFailed(_application.Get())) return;
  Build();
}

// The order matters in places: the title is set before the status bar quotes it, and the status
// bar exists before the contextual menu is made on it.
void ZEMApplicationDocument::Build() {
  ZEMUnicodeString title = ZEMFrmGetReleaseName();
  if (ZEMSettingRepository::GetMode() == 'a')
    title += OrvixMessage("Application.Admin.Title", " : Administration Mode");
  SetTitle(title);
  const ZEMString icon = ZEMFrmGetApplicationIcon();
  if (!icon.IsEmpty()) SetIconName(icon, ZEMString(""), ZEMString(""), ZEMString(""));
  _frame->SetMainWindow(this);
  // Read once and kept, because PowerInputCB checks it again later. Classes below 2 get a status
  // bar without power input.
  _uiClass = _application->GetUIClass();

  auto* statusBar = new ZEMDlgStatusBar(this, ZEMString("StatusBar"), 0);
  _statusBar = statusBar;
  statusBar->SetTitle(OrvixResource("StatusBar.TitleBeginning", "Welcome to ") + GetTitle());
  if (_uiClass < 2) {
    const ZEMUnicodeString help = OrvixResource("StatusBar.Class1.LongHelp");
    // A missing resource comes back empty, and then the status bar's own help text is left in
    // place.
    if (!help.IsEmpty()) statusBar->SetLongHelp(help);
  } else {
    statusBar->SetPowerInputMode(1);
    const ZEMUnicodeString help = OrvixResource("StatusBar.Class2.LongHelp");
    if (!help.IsEmpty()) statusBar->SetLongHelp(help);
    // Registered for this class range only, so an edit in the status bar reaches PowerInputCB just
    // where power input is switched on.
    AddAnalyseNotificationCB(statusBar, statusBar->GetEditModifyNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMApplicationDocument::PowerInputCB));
  }
  _contextualMenu = new ZEMFrameCtxMenu(statusBar);

  ZEMCmdContainer* menu = l_ZEMApplicationFrame::GetFrameMenu();
  // The bar is made only when the frame menu has at least one entry; the loop below then lets each
  // sibling add itself to it.
  if (ZEMCmdAccess* child = menu ? menu->GetChild() : nullptr) {
    auto* bar = new ZEMFrmBarMenu(this);
    _menuBar = bar;
    for (; child; child = child->GetNext()) child->CreateMenuRep(bar);
  }
  // Receives null when no bar was made.
  _frame->SetMainMenu(_menuBar.Get());

  // Fills the window; the main viewer is attached to it.
  _viewerFrame = new ZEMDlgFrame(this, ZEMString("ViewerRectangle"), 0x800c0000);
  _frame->FillViews(this);

  ZEMFrameMessageDispatcher* dispatcher = ZEMFrameMessageDispatcher::GetDispatcher();
  // Without a dispatcher the window is still built, but frame messages do not reach its status
  // bar.
  if (dispatcher) {
    AddCallback(dispatcher, ZEMFrameMessageDispatcher::InformationChanged(),
                ZEMSubscriberMethodCast(&ZEMApplicationDocument::InformationChangedCB));
    AddCallback(dispatcher, ZEMFrameMessageDispatcher::PromptChanged(),
                ZEMSubscriberMethodCast(&ZEMApplicationDocument::PromptChangedCB));
    AddCallback(dispatcher, ZEMFrameMessageDispatcher::ShortPromptChanged(),
                ZEMSubscriberMethodCast(&ZEMApplicationDocument::ShortPromptChangedCB));
  }
  auto* log = new ZEMFrmMessageLog(this, dispatcher, _messageLogLimit);
  _messageLog = log;
  _frame->SetMessageLog(log);
  // Comes last so that none of the window events it registers can arrive while the parts above are
  // still missing.
  Subscribe();
}

void ZEMApplicationDocument::Subscribe() {
  AnalyseCB(this, GetWindCloseNotification(), &ZEMApplicationDocument::CloseCB);
  AnalyseCB(this, GetWindMoveNotification(), &ZEMApplicationDocument::WindowMovedCB);
  AnalyseCB(this, GetWindSizeNotification(), &ZEMApplicationDocument::WindowResizedCB);
  AnalyseCB(this, GetLogoNotification(), &ZEMApplicationDocument::LogoCB);
  AnalyseCB(this, GetDropFileNotification(), &ZEMApplicationDocument::DroppedFileCB);
  AnalyseCB(this, GetEscapeNotification(), &ZEMApplicationDocument::EscapeCB);
  AnalyseCB(this, GetSessionNotification(), &ZEMApplicationDocument::SessionCB);
}

ZEMApplicationDocument::~ZEMApplicationDocument() { Close(); }

// Closes while the object is still whole, before the base class takes it down; the destructor's
// own call then finds _closed set and does nothing.
int ZEMApplicationDocument::LogicalDeath() {
  Close();
  return ZEMDlgDocument::LogicalDeath();
}

void ZEMApplicationDocument::Close() {
  if (_closed) return;
  // Set before any work, so a call that comes back in through the steps below returns at once.
  _closed = true;
  RemoveAnalyseNotificationCB(this);
  // When the global frame is already gone, only this window's reference is left to give back.
  if (l_ZEMApplicationFrame::GetFrame()) {
    // Raised before the workshop is reset, so code that runs during the reset can already see that
    // the window is closing.
    ZEMAfrMainWindowClosing = 1;
    if (l_ZEMApplicationFrame* frame = _frame) {
      // A frame already being destroyed has done both.
      if (!frame->IsDestroying()) {
        frame->SetCurrentWorkshop(nullptr, 0);
        frame->SavePreferences();
      }
      if (ZEMFrameMessageDispatcher* dispatcher = ZEMFrameMessageDispatcher::GetDispatcher())
        RemoveSubscriberCallbacks(dispatcher);
    }
  }
  if (l_ZEMApplicationFrame* frame = _frame) {
    // The member is cleared before the release: if this was the last reference, anything that
    // calls back in finds null and not a frame being destroyed.
    _frame = nullptr;
    frame->Release();
  }
}

ZEMString ZEMApplicationDocument::GetResourceFilename(int index) const {
  // The window puts its own file in front of those of the base class, so the base indexes shift by
  // one: index 2 here asks the base for index 1.
  return index == 0 ? ZEMString("Orvix") : ZEMDlgDocument::GetResourceFilename(index - 1);
}

// --- message log ----------------------------------------------------------------

int ZEMApplicationDocument::IsMessageLogVisible() const {
  // A log that no longer exists counts as hidden.
  ZEMFrmMessageLog* log = _messageLog.Get();
  return log && log->GetVisibility() == ZEMDlgShow ? 1 : 0;
}

void ZEMApplicationDocument::ToggleMessageLog() {
  if (ZEMFrmMessageLog* log = _messageLog.Get()) log->Toggle();
}

// --- frame messages ---------------------------------------------------------------

void ZEMApplicationDocument::InformationChangedCB(const char*, void*, ZEMNotification* notification, void*, int) {
  // A notification without a message gives null and leaves the bar as it was. Information and
  // prompt share the status text, so the later one replaces the earlier; the short prompt goes to
  // the short help instead.
  const ZEMUnicodeString* text = MessageText(notification);
  if (ZEMDlgStatusBar* bar = _statusBar.Get(); text && bar) bar->SetStatusText(*text);
}

void ZEMApplicationDocument::PromptChangedCB(const char*, void*, ZEMNotification* notification, void*, int) {
  const ZEMUnicodeString* text = MessageText(notification);
  if (ZEMDlgStatusBar* bar = _statusBar.Get(); text && bar) bar->SetStatusText(*text);
}

void ZEMApplicationDocument::ShortPromptChangedCB(const char*, void*, ZEMNotification* notification, void*, int) {
  const ZEMUnicodeString* text = MessageText(notification);
  if (ZEMDlgStatusBar* bar = _statusBar.Get(); text && bar) bar->SetShortHelp(*text);
}

void ZEMApplicationDocument::PowerInputCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMDlgStatusBar* bar = _statusBar.Get();
  if (_uiClass < 2 || !bar) return;
  // The label without the blanks at its ends, then the text as entered.
  const std::u16string& label = bar->GetPowerInputLabel().u16();
  // Only blanks are cut, not tabs. For "  Find  " first is 2 and last is 5, so substr(2, 4) gives
  // "Find"; a label of blanks alone finds no first character and gives an empty text.
  const std::size_t first = label.find_first_not_of(u' ');
  const std::size_t last = label.find_last_not_of(u' ');
  ZEMUnicodeString data[2] = {
      ZEMUnicodeString(first == std::u16string::npos ? std::u16string() : label.substr(first, last - first + 1)),
      bar->GetPowerInputText()};
  if (ZEMFrmPowerInput* powerInput = ZEMFrmPowerInput::GetFrmPowerInput()) {
    // Keeps the object alive through the dispatch, in case a callback drops the last other
    // reference. The callbacks get a pointer to the local pair, label first and text second, so
    // they must copy what they want to keep.
    ZEMHandle<ZEMFrmPowerInput> hold(powerInput);
    powerInput->DispatchCallbacks(ZEMFrmPowerInput::PowerInputEvent(), nullptr, data);
  }
  ZEMTrace("SEARCH").Trace("==== ZEMApplicationDocument::PowerInputCB ====\n");
}

// --- the window's events ------------------------------------------------------------

void ZEMApplicationDocument::CloseCB(ZEMCommand*, ZEMNotification*, void*) {
  // The window does not close itself; the close request only starts the exit command.
  ZEMCommandHeader::StartCommand(ZEMString("FileExit"));
}

const char* ZEMApplicationDocument::DOCUMENT_WINDOW_MOVED() {
  // WindowMovedCB dispatches under this same name, so subscribers should ask for it here and not
  // spell it out.
  return ZEMMetaClass::DeclareEvent("ZEMApplicationDocumentDOCUMENT_WINDOW_MOVEDEvt", nullptr, "ApplicationFrame")
      ->GetName();
}

const char* ZEMApplicationDocument::DOCUMENT_WINDOW_RESIZED() {
  return ZEMMetaClass::DeclareEvent("ZEMApplicationDocumentDOCUMENT_WINDOW_RESIZEDEvt", nullptr, "ApplicationFrame")
      ->GetName();
}

void ZEMApplicationDocument::WindowMovedCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMCallbackManager* manager = GetCallbackManager())
    manager->DispatchCallbacks(DOCUMENT_WINDOW_MOVED(), nullptr, static_cast<ZEMEventSubscriber*>(this));
}

void ZEMApplicationDocument::WindowResizedCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMCallbackManager* manager = GetCallbackManager())
    manager->DispatchCallbacks(DOCUMENT_WINDOW_RESIZED(), nullptr, static_cast<ZEMEventSubscriber*>(this));
}

void ZEMApplicationDocument::LogoCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCommandHeader::StartCommand(ZEMString("WebBrowser"));
}

void ZEMApplicationDocument::SessionCB(ZEMCommand*, ZEMNotification*, void*) {
  // Nothing is called on the object afterwards: creating it is all this callback does to start the
  // session command.
  ZEMBaseUnknown* object = ZEMCreateExternalObject("ZEMFmuSessionManageCmd", nullptr, "ZEMFileMenu", nullptr);
  // A command belongs to the command tree; anything else is ours to drop.
  if (object && !dynamic_cast<ZEMCommand*>(object)) object->Release();
}

void ZEMApplicationDocument::DroppedFileCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("FileOpen"), 1);
  if (!header || !ZEMApplication::MainApplication()) return;
  // The started command may change the list of headers, so the header is held until the starter
  // returns.
  ZEMKeepAlive hold(header);
  if (commandStarter) commandStarter(header, ZEMUnicodeString::FromUTF8(GetDroppedFileName().str()));
}

void ZEMApplicationDocument::SetCommandStarter(CommandStarter starter) { commandStarter = starter; }

// Escape is handled in steps: a trap mode that is on absorbs it, otherwise it goes to the
// innermost active command, first as the original notification and then as a cancel.
void ZEMApplicationDocument::EscapeCB(ZEMCommand*, ZEMNotification* notification, void*) {
  // A trap mode that is on is only switched off.
  for (const char* trap : {"TrapSelectModePolygon", "TrapSelectionOnGeometry"}) {
    auto* check = dynamic_cast<ZEMCheckHeader*>(ZEMCommandHeader::GetHeaderFromList(ZEMString(trap), 0));
    // Starting a checked header toggles it off. The return keeps the running command untouched, so
    // a second Escape is needed to cancel that one.
    if (check && check->IsChecked()) {
      check->StartCommand();
      return;
    }
  }
  ZEMCommandSelector* selector = nullptr;
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  if (ZEMFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr)
    selector = ZEMCommandSelector::GetCommandSelectorInstance(window, 0);
  // Falls back to the general selector when there is no layout, no current window or no selector
  // for that window.
  if (!selector) selector = ZEMCommandSelector::GetCommandSelectorInstance();
  // The active command may itself be a selector, so the loop below goes down until it reaches a
  // command that is not one.
  ZEMCommand* command = selector ? selector->GetActivatedCommand() : nullptr;
  while (auto* nested = dynamic_cast<ZEMCommandSelector*>(command)) command = nested->GetActivatedCommand();
  if (!command) return;
  // The first notification may already end the command; the hold keeps it valid for the second.
  ZEMKeepAlive hold(command);
  SendNotification(command, notification);
  SendNotification(command, new ZEMNotifyCancel());
  if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) editor->UnsetRepeatedCommand();
}

// --- external texts -----------------------------------------------------------------

void ZEMApplicationDocument::AllowTestServices(bool allow) { testServicesAllowed = allow; }

HRESULT ZEMApplicationDocument::RouteExternalTextDraggedOver(const ZEMUnicodeString& text, unsigned long keyState) {
  // No service is reached for an empty text or an unknown name, and the result is then E_FAIL,
  // which callers read as not handled.
  ZEMHandle<ZEMIAfrDnDExternalText> service = Service(text, keyState, nullptr);
  return service ? service->ExternalTextDraggedOver(text) : E_FAIL;
}

HRESULT ZEMApplicationDocument::RouteExternalTextDropped(const ZEMUnicodeString& text, unsigned long keyState,
                                                         ZEMPathElement* path) {
  ZEMHandle<ZEMIAfrDnDExternalText> service = Service(text, keyState, path);
  return service ? service->ExternalTextDropped(text) : E_FAIL;
}

HRESULT ZEMApplicationDocument::ExternalTextDragOver() {
  ZEMInteractiveApplication* application = _application.Get();
  if (!application) return E_FAIL;
  ZEMUnicodeString text;
  ZEMInteractiveApplication::GetDragText(ExternalTextFormat, text);
  // The key state is passed as 0, so the service sees no modifier keys during a drag over the
  // window.
  const HRESULT result = RouteExternalTextDraggedOver(text, 0);
  // The copy cursor is shown only when the service accepts the text; a refusal leaves the effect
  // as it was.
  if (result == 0) application->SetDropEffect(ZEMDlgDropCopy);
  return result;
}

HRESULT ZEMApplicationDocument::ExternalTextDrop() {
  ZEMUnicodeString text;
  ZEMInteractiveApplication::GetDragText(ExternalTextFormat, text);
  return RouteExternalTextDropped(text, 0, nullptr);
}

int ZEMApplicationDocument::AnalyseNotification(ZEMCommand* sender, ZEMNotification* notification) {
  // Takes only notifications from this window or from widgets whose nearest window is this one.
  // Drags over other dialog windows go straight to the base class.
  if (!notification || (sender != this && WindowOf(sender) != this)) return ZEMDlgDocument::AnalyseNotification(sender, notification);
  if (notification->IsAKindOf("ZEMDlgDragEnterNotification") || notification->IsAKindOf("ZEMDlgDragOverNotification")) {
    // Zero means the service took the text, and the notification stops here. Any other result
    // falls through to the base class, so ordinary drags still get their normal handling.
    if (ExternalTextDragOver() == 0) return ZEMNotifDontTransmitToFather;
  } else if (notification->IsAKindOf("ZEMDlgDropNotification")) {
    if (ExternalTextDrop() == 0) return ZEMNotifDontTransmitToFather;
  }
  return ZEMDlgDocument::AnalyseNotification(sender, notification);
}
