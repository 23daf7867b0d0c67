/*
 * Runs the Customize dialog, whose tabs cover favourites, user workbenches, toolbars, commands and
 * options. The constructor loads the workshop's workbenches, sets the global customize marks,
 * builds the pages and puts the toolbars' palettes in drag and drop mode; LogicalDeath takes this
 * back. The toolbar list and the command list each have a parallel list that leads from a line to
 * its object, so lines and entries must be refilled together. Choices on a page go to satellite
 * boxes or straight to headers and settings, and UpdatePages rereads what changed.
 */
#include "ZEMDnDCustomize.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "ZEMAcceleratorFrame.h"
#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandsList.h"
#include "ZEMAddToolBar.h"
#include "ZEMRenameToolBar.h"
#include "ZEMDeleteToolBar.h"
#include "ZEMRestoreToolBar.h"
#include "ZEMRestoreAll.h"
#include "ZEMToolbarCommandsList.h"
#include "ZEMRecord.h"
#include "ZEMDlgSeparator.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMHashFrmString.h"
#include "ZEMDlgCheckButton.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgLock.h"
#include "ZEMDlgSeparator.h"
#include "ZEMDlgSpinner.h"
#include "ZEMFrmLayout.h"
#include "ZEMUILanguages.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSeparator.h"
#include "ZEMEnvironment.h"
#include "ZEMHeaderMaker.h"
#include "ZEMIconBrowse.h"
#include "ZEMRecord.h"
#include <unordered_map>
#include <unordered_set>
#include "ZEMDlgTabContainer.h"
#include "ZEMDlgTabPage.h"
#include "ZEMDlgToolBar.h"
#include "ZEMExternalObject.h"
#include "ZEMFavWorkPage.h"
#include "ZEMHandle.h"
#include "ZEMHeaderResources.h"
#include "ZEMIScriptServices.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMKeepAlive.h"
#include "ZEMMetaClass.h"
#include "ZEMMsgCatalog.h"
#include "ZEMNotification.h"
#include "ZEMPalette.h"
#include "ZEMRuntimeHeader.h"
#include "ZEMHeaderAttributes.h"
#include "ZEMSettingRepository.h"
#include "ZEMTrace.h"
#include "ZEMUserWorkPage.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMDnDCustomize, Component, ZEMFrmDialog, "ApplicationFrame");

namespace {
constexpr const char* kCatalog = "ZEMDnDCustomize";
// A non-modal box with an OK button.
constexpr ZEMDlgStyle kDialogStyle = 0x1401400;

const ZEMTrace& ViewToolBars() {
  static const ZEMTrace trace("ViewToolBars");
  return trace;
}

void Step(const char* name) { ViewToolBars().Trace("ZEMDnDCustomize::%s\n", name); }

// One dialog at a time: a second start brings the open one forward and
// ends at once, so that the statics keep describing the dialog that exists.
ZEMBaseUnknown* fctCreateZEMDnDCustomize(void* argument) {
  if (ZEMDnDCustomize* open = ZEMCurrentCustomizeDialog; open && !open->IsDestroyed()) {
    open->ToFront();
    // The caller still gets a command, though one that is already due for destruction, or null
    // when the allocation fails.
    auto* done = new (std::nothrow) ZEMCommand(ZEMString("ZEMDnDCustomize"));
    if (done) done->RequestDelayedDestruction();
    return done;
  }
  return new (std::nothrow) ZEMDnDCustomize(static_cast<int*>(argument));
}

// The initialiser does the work: the factory is registered by name while the library's statics are
// set up, and the constant itself is not read.
[[maybe_unused]] const int registered =
    ZEMRegisterExternalFactory("fctCreateZEMDnDCustomize", &fctCreateZEMDnDCustomize);

ZEMDialog* ParentWindow() {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  return frame ? frame->GetApplicationDocument() : nullptr;
}

// The text the toolkit reads for a widget from the dialog's resource file.
template <class Widget>
Widget* Titled(Widget* widget) {
  ZEMUnicodeString title;
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(kCatalog)) {
    // Pages reuse widget names (each has its "LabelHelp1"): a key under the
    // nearest enclosing name comes before the bare one.
    const std::string key = std::string(widget->GetName().ConvertToChar()) + ".Title";
    // The search climbs from the nearest parent. For "LabelHelp1" in "frameHelp" on "toolbarPage"
    // it tries "frameHelp.LabelHelp1.Title", then "toolbarPage.LabelHelp1.Title" and so on up to
    // the outermost window, and the bare "LabelHelp1.Title" last. When no key is found the widget
    // keeps the title it has.
    for (const ZEMDialog* parent = widget->GetParent(); parent; parent = parent->GetParent())
      if (catalog->GetMessage((std::string(parent->GetName().ConvertToChar()) + "." + key).c_str(), title) == 0) {
        widget->SetTitle(title);
        return widget;
      }
    if (catalog->GetMessage(key.c_str(), title) == 0) widget->SetTitle(title);
  }
  return widget;
}

ZEMDlgPushButton* Button(ZEMDialog* parent, const char* name) {
  return Titled(new ZEMDlgPushButton(parent, ZEMString(name)));
}

ZEMDlgLabel* Label(ZEMDialog* parent, const char* name) { return Titled(new ZEMDlgLabel(parent, ZEMString(name))); }

ZEMCmdWorkshop* CurrentWorkshop(l_ZEMApplicationFrame* frame) {
  return frame ? frame->GetCurrentWorkshop() : nullptr;
}

ZEMCmdWorkbench* CurrentWorkbench(l_ZEMApplicationFrame* frame) {
  ZEMCmdWorkshop* workshop = CurrentWorkshop(frame);
  return workshop ? workshop->GetCurrentWorkbench() : nullptr;
}

// The toolbars of an access: its first child, then each next sibling of
// another name (a saved clone bears its toolbar's name and is passed over).
template <class Visit>
void ForEachToolbar(ZEMCmdAccess* owner, Visit visit) {
  if (!owner) return;
  // The next sibling is read after visit returns, so visit must not unlink the toolbar it is
  // given. Children that are not containers are passed over.
  for (ZEMCmdAccess* child = owner->GetChild(); child; child = child->GetNextVisible())
    if (auto* toolbar = dynamic_cast<ZEMCmdContainer*>(child)) visit(toolbar);
}

// The global workshop, the current workshop, the current workbench: the
// accesses whose toolbars the dialog acts on, each once.
std::vector<ZEMCmdAccess*> ToolbarOwners(l_ZEMApplicationFrame* frame) {
  // The order matters to callers: GetSelectedBar takes the first toolbar with a matching title, so
  // a global toolbar wins over one of the workshop or workbench. Missing accesses are left out, so
  // the result can be empty.
  std::vector<ZEMCmdAccess*> owners;
  for (ZEMCmdAccess* owner : {static_cast<ZEMCmdAccess*>(frame), static_cast<ZEMCmdAccess*>(CurrentWorkshop(frame)),
                              static_cast<ZEMCmdAccess*>(CurrentWorkbench(frame))})
    if (owner && std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
  return owners;
}

// Compares code units, not the order of a language: "Zoom" comes before "align", since capitals
// have the lower codes.
bool TitleBefore(const ZEMUnicodeString& a, const ZEMUnicodeString& b) { return a.u16() < b.u16(); }

// Gives the first line with this text, so of two equal titles the second is never found this way;
// -1 means no such line.
int LineOf(const ZEMDlgSelectorList* list, const ZEMUnicodeString& text) {
  for (int line = 0; line < list->GetLineCount(); ++line)
    if (list->GetLine(line) == text) return line;
  return -1;
}

const char* EventName(const char* name) {
  return ZEMMetaClass::DeclareEvent(name, "ZEMNotification", "ApplicationFrame")->GetName();
}
}  // namespace

// ---------------------------------------------------------------- macro library

namespace {
// Releases a script object when it goes out of scope.
template <class T>
struct Held {
  // Calls that hand out a reference fill this through its address, and null means there is nothing
  // to release. A Held must not be copied, as both copies would release the same object.
  T* object = nullptr;
  ~Held() {
    if (object) object->Release();
  }
};

// Library "Tools" and program "Main" give "Tools\MainID". UpdateComListWithNewMacros cuts such an
// identifier at its last backslash to get the library back, so the two must change together.
std::string MacroId(const ZEMUnicodeString& library, const ZEMUnicodeString& program) {
  return library.ToUTF8() + "\\" + program.ToUTF8() + "ID";
}
}  // namespace

HRESULT GetProgramNames(ZEMIScriptContainer* container, ZEMListValZEMUnicodeString& names) {
  names = ZEMListValZEMUnicodeString();
  if (!container) return E_FAIL;
  int count = 0;
  HRESULT result = container->GetProgramCount(count);
  if (FAILED(result) || count <= 0) return result;
  // The container counts its programs from 0, while the list filled here is read from 1. A name
  // that cannot be read is left out and the loop goes on; the result returned is that of the last
  // read.
  for (int index = 0; index < count; ++index) {
    ZEMUnicodeString name;
    result = container->GetProgramName(index, name);
    if (SUCCEEDED(result)) names.Append(name);
  }
  return result;
}

HRESULT IsMacroCommandId(const ZEMString& id, int refresh) {
  // Both statics outlive the call: a call with refresh 1 reads the current library into them, and
  // calls with another value compare against what was read then. One reading can so serve a whole
  // pass over the headers.
  static ZEMListValZEMUnicodeString names;
  static ZEMUnicodeString library;
  if (refresh == 1) {
    // Emptied before the library is asked for, so that a failure on the way leaves no names of an
    // earlier library and each identifier is answered with E_FAIL.
    names = ZEMListValZEMUnicodeString();
    library = ZEMUnicodeString();
    Held<ZEMIScriptServices> services;
    Held<ZEMIScriptLibrarySet> set;
    Held<ZEMIScriptContainer> container;
    if (SUCCEEDED(GetScriptServices(&services.object)) && services.object &&
        SUCCEEDED(services.object->GetMacroLibrarySet(&set.object)) && set.object &&
        SUCCEEDED(set.object->GetCurrentContainer(&container.object)) && container.object) {
      GetProgramNames(container.object, names);
      container.object->GetName(library);
    }
  }
  for (int i = 1; i <= names.Size(); ++i)
    if (MacroId(library, names[i]) == id.str()) return S_OK;
  return E_FAIL;
}

// ---------------------------------------------------------------- construction

ZEMDnDCustomize::ZEMDnDCustomize(int* argument)
    : ZEMFrmDialog(ParentWindow(), ZEMString("DragDropCustomize"), kDialogStyle) {
  _general = ZEMSettingRepository::GetRepository("FrameGeneral");
  ZEMCustomizeDialogExists = 1;
  _frame = l_ZEMApplicationFrame::GetFrame();
  _application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  // Every header of the workshop exists while the dialog lists commands;
  // from now on no lookup loads anything.
  if (ZEMCmdWorkshop* workshop = CurrentWorkshop(_frame.Get())) {
    ZEMHandle<ZEMCmdWorkshop> hold(workshop);
    l_ZEMApplicationFrame::SetLoadAllWorkbenches(0);
    workshop->LoadWorkbenches();
  }
  // The pages built below take button titles and the fixed category names from these texts, so
  // they have to be read first.
  ReadResources();
  SetTitle(ZEMGetCatalogMessage(kCatalog, "DragDropCustomize.Title", ZEMUStr("Customize")));
  ZEMCustomizeMode = 1;
  ZEMCurrentCustomizeDialog = this;
  // Tells LogicalDeath that there are global marks to take back.
  _marked = true;
  ZEMInteractiveApplication* application = _application.Get();
  // Kept because the constructor switches dragging on at its end; LogicalDeath switches it off
  // again if it was off here.
  if (application) _savedDragAvailability = application->GetDragAvailability();

  _tabCont = new ZEMDlgTabContainer(this, ZEMString("tabCont"));
  SetAttachment(_tabCont, ZEMDlgAttachAllSides);
  AddAnalyseNotificationCB(_tabCont, _tabCont->GetTabSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDnDCustomize::PageSelectionCB));
  _favPage = Titled(new ZEMFavWorkPage(_tabCont));
  // In other interface classes _userWorkPage stays null, and PageSelectionCB and UpdatePages test
  // for that.
  if (application && (application->GetUIClass() == 2 || application->GetUIClass() == 3))
    _userWorkPage = Titled(new ZEMUserWorkPage(_tabCont));
  _toolbarPage = Titled(new ZEMDlgTabPage(_tabCont, ZEMString("toolbarPage")));
  _commandPage = Titled(new ZEMDlgTabPage(_tabCont, ZEMString("commandPage")));
  _optionsPage = Titled(new ZEMDlgTabPage(_tabCont, ZEMString("optionsPage")));

  BuildToolbarsPage();
  BuildCommandsPage();
  // The commands page is already built at this point, so its first UpdateIconFrame found no panel
  // to fill. The UpdatePages call at the end of the constructor runs UpdateIconFrame again and
  // hands the selected header to the panel.
  _resources = new ZEMHeaderResources(this, nullptr, this);
  _resources->SetVisibility(ZEMDlgHide);
  BuildOptionsPage();

  if (argument && *argument == 1) _tabCont->SetSelectedPage(_toolbarPage, 1);
  // OK and closing the window share one callback, so either way the fields of the properties panel
  // are applied.
  AddAnalyseNotificationCB(this, GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMDnDCustomize::CancelCB));
  AddAnalyseNotificationCB(this, GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDnDCustomize::CancelCB));

  SetToolbarsDragDropMode(1);
  if (_toolbarsPageBuilt && _barList) _barList->SetSelect(0, 0);
  SetVisibility(ZEMDlgShow);
  SetSensitivity(ZEMDlgEnable);
  // Run once all pages and the panel exist: it fills again what the build steps filled while some
  // of the members were still null.
  UpdatePages();
  if (application) {
    application->SetDragAvailability(1);
    ZEMApplicationFrame::SetBusyCursor();
  }
}

ZEMDnDCustomize::~ZEMDnDCustomize() = default;

int ZEMDnDCustomize::LogicalDeath() {
  // The toolbars of the workshop and workbench current now leave the mode.
  if (_marked) {
    // Cleared first, so that a second call does not take the marks back twice.
    _marked = false;
    ViewToolBars().Trace("ZEMDnDCustomize::~ZEMDnDCustomize\n");
    // The marks belong to the dialog that ZEMCurrentCustomizeDialog names. Should another one have
    // taken that place, its mode and its toolbars are left alone.
    if (ZEMCurrentCustomizeDialog == this) {
      ZEMCustomizeDialogExists = 0;
      SetToolbarsDragDropMode(0);
    }
    if (ZEMInteractiveApplication* application = _application.Get(); application && !_savedDragAvailability)
      application->SetDragAvailability(0);
    if (ZEMCurrentCustomizeDialog == this) {
      ZEMCustomizeMode = 0;
      ZEMCurrentCustomizeDialog = nullptr;
    }
  }
  // Comes after the steps above because it resets _application, which they still need to restore
  // the drag setting.
  DetachPanels();
  return ZEMFrmDialog::LogicalDeath();
}

// Forgets the widgets without deleting them. Handlers and update methods test these pointers, so a
// call that arrives late finds null and returns early.
void ZEMDnDCustomize::DetachPanels() {
  _comList = nullptr;
  _tabCont = nullptr;
  _toolbarPage = _commandPage = _optionsPage = nullptr;
  _pb1 = _pb2 = _pb3 = _pb4 = _pb4plus = _pb5 = _pbRestorePos = _pbAddCmd = _pbRemCmd = nullptr;
  _properties = nullptr;
  _theFab = nullptr;
  _userCommand = _buttonCustomize = nullptr;
  _barList = _catList = nullptr;
  _iconsChoice = _shelpChoice = _btnLockPos = nullptr;
  _lblIconsSlider = _lblLang = _thePB = _theLab = _tata = _tutu = _toto = nullptr;
  _resources = nullptr;
  _favPage = nullptr;
  _userWorkPage = nullptr;
  _lkIconsChoice = _lkIconsSlider = _lkShelpChoice = _lkBtnLockLang = _lkBtnLockPos = nullptr;
  _iconsSlider = nullptr;
  _comboLang = nullptr;
  _frame.Reset();
  _application.Reset();
}

void ZEMDnDCustomize::ReadResources() {
  const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get(kCatalog);
  auto read = [catalog](const char* key, ZEMUnicodeString& text) {
    if (catalog) catalog->GetMessage(key, text);
  };
  read("ShowButton.Title", _showText);
  read("HideButton.Title", _hideText);
  read("ShowPropertiesButton.Title", _showPropertiesText);
  read("HidePropertiesButton.Title", _hidePropertiesText);
  read("All.Category.Title", _allTitle);
  read("Macros.Category.Title", _macroTitle);
  read("Catalog.Category.Title", _catalogTitle);
  // Whether the message exists is kept apart from its text, so that UpdateBarList can fall back on
  // a fixed label.
  _toolbarLabelFound = catalog && catalog->GetMessage("ToolbarsLabel.Title", _toolbarLabelMessage) == 0;
}

ZEMString ZEMDnDCustomize::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMDnDCustomize");
  return ZEMFrmDialog::GetResourceFilename(level > 0 ? level - 1 : level);
}

int ZEMDnDCustomize::AnalyseNotification(ZEMCommand*, ZEMNotification*) { return 1; }

void ZEMDnDCustomize::SetToolbarsDragDropMode(int on) {
  for (ZEMCmdAccess* owner : ToolbarOwners(l_ZEMApplicationFrame::GetFrame()))
    ForEachToolbar(owner, [on](ZEMCmdContainer* toolbar) {
      // A toolbar without a palette has no drag and drop mode to change and is skipped.
      if (ZEMPalette* palette = toolbar->GetPalette()) {
        if (on) palette->SetDragDropMode();
        else palette->UnsetDragDropMode();
      }
    });
}

// ---------------------------------------------------------------- closing

int ZEMDnDCustomize::Cancel(ZEMCommand*, ZEMNotification*) {
  if (_resources) _resources->SetVisibility(ZEMDlgHide);
  if (ZEMIconBrowse* browser = _resources ? _resources->GetIconBrowser() : nullptr) browser->Cancel();
  RequestDelayedDestruction();
  return 0;
}

void ZEMDnDCustomize::CancelCB(ZEMCommand*, ZEMNotification*, void*) {
  // The fields count only while the panel is visible on the commands page. On another page
  // PlaceResourcesPanel has hidden it, and nothing is written to a header.
  if (_resources && _resources->GetVisibility() == ZEMDlgShow && _tabCont && _commandPage &&
      _tabCont->GetSelectedPage() == _commandPage)
    if (ZEMCommandHeader* header = GetSelectedCommand()) {
      ZEMKeepAlive hold(header);
      // Title and accelerator are both read before either is written, so changing the header's
      // title cannot disturb the accelerator still to be applied.
      const ZEMUnicodeString title = _resources->GetTitleField()->GetText();
      ZEMUnicodeString accelerator;
      _resources->GetAccelerator(accelerator);
      // A title refused (its box still open) is not applied by closing.
      if (title != header->GetTitle() && !title.IsEmpty() && !_resources->GetTitleWarning()) header->SetTitle(title);
      // Unlike an empty title, an empty accelerator is applied: clearing the field takes the
      // accelerator away from the command.
      if (accelerator != header->GetAccelerator()) header->SetAccelerator(accelerator);
    }
  // The page is always built: a dialog without it stays open.
  if (ZEMCheckFailed(_favPage)) return;
  _favPage->UpdateForbiddenWorkbenches();
  ZEMConfigurationChanged = 1;
  Cancel(nullptr, nullptr);
}

// Answers the OK of the notice that OptionsCB shows. The subscription is dropped before the box is
// sent to its destruction, so the dialog keeps no callback on a box that is gone.
void ZEMDnDCustomize::NotifyModeCB(ZEMCommand* from, ZEMNotification*, void*) {
  auto* box = dynamic_cast<ZEMDlgNotify*>(from);
  if (!box) return;
  RemoveAnalyseNotificationCB(box);
  box->RequestDelayedDestruction();
}

// ---------------------------------------------------------------- pages

void ZEMDnDCustomize::PageSelectionCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMCheckFailed(_favPage)) return;
  // Done at each change of page, whichever page was left, so the choices on the favourites page
  // are taken over before another page uses them.
  _favPage->UpdateForbiddenWorkbenches();
  ZEMDlgTabPage* page = _tabCont ? _tabCont->GetSelectedPage() : nullptr;
  if (page && page == _toolbarPage) {
    // The constructor builds the pages, so the build calls here serve a page whose flag is still
    // unset. A built page is not filled again on selection, apart from the sensitivity of the
    // button below, as the lock can have changed on the options page.
    if (!_toolbarsPageBuilt) BuildToolbarsPage();
    else if (_pbRestorePos)
      _pbRestorePos->SetSensitivity(ZEMDlgToolBar::ToolBarsAreLocked() ? ZEMDlgDisable : ZEMDlgEnable);
  } else if (page && page == _commandPage) {
    if (!_commandsPageBuilt) BuildCommandsPage();
  } else if (page && page == _optionsPage) {
    if (!_optionsPageBuilt) BuildOptionsPage();
  } else if (page && _userWorkPage && page == _userWorkPage) {
    _userWorkPage->UpdateList();
  }
  PlaceResourcesPanel();
}

// Brings the panel in line with the selected page and with the user's wish. _propertiesWanted
// survives a change of page: a panel open on the commands page is hidden when the options page
// comes up and shown again on return. The button title changes in the same step, so that it names
// what a press would do next.
void ZEMDnDCustomize::PlaceResourcesPanel() {
  if (!_resources || !_properties || !_tabCont) return;
  const bool onCommands = _commandPage && _tabCont->GetSelectedPage() == _commandPage;
  if (!onCommands && _resources->GetVisibility() == ZEMDlgShow) {
    _resources->SetVisibility(ZEMDlgHide);
    _properties->SetTitle(_showPropertiesText);
    SetAttachment(_resources, 0);
  } else if (onCommands && _propertiesWanted) {
    _resources->SetVisibility(ZEMDlgShow);
    _properties->SetTitle(_hidePropertiesText);
    SetAttachment(_resources, ZEMDlgAttachTop | ZEMDlgAttachBottom | ZEMDlgAttachRight);
  }
}

// Refreshes the pages already built and is also called by satellite boxes when they go. The order
// within a page counts: the toolbar buttons depend on the selected toolbar, and the commands
// depend on the selected category, so each list is filled before what hangs on it.
void ZEMDnDCustomize::UpdatePages() {
  Step("UpdatePages");
  if (_toolbarsPageBuilt) {
    UpdateBarList();
    UpdateToolbarButtons();
  }
  if (_commandsPageBuilt) {
    UpdateCatList();
    UpdateComList();
  }
  if (_optionsPageBuilt) UpdateOptions();
  if (_userWorkPage) {
    Step("UpdateList");
    _userWorkPage->UpdateList();
  }
  if (_favPage) {
    Step("UpdateLists");
    _favPage->UpdateLists();
  }
}

// Toolbars page.

void ZEMDnDCustomize::BuildToolbarsPage() {
  if (!_toolbarPage) return;
  auto* main = new ZEMDlgFrame(_toolbarPage, ZEMString("framePrinc"));
  main->SetGridConstraints(0, 0, 1, 1, ZEMDlgAttachAllSides);
  _tata = Label(main, "tata");
  _tata->SetGridConstraints(0, 0);
  _barList = new ZEMDlgSelectorList(main, ZEMString("barList"));
  _barList->SetVisibleTextWidth(22);
  _barList->SetGridConstraints(1, 0, 1, 1, ZEMDlgAttachAllSides);
  auto* buttons = new ZEMDlgFrame(main, ZEMString("frameButtons"));
  buttons->SetGridConstraints(1, 1);
  _pb1 = Button(buttons, "pb1");
  _pb2 = Button(buttons, "pb2");
  _pb3 = Button(buttons, "pb3");
  _pb4 = Button(buttons, "pb4");
  _pb4plus = Button(buttons, "pb4plus");
  _pbRestorePos = Button(buttons, "pbRestorePos");
  _pb5 = Button(buttons, "pb5");
  _pbAddCmd = Button(buttons, "pbAddCmd");
  _pbRemCmd = Button(buttons, "pbRemCmd");
  // Counts the grid rows: the nine buttons take rows 0 to 8 of one column, and the counter starts
  // again for the help lines.
  int row = 0;
  for (ZEMDlgPushButton* button : {_pb1, _pb2, _pb3, _pb4, _pb4plus, _pbRestorePos, _pb5, _pbAddCmd, _pbRemCmd})
    button->SetGridConstraints(row++, 0, 1, 1, ZEMDlgAttachLeft | ZEMDlgAttachRight);
  // Offered only while a session is replayed at record level 0, as the
  // other replay-only widgets.
  ZEMInteractiveApplication* application = _application.Get();
  ZEMRecord* record = ZEMRecord::GetMain();
  // A session without a main record counts as level 0, so its replay flag alone decides.
  const bool replayed = application && application->IsReplay() &&
                        (record ? record->GetSoftwareRecordLevel("IADRecordLevel") : 0) == 0;
  _pb5->SetVisibility(replayed ? ZEMDlgShow : ZEMDlgHide);

  (new ZEMDlgSeparator(_toolbarPage, ZEMString("sepHelp")))->SetGridConstraints(1, 0);
  auto* help = new ZEMDlgFrame(_toolbarPage, ZEMString("frameHelp"));
  help->SetGridConstraints(2, 0, 1, 1, ZEMDlgAttachLeft | ZEMDlgAttachRight);
  ZEMDlgLabel* icon = Label(help, "icoHelp");
  icon->SetIconName(ZEMString("I_HelpOnPanel"));
  icon->SetGridConstraints(0, 0);
  row = 0;
  for (const char* name : {"LabelHelp1", "LabelHelp2", "LabelHelp3"}) {
    ZEMDlgLabel* line = Label(help, name);
    line->SetGridConstraints(row++, 1, 1, 1, ZEMDlgAttachLeft | ZEMDlgAttachRight);
    // The counter has already moved on when it is tested, so 3 stands for the third line,
    // "LabelHelp3", which stays hidden.
    if (row == 3) line->SetVisibility(ZEMDlgHide);
  }

  auto on = [this](ZEMDialog* widget, ZEMNotification* notification, ZEMCommandMethod method, void* data = nullptr) {
    AddAnalyseNotificationCB(widget, notification->IsA(), method, data);
  };
  on(_barList, _barList->GetListSelectNotification(), ZEMCommandMethodCast(&ZEMDnDCustomize::UpdateToolbarButtons));
  on(_barList, _barList->GetListActivateNotification(), ZEMCommandMethodCast(&ZEMDnDCustomize::UndockCB));
  auto press = [&on](ZEMDlgPushButton* button, ZEMCommandMethod method, const char* data = nullptr) {
    // The cast takes const from string literals, which live as long as the program.
    // CommandToolbarCB only reads them and must go on doing so.
    on(button, button->GetPushBActivateNotification(), method, const_cast<char*>(data));
  };
  press(_pb1, ZEMCommandMethodCast(&ZEMDnDCustomize::NewToolbarCB));
  press(_pb2, ZEMCommandMethodCast(&ZEMDnDCustomize::CommandToolbarCB), "RenameToolBar");
  press(_pb3, ZEMCommandMethodCast(&ZEMDnDCustomize::CommandToolbarCB), "DeleteToolBar");
  press(_pb4, ZEMCommandMethodCast(&ZEMDnDCustomize::CommandToolbarCB), "RestoreToolBar");
  press(_pb4plus, ZEMCommandMethodCast(&ZEMDnDCustomize::RestoreWorkshopCB));
  press(_pbRestorePos, ZEMCommandMethodCast(&ZEMDnDCustomize::RestoreTlbPosition));
  press(_pb5, ZEMCommandMethodCast(&ZEMDnDCustomize::ShowHideCB));
  press(_pbAddCmd, ZEMCommandMethodCast(&ZEMDnDCustomize::AddCmdCB));
  press(_pbRemCmd, ZEMCommandMethodCast(&ZEMDnDCustomize::RemCmdCB));
  UpdateBarList();
  UpdateToolbarButtons();
  _toolbarsPageBuilt = 1;
}

// Answers -1, 0 or 1 by code units, the order of TitleBefore. A null pointer on either side counts
// as equal.
int ZEMDnDCustomize::CompareTitles(const ZEMUnicodeString* a, const ZEMUnicodeString* b) {
  if (!a || !b || *a == *b) return 0;
  return a->u16() < b->u16() ? -1 : 1;
}

void ZEMDnDCustomize::UpdateBarList() {
  Step("UpdateBarList");
  if (!_barList) return;
  // Line, title and toolbar are all taken before the clearing below, after which neither the list
  // nor _barToolbars could tell what was selected.
  const int rememberedLine = _barList->GetSelect();
  const ZEMUnicodeString remembered = _barList->GetLine(rememberedLine);
  ZEMCmdContainer* rememberedBar = GetBarOfLine(rememberedLine);
  _barList->ClearLine();
  _barToolbars.clear();
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  using Line = std::pair<ZEMUnicodeString, ZEMCmdContainer*>;
  std::vector<Line> lines;
  ForEachToolbar(frame, [&lines](ZEMCmdContainer* toolbar) { lines.emplace_back(toolbar->GetTitle(), toolbar); });
  const std::size_t global = lines.size();
  for (ZEMCmdAccess* owner : ToolbarOwners(frame))
    if (owner != frame)
      ForEachToolbar(owner, [&lines](ZEMCmdContainer* toolbar) { lines.emplace_back(toolbar->GetTitle(), toolbar); });
  std::stable_sort(lines.begin() + static_cast<std::ptrdiff_t>(global), lines.end(),
                   [](const Line& a, const Line& b) { return CompareTitles(&a.first, &b.first) < 0; });
  for (const auto& [title, toolbar] : lines) {
    _barList->SetLine(title);
    // One entry for each line, in the same order: GetBarOfLine uses the line number as the index.
    _barToolbars.emplace_back(toolbar);
  }

  // A line is found by its toolbar first, then by its title.
  auto lineOf = [this](ZEMCmdContainer* toolbar, const ZEMUnicodeString& title) {
    // Going by toolbar first matters when titles repeat: with two toolbars called "View", the
    // second stays selected instead of the first line that bears the title.
    for (std::size_t line = 0; toolbar && line < _barToolbars.size(); ++line)
      if (_barToolbars[line].Get() == toolbar) return static_cast<int>(line);
    return title.IsEmpty() ? -1 : LineOf(_barList, title);
  };
  int selected = -1;
  // A toolbar left in ZEMCurrentContainer goes before the remembered line and is used up here, so
  // the next refresh falls back on what the list itself had selected.
  if (ZEMCmdContainer* current = ZEMCurrentContainer) {
    selected = lineOf(current, current->GetTitle());
    ZEMCurrentContainer = nullptr;
    if (selected >= 0) _barList->SetFirstVisibleLine(selected);
  } else if (!remembered.IsEmpty()) {
    // The remembered toolbar counts only while it still has the title the line showed. Otherwise
    // the old title is searched for, and a line that has gone leaves -1, which selects the first
    // line below.
    selected = lineOf(rememberedBar && rememberedBar->GetTitle() == remembered ? rememberedBar : nullptr, remembered);
  }
  _barList->SetSelect(selected >= 0 ? selected : 0, 0);

  if (_tata) {
    // The label names the innermost place there is: the workbench, else the workshop, else the
    // frame.
    ZEMCmdAccess* place = CurrentWorkbench(frame);
    if (!place) place = CurrentWorkshop(frame);
    if (!place) place = frame;
    const ZEMUnicodeString label = ZEMMsgCatalog::SubstituteParameters(
        _toolbarLabelMessage, {place ? place->GetTitle() : ZEMUnicodeString()});
    _tata->SetTitle(_toolbarLabelFound && !label.IsEmpty() ? label : ZEMUStr("Toolbars"));
  }
}

ZEMCmdContainer* ZEMDnDCustomize::GetBarOfLine(int line) const {
  // Out of range covers -1, the answer of a list without a selection, and a line for which no
  // entry was stored. A null result sends GetSelectedBar on to its search by title.
  if (line < 0 || static_cast<std::size_t>(line) >= _barToolbars.size()) return nullptr;
  return _barToolbars[static_cast<std::size_t>(line)].Get();
}

ZEMCmdContainer* ZEMDnDCustomize::GetSelectedBar() {
  if (!_barList) return nullptr;
  const int line = _barList->GetSelect();
  if (line < 0) return nullptr;
  if (ZEMCmdContainer* toolbar = GetBarOfLine(line)) return toolbar;
  const ZEMUnicodeString title = _barList->GetLine(line);
  ZEMCmdContainer* found = nullptr;
  // Reached when the line's entry leads to no toolbar any more. The visitor sees every toolbar, so
  // the test on found is what keeps the first match.
  for (ZEMCmdAccess* owner : ToolbarOwners(l_ZEMApplicationFrame::GetFrame()))
    ForEachToolbar(owner, [&](ZEMCmdContainer* toolbar) {
      if (!found && toolbar->GetTitle() == title) found = toolbar;
    });
  return found;
}

int ZEMDnDCustomize::NbOccurToolBarName(const ZEMUnicodeString& title) const {
  int count = 0;
  // A match adds 1 and a mismatch 0. Without a list the loop does not start and the answer is 0.
  for (int line = 0; _barList && line < _barList->GetLineCount(); ++line) count += _barList->GetLine(line) == title;
  return count;
}

void ZEMDnDCustomize::UpdateToolbarButtons(ZEMCommand*, ZEMNotification*, void*) {
  if (!_pb3 || !_pb4 || !_pb5 || !_pbAddCmd || !_pbRemCmd || !_barList || _barList->GetSelect() < 0) return;
  Step("UpdateToolbarButtons");
  ZEMCmdContainer* toolbar = GetSelectedBar();
  // Without a toolbar the buttons keep the state they had.
  if (!toolbar) return;
  _pb5->SetTitle(toolbar->IsDisplayed() ? _hideText : _showText);
  // Delete: a toolbar of the user's; restore: a changed declared toolbar,
  // whose saved clone follows it under its name.
  const ZEMCmdAccess* next = toolbar->GetNext();
  // Three cases follow. A toolbar that is not the user's can be neither deleted nor restored. A
  // user toolbar with no clone behind it can be deleted. One whose next sibling bears the same
  // name can be restored, and deleted as well only if that clone is itself of the User kind.
  const bool user = toolbar->GetPersistence() == ZEMCmdAccess::User;
  const bool cloned = user && next && next->GetName() == toolbar->GetName();
  const bool deletable = user && (!cloned || next->GetPersistence() == ZEMCmdAccess::User);
  _pb3->SetSensitivity(deletable ? ZEMDlgEnable : ZEMDlgDisable);
  _pb4->SetSensitivity(cloned ? ZEMDlgEnable : ZEMDlgDisable);
  // Adding and removing go together: a toolbar marked as not customizable refuses both.
  const unsigned long commands = toolbar->IsNoCusto() ? ZEMDlgDisable : ZEMDlgEnable;
  _pbAddCmd->SetSensitivity(commands);
  _pbRemCmd->SetSensitivity(commands);
}

void ZEMDnDCustomize::SelectToolBar(const ZEMUnicodeString& title) {
  // Does nothing while another page is shown, so callers need not ask which page is selected.
  if (!_tabCont || !_barList || _tabCont->GetSelectedPage() != _toolbarPage) return;
  if (const int line = LineOf(_barList, title); line >= 0) _barList->SetSelect(line, 1);
}

void ZEMDnDCustomize::UndockCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCmdContainer* toolbar = GetSelectedBar();
  ZEMPalette* palette = toolbar ? toolbar->GetPalette() : nullptr;
  if (palette && palette->GetPosition() != ZEMCmdContainer::Undocked) palette->SetPosition(ZEMCmdContainer::Undocked);
}

void ZEMDnDCustomize::NewToolbarCB(ZEMCommand*, ZEMNotification*, void*) { new ZEMAddToolBar(); }

void ZEMDnDCustomize::CommandToolbarCB(ZEMCommand*, ZEMNotification*, void* data) {
  // Set before the box is created, since ZEMDeleteToolBar takes its toolbar from here in its
  // constructor. A view compares the characters of data; comparing the pointers would depend on
  // where the literals are stored.
  ZEMCurrentContainer = GetSelectedBar();
  const std::string_view name = data ? static_cast<const char*>(data) : "";
  if (name == "RenameToolBar") new ZEMRenameToolBar();
  else if (name == "DeleteToolBar") new ZEMDeleteToolBar();
  else if (name == "RestoreToolBar") new ZEMRestoreToolBar();
}

void ZEMDnDCustomize::RestoreWorkshopCB(ZEMCommand*, ZEMNotification*, void*) {
  // This restore concerns no single toolbar, so none is left for UpdateBarList to select.
  ZEMCurrentContainer = nullptr;
  new ZEMRestoreAll(ZEMString("contents"));
}

void ZEMDnDCustomize::RestoreTlbPosition(ZEMCommand*, ZEMNotification*, void*) {
  new ZEMRestoreAll(ZEMString("position"));
}

void ZEMDnDCustomize::ShowHideCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCmdContainer* toolbar = GetSelectedBar();
  if (!toolbar || !_pb5) return;
  if (toolbar->IsDisplayed()) {
    toolbar->Hide(1);
    // The title names what the next press will do, not the present state: a toolbar just hidden
    // gets the text for showing it.
    _pb5->SetTitle(_showText);
  } else {
    if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame())
      toolbar->Show(frame->GetApplicationDocument());
    _pb5->SetTitle(_hideText);
  }
}

namespace {
// An open satellite goes before another takes its place.
template <class Dialog>
void CloseSatellite(ZEMWeakRef<Dialog>& satellite) {
  if (Dialog* open = satellite.Get(); open && !open->IsDestroyed()) {
    open->SetVisibility(ZEMDlgHide);
    open->RequestDelayedDestruction();
  }
  satellite.Reset();
}

// Whether a command may go after the first command of a toolbar: a command
// of a workbench is refused on a toolbar that starts with a global one,
// unless it is a user, macro or catalogue command.
bool MayJoin(const ZEMString& id, const ZEMString& first, const ZEMUnicodeString& macros,
             const ZEMUnicodeString& catalogs) {
  // An identifier without a header is let through here; there is no category to judge it by.
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(id, 1);
  if (!header) return true;
  const ZEMUnicodeString& category = header->GetCategory2();
  if (category == ZEMUStr("User") || category == macros || category == catalogs) return true;
  // An empty toolbar has no first command to set its kind, and without the global list nothing can
  // be called global.
  if (first.IsEmpty() || !ZEMFrmHeaderList) return true;
  // With a global first command, a global newcomer passes and one found only elsewhere is refused.
  // With a first command that is not global, both pass.
  return !(ZEMFrmHeaderList->GetHeader(first, 0) && !ZEMFrmHeaderList->GetHeader(id, 0));
}
}  // namespace

namespace {
// The satellite is the page's until it goes; its OK and its double-click
// come to method.
template <class List>
void Subscribe(ZEMDnDCustomize* page, ZEMWeakRef<List>& member, List* list, ZEMCommandMethod method) {
  list->SetFather(page);
  member = list;
  // Both subscriptions name the satellite, not its inner list, as the sender, because EditFromList
  // compares the sender with the satellite.
  page->AddAnalyseNotificationCB(list, list->GetDiaOKNotification()->IsA(), method);
  if (ZEMDlgSelectorList* lines = list->GetList())
    page->AddAnalyseNotificationCB(list, lines->GetListActivateNotification()->IsA(), method);
}

// The OK of the page's satellite (from another list: nothing): edit gets
// the chosen identifiers inside one transaction on the toolbar, after its
// saved clone; the list goes. Answers whether it was the page's list.
template <class List, class Edit>
bool EditFromList(ZEMWeakRef<List>& member, ZEMCommand* from, ZEMCmdContainer* toolbar, Edit edit) {
  List* list = member.Get();
  if (!list || from != list) return false;
  // The list has to outlive the edit and its own closing below, which asks for its destruction.
  ZEMKeepAlive hold(list);
  // The caller owns this list of identifiers, so it is deleted below whether or not a toolbar was
  // there to edit; deleting null does nothing.
  ZEMListValZEMString* ids = list->GetSelectedCommands();
  if (ids && toolbar) {
    ZEMHandle<ZEMCmdContainer> keep(toolbar);
    toolbar->BeginTransaction();
    // The clone must be saved before edit changes anything, as it is the state that a restore goes
    // back to. Both steps stand inside the transaction, which must be ended on each way out.
    toolbar->SaveClone();
    edit(*ids);
    toolbar->EndTransaction();
  }
  delete ids;
  CloseSatellite(member);
  return true;
}
}  // namespace

void ZEMDnDCustomize::AddCmdCB(ZEMCommand*, ZEMNotification*, void*) {
  CloseSatellite(_addList);
  Subscribe(this, _addList, new ZEMCommandsList(1), ZEMCommandMethodCast(&ZEMDnDCustomize::CommandsListCB));
}

void ZEMDnDCustomize::CommandsListCB(ZEMCommand* from, ZEMNotification*, void*) {
  // May be null. The edit below uses it without a test because EditFromList runs the edit only
  // when there is a toolbar.
  ZEMCmdContainer* toolbar = GetSelectedBar();
  std::vector<ZEMUnicodeString> refused;
  const bool answered = EditFromList(_addList, from, toolbar, [&](const ZEMListValZEMString& ids) {
    bool wasEmpty = false;
    auto* first = dynamic_cast<ZEMCmdStarter*>(toolbar->GetChild());
    // "NoCmd" is the placeholder that ToolbarCommandsListCB leaves in an emptied toolbar. It goes
    // as soon as there is something to add, and wasEmpty then lifts the check of MayJoin, so the
    // toolbar takes whatever was chosen.
    if (ids.Size() > 0 && first && first->GetCommand() == "NoCmd") {
      toolbar->RemoveChild(first->GetName());
      wasEmpty = true;
      first = nullptr;
    }
    ZEMString firstCommand;
    if (!wasEmpty && first)
      if (ZEMCommandHeader* header = first->GetHeader(0)) firstCommand = header->GetID();
    l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
    for (int i = 1; i <= ids.Size(); ++i) {
      const ZEMString& id = ids[i];
      if (!wasEmpty && !MayJoin(id, firstCommand, _macroTitle, _catalogTitle)) {
        ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(id, 1);
        // Refused titles are collected and shown after the transaction has ended, since the
        // warning blocks until it is answered. A command without a header is listed by its
        // identifier.
        refused.push_back(header ? header->GetTitle() : ZEMUnicodeString::FromUTF8(id.str()));
        continue;
      }
      // Parent and command are set before AddChild, so the toolbar receives a complete starter. If
      // it refuses the starter, the reference made here is given back at once.
      auto* starter = new ZEMCmdStarter(id, ZEMCmdAccess::User);
      if (frame && frame->GetCurrentWorkshop()) starter->MakeLocal();
      starter->SetParent(toolbar);
      starter->SetCommand(id, 0);
      // Its representation counts itself on the header when the toolbar
      // rebuilds: a count added here would never be taken back.
      if (FAILED(toolbar->AddChild(starter))) starter->Release();
    }
  });
  if (!answered) return;
  if (!refused.empty()) {
    auto* box = new ZEMDlgNotify(this, ZEMString("ntfWarning"), 0x8140200);
    ZEMUnicodeString text = ZEMGetCatalogMessage("ZEMDnDCustomize", "ntfWarning.Message",
                                                 ZEMUStr("Impossible to add local commands on global toolbar : \n"));
    for (const ZEMUnicodeString& title : refused) text = text + title + ZEMUStr("\n");
    const ZEMUnicodeString title = ZEMGetCatalogMessage("ZEMDnDCustomize", "ntfWarning.Title", ZEMUStr("Warning"));
    if (box->DisplayBlocked(text, title) == ZEMDlgAnswerOK) box->SetVisibility(ZEMDlgHide);
    box->RequestDelayedDestruction();
  }
  // The saved clone left behind the toolbar makes it restorable now.
  UpdateToolbarButtons();
}

void ZEMDnDCustomize::RemCmdCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCmdContainer* toolbar = GetSelectedBar();
  if (!toolbar) return;
  CloseSatellite(_removeList);
  Subscribe(this, _removeList, new ZEMToolbarCommandsList(toolbar),
            ZEMCommandMethodCast(&ZEMDnDCustomize::ToolbarCommandsListCB));
}

void ZEMDnDCustomize::ToolbarCommandsListCB(ZEMCommand* from, ZEMNotification*, void*) {
  ZEMCmdContainer* toolbar = GetSelectedBar();
  const bool answered = EditFromList(_removeList, from, toolbar, [toolbar](const ZEMListValZEMString& ids) {
    for (int i = 1; i <= ids.Size(); ++i) {
      ZEMCmdStarter* found = nullptr;
      // Starters are matched by the identifier of their header, not by their own name, and the
      // first match is taken. Children of other kinds are passed over.
      for (ZEMCmdAccess* child = toolbar->GetChild(); child && !found; child = child->GetNext())
        if (auto* starter = dynamic_cast<ZEMCmdStarter*>(child))
          if (ZEMCommandHeader* header = starter->GetHeader(0); header && header->GetID() == ids[i]) found = starter;
      // An identifier with no starter left in the toolbar is skipped, and the others are still
      // removed.
      if (!found) continue;
      // The last command leaves the placeholder that keeps the toolbar.
      if (toolbar->GetNumberOfChildren() == 1) {
        if (auto* only = dynamic_cast<ZEMCmdStarter*>(toolbar->GetChild())) only->SetCommand(ZEMString("NoCmd"), 0);
      } else {
        toolbar->RemoveChild(found->GetName());
      }
    }
  });
  if (answered) UpdateToolbarButtons();
}

// Commands page.

void ZEMDnDCustomize::BuildCommandsPage() {
  if (!_commandPage) return;
  auto* main = new ZEMDlgFrame(_commandPage, ZEMString("framePrinc"));
  main->SetGridConstraints(0, 0);
  _tutu = Label(main, "tutu");
  _tutu->SetGridConstraints(0, 0);
  _catList = new ZEMDlgSelectorList(main, ZEMString("catList"));
  _catList->SetGridConstraints(1, 0);
  _catList->SetVisibleTextWidth(14);
  AddAnalyseNotificationCB(_catList, _catList->GetListSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDnDCustomize::UpdateComList));
  _toto = Label(main, "toto");
  _toto->SetGridConstraints(0, 1);
  _comList = new ZEMDlgSelectorList(main, ZEMString("comList"));
  _comList->SetGridConstraints(1, 1);
  _comList->SetVisibleTextWidth(28);
  AddAnalyseNotificationCB(_comList, _comList->GetListSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDnDCustomize::UpdateIconFrame));
  AddAnalyseNotificationCB(_comList, _comList->GetListActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDnDCustomize::HdrResCB));
  AddAnalyseNotificationCB(_comList, _comList->GetDragButtonNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDnDCustomize::ListDragCB));
  // A drag that is cancelled and one that ends in a drop are finished in the same way.
  for (ZEMNotification* end : {_comList->GetCancelDragNotification(), _comList->GetEndDropNotification()})
    AddAnalyseNotificationCB(_comList, end->IsA(), ZEMCommandMethodCast(&ZEMDnDCustomize::ListEndDropCB));
  // The list is a drop target too: DragTrashCB decides for each of these events whether what is
  // dragged may land here.
  for (ZEMNotification* over : {_comList->GetDragOverNotification(), _comList->GetDragEnterNotification(),
                                _comList->GetDragLeaveNotification(), _comList->GetDropNotification()})
    AddAnalyseNotificationCB(_comList, over->IsA(), ZEMCommandMethodCast(&ZEMDnDCustomize::DragTrashCB));

  auto* command = new ZEMDlgFrame(_commandPage, ZEMString("frameCmd"));
  command->SetGridConstraints(1, 0);
  _theLab = Label(command, "theLab");
  _theLab->SetGridConstraints(0, 0, 2);
  _theLab->SetVisibility(ZEMDlgHide);
  // The widget exists only in a replay at record level 0, so _theFab is null in ordinary use.
  if (ZEMRecord* record = ZEMRecord::GetMain();
      record && record->IsReplay() && record->GetSoftwareRecordLevel("IADRecordLevel") == 0) {
    _theFab = new ZEMDlgLabel(command, ZEMString("theFab"));
    _theFab->SetTitle(ZEMUStr("     "));
    _theFab->SetGridConstraints(0, 1);
  }
  _thePB = new ZEMDlgLabel(command, ZEMString("thePB"));
  _thePB->SetIconName(ZEMString("I_Empty"));
  _thePB->SetGridConstraints(1, 0);
  _properties = Button(command, "properties");
  _properties->SetTitle(_showPropertiesText);
  _properties->SetGridConstraints(1, 1);
  AddAnalyseNotificationCB(_properties, _properties->GetPushBActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDnDCustomize::HdrResCB));
  if (_frame.Get() && _frame->IsAdvanced() && ZEMDevelopmentStage()) {
    _userCommand = Button(command, "userCommand");
    _userCommand->SetGridConstraints(2, 1);
    AddAnalyseNotificationCB(_userCommand, _userCommand->GetPushBActivateNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMDnDCustomize::UserCommandCB));
  }
  // Without this header there would be nothing for MappingCB to start, so the button is left out
  // and _buttonCustomize stays null.
  if (ZEMCommandHeader::GetHeaderFromList(ZEMString("ShowButtonMapping"), 0)) {
    _buttonCustomize = new ZEMDlgPushButton(command, ZEMString("buttonCustomize"));
    _buttonCustomize->SetTitle(ZEMGetCatalogMessage("ZEMSpaceCommandHeader", "ZEMSpaceCommandHeader.ShowButtonMapping.Title",
                                                    ZEMUStr("Button Customize...")));
    _buttonCustomize->SetGridConstraints(3, 1);
    AddAnalyseNotificationCB(_buttonCustomize, _buttonCustomize->GetPushBActivateNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMDnDCustomize::MappingCB));
  }
  (new ZEMDlgSeparator(_commandPage, ZEMString("sepHelp")))->SetGridConstraints(2, 0);
  auto* help = new ZEMDlgFrame(_commandPage, ZEMString("frameHelp"));
  help->SetGridConstraints(3, 0);
  auto* icon = new ZEMDlgLabel(help, ZEMString("icoHelp"));
  icon->SetIconName(ZEMString("I_HelpOnPanel"));
  icon->SetGridConstraints(0, 0, 1, 3);
  int row = 0;
  for (const char* name : {"LabelHelp1", "LabelHelp2", "LabelHelp3"}) Label(help, name)->SetGridConstraints(row++, 1);
  // Filled from left to right: the command list reads the selected category, and the icon frame
  // reads the selected command.
  UpdateCatList();
  UpdateComList();
  UpdateIconFrame();
  // Set last, so that UpdatePages leaves the page alone until its widgets exist.
  _commandsPageBuilt = 1;
}

void ZEMDnDCustomize::UpdateCatList() {
  Step("UpdateCatList");
  if (!_catList) return;
  // Taken before the clearing, so that the same category can be selected again below; if it has
  // gone, the first line is selected.
  _currentCategory = _catList->GetLine(_catList->GetSelect());
  _catList->ClearLine();
  std::vector<ZEMUnicodeString> categories;
  const int count = ZEMCommandHeader::GetHeaderCount(1);
  for (int i = 1; i <= count; ++i) {
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(i);
    if (!header || header->GetVisibility() == 0) continue;
    const ZEMUnicodeString& category = header->GetCategory2();
    // These two are left out here because they are added below, at a fixed place and even when no
    // header belongs to them.
    if (category.IsEmpty() || category == _macroTitle || category == _catalogTitle) continue;
    if (std::find(categories.begin(), categories.end(), category) == categories.end()) categories.push_back(category);
  }
  // Only the categories found on headers are sorted. "View" and "Edit" give Edit, View, then
  // "User" for an advanced frame, then the macro, catalogue and all-commands lines.
  std::stable_sort(categories.begin(), categories.end(), TitleBefore);
  if (_frame.Get() && _frame->IsAdvanced()) categories.push_back(ZEMUStr("User"));
  for (const ZEMUnicodeString* fixed : {&_macroTitle, &_catalogTitle, &_allTitle}) categories.push_back(*fixed);
  for (const ZEMUnicodeString& category : categories) _catList->SetLine(category);
  const int line = _currentCategory.IsEmpty() ? 0 : LineOf(_catList, _currentCategory);
  _catList->SetSelect(line >= 0 ? line : 0, 0);
}

void ZEMDnDCustomize::UpdateComList(ZEMCommand*, ZEMNotification*, void*) {
  Step("UpdateComList");
  if (!_comList) return;
  ZEMApplicationFrame::SetBusyCursor();
  // _headerPositions and _commandIds run in parallel: entry k of both describes one command,
  // counted from 1. They are emptied here and must be appended to in pairs.
  _headerPositions = ZEMListValT<int>();
  if (_catList) _currentCategory = _catList->GetLine(_catList->GetSelect());
  _comList->SetSelect(-1, 0);
  _comList->ClearLine();
  _commandIds = ZEMListValZEMString();
  const bool all = _currentCategory == _allTitle;
  int listed = 0;
  // New catalogue headers are added by the call and then met again by the loop below, as they
  // carry the current category. ListCommands later folds the two equal identifiers into one.
  if (!_catalogTitle.IsEmpty() && _currentCategory == _catalogTitle) UpdateComListWithCatalogs(listed);
  // For the macro category the call gathers the entries itself, and the loop below does not run.
  const bool macros = !_macroTitle.IsEmpty() && _currentCategory == _macroTitle;
  if (macros) UpdateComListWithNewMacros(listed);
  // The first macro header of the loop makes IsMacroCommandId read the library again, and the
  // later ones use that reading. A list without macro headers does not touch the library at all.
  int refresh = 1;
  const int count = ZEMCommandHeader::GetHeaderCount(1);
  for (int i = 1; i <= count && !macros; ++i) {
    ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(i);
    // A hidden header keeps its stored accelerator: nothing is written for it.
    if (!header || header->GetVisibility() == 0) continue;
    if (!all && header->GetCategory2() != _currentCategory) continue;
    // A header in the walk must also be found under its own identifier, because GetSelectedCommand
    // later looks it up that way.
    if (!ZEMCommandHeader::GetHeaderFromList(header->GetID(), 1)) continue;
    if (!_macroTitle.IsEmpty() && header->GetCategory2() == _macroTitle) {
      const HRESULT known = IsMacroCommandId(header->GetID(), refresh);
      refresh = 0;
      // A macro header whose program is no longer in the library stays in the header list but is
      // not shown.
      if (known != S_OK) continue;
    }
    _commandIds.Append(header->GetID());
    _headerPositions.Append(i);
  }
  // Clears the lines the two calls above may have set and writes them anew from the merged and
  // sorted entries.
  ListCommands();
  // SelectCommand leaves a title here when it changes the category. It is used once; if it is not
  // among the lines, nothing is selected and the list starts at its top.
  if (_pendingSelection) {
    _pendingSelection = 0;
    const int line = LineOf(_comList, _pendingTitle);
    if (line >= 0) _comList->SetSelect(line, 0);
    _comList->SetFirstVisibleLine(line >= 0 ? line : 0);
  } else if (_comList->GetLineCount() > 0) {
    _comList->SetSelect(0, 0);
  }
  UpdateIconFrame();
}

// Fills both lists so that path and alias i belong together. A count of 2 reads
// PublishingCatalogPath1, PublishingCatalogAlias1 and then the pair ending in 2. One missing key
// fails the whole call, and what was appended before it stays in the lists, so a caller must look
// at the result first.
HRESULT ZEMDnDCustomize::ReadAllPublishingCatalogPath(ZEMListValZEMUnicodeString*& paths,
                                                      ZEMListValZEMUnicodeString*& aliases) {
  if (ZEMCheckFailed(paths) || ZEMCheckFailed(aliases)) return E_FAIL;
  ZEMSettingRepository* repository = ZEMSettingRepository::GetRepository("SettingsPublishCatalogPath");
  if (!repository) return E_FAIL;
  int count = 0;
  // An unreadable count is taken as 0, which gives two empty lists and S_OK.
  if (FAILED(repository->ReadSetting("NumberOfCatalogPath", count))) count = 0;
  // The stored count sizes nothing: each entry needs its own two keys.
  for (int i = 1; i <= count; ++i) {
    ZEMUnicodeString path, alias;
    const std::string index = std::to_string(i);
    if (FAILED(repository->ReadSetting(("PublishingCatalogPath" + index).c_str(), path))) return E_FAIL;
    paths->Append(path);
    if (FAILED(repository->ReadSetting(("PublishingCatalogAlias" + index).c_str(), alias))) return E_FAIL;
    aliases->Append(alias);
  }
  return paths->Size() == aliases->Size() ? S_OK : E_FAIL;
}

// Makes a header at run time together with a record of it in the frame's chain of user headers.
// The header works on the text allocated here, while the record holds its own copy of the
// argument. Without a frame there is a header but no record.
ZEMCommandHeader* ZEMDnDCustomize::MakeUserHeader(const ZEMString& id, const char* library, const char* className,
                                                  const ZEMUnicodeString& argument, const ZEMUnicodeString& category,
                                                  const ZEMUnicodeString& title, const char* icon) {
  l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame();
  auto* text = new ZEMString(argument.ToUTF8());
  auto* header = new ZEMRuntimeHeader(id, ZEMString(library), ZEMString(className), text, 1);
  // The letter frees the argument with the session; without it the text
  // stays with the header for the process.
  if (frame) frame->AddUserHeaderArg(text);
  header->SetTitle(title);
  header->SetCategory2(category);
  header->SetIconName(ZEMString(icon), 0);
  if (frame) {
    auto* record = new ZEMHeaderAttributes(id, ZEMString(library), ZEMString(className), ZEMString(argument.ToUTF8()),
                                           category, title);
    record->SetIconName(ZEMString(icon));
    ZEMHeaderAttributes* head = frame->GetUserHeaders();
    if (!head) {
      frame->SetUserHeaders(record);
    } else {
      // The record goes to the end, so the chain keeps the order in which the headers were made.
      ZEMHeaderAttributes* last = head;
      while (last->GetNext()) last = last->GetNext();
      last->SetNext(record);
    }
  }
  return header;
}

void ZEMDnDCustomize::UpdateComListWithCatalogs(int& count) {
  ZEMListValZEMUnicodeString pathList, aliasList;
  ZEMListValZEMUnicodeString* paths = &pathList;
  ZEMListValZEMUnicodeString* aliases = &aliasList;
  // A failed reading and an empty list end alike; commands already known to the header list are
  // still listed by the caller.
  if (FAILED(ReadAllPublishingCatalogPath(paths, aliases)) || paths->Size() == 0) return;
  for (int i = 1; i <= paths->Size(); ++i) {
    const ZEMUnicodeString& path = (*paths)[i];
    const ZEMUnicodeString& alias = (*aliases)[i];
    // The path "/data/parts" becomes the identifier "/data/partsID". The same path so leads to the
    // same header on each refresh.
    const ZEMString id(path.ToUTF8() + "ID");
    if (ZEMCommandHeader* existing = ZEMCommandHeader::GetHeaderFromList(id, 1)) {
      // A known catalogue only gets its present alias as title. Nothing is appended, since the
      // loop of UpdateComList comes across this header.
      existing->SetTitle(alias);
      continue;
    }
    ZEMCommandHeader* header =
        MakeUserHeader(id, "ZEMCuiCommands", "ZEMCatalogLaunchObjectCmd", path, _catalogTitle, alias, "I_Catalog");
    header->SetDialogLongHelp(path);
    // The entry is listed only if a lookup by identifier gives back this very header.
    if (ZEMCommandHeader::GetHeaderFromList(id, 1) != header) continue;
    // Positions count from 1, so 0 stands for not found. ListCommands finds no header at 0 and
    // drops such an entry.
    int position = 0;
    if (ZEMCommandHeaderList* list = ZEMCommandHeaderList::GetCurrentList())
      list->GetHeaderFromKey(id, ZEMHashFrmString(id.ConvertToChar()), position);
    _commandIds.Append(id);
    _headerPositions.Append(position);
    _comList->SetLine(header->GetTitle());
    ++count;
  }
}

// Goes from program to reference to script services, which turn the reference into text. Each
// object is released when its Held goes, on the early ways out as well. An empty container returns
// the result of the count and leaves reference as it was.
HRESULT ZEMDnDCustomize::GetProgramRef(ZEMIScriptContainer* container, ZEMUnicodeString& reference, int index) {
  if (!container) return E_FAIL;
  int count = 0;
  HRESULT result = container->GetProgramCount(count);
  if (FAILED(result) || count <= 0) return result;
  Held<ZEMIScriptProgram> program;
  result = container->GetProgram(index, &program.object);
  // A call can succeed and still give no object; that is turned into E_FAIL, so that success here
  // does not hide a null.
  if (FAILED(result) || !program.object) return FAILED(result) ? result : E_FAIL;
  Held<ZEMIScriptReference> object;
  result = program.object->GetReference(&object.object);
  if (FAILED(result) || !object.object) return FAILED(result) ? result : E_FAIL;
  Held<ZEMIScriptServices> services;
  result = GetScriptServices(&services.object);
  if (FAILED(result) || !services.object) return FAILED(result) ? result : E_FAIL;
  return services.object->GetReferenceText(object.object, reference);
}

void ZEMDnDCustomize::UpdateComListWithNewMacros(int& count) {
  Held<ZEMIScriptServices> services;
  Held<ZEMIScriptLibrarySet> set;
  Held<ZEMIScriptContainer> container;
  if (FAILED(GetScriptServices(&services.object)) || !services.object ||
      FAILED(services.object->GetMacroLibrarySet(&set.object)) || !set.object ||
      FAILED(set.object->GetCurrentContainer(&container.object)) || !container.object)
    return;
  ZEMListValZEMUnicodeString names;
  if (FAILED(GetProgramNames(container.object, names))) return;
  ZEMUnicodeString library;
  container.object->GetName(library);
  std::vector<std::string> ids;
  // The identifiers follow the order of the names, but ids counts from 0 and names from 1: ids[k]
  // belongs to names[k + 1].
  for (int k = 1; k <= names.Size(); ++k) ids.push_back(MacroId(library, names[k]));

  // Records of programs gone from this library go. The header stays in the
  // list, which owns it; it loses its accelerator and, no longer naming a
  // program, is listed by no category.
  if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame()) {
    ZEMHeaderAttributes* head = frame->GetUserHeaders();
    // The last record kept. It stays null while the records at the front of the chain are being
    // dropped.
    ZEMHeaderAttributes* previous = nullptr;
    for (ZEMHeaderAttributes* record = head; record;) {
      // Read before the record is unlinked, as the unlinking clears its link and may free it.
      ZEMHeaderAttributes* next = record->GetNext();
      const std::string id = record->GetID().str();
      const std::size_t slash = id.rfind('\\');
      // "Tools\MainID" gives the owner "Tools". An identifier with no backslash, or with one at
      // its very start, is compared whole.
      const std::string owner = slash == std::string::npos || slash == 0 ? id : id.substr(0, slash);
      // Records of other libraries are kept: the current library cannot tell whether their
      // programs still exist.
      if (owner == library.ToUTF8() && std::find(ids.begin(), ids.end(), id) == ids.end()) {
        if (ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(record->GetID(), 0))
          header->SetAccelerator(ZEMUnicodeString());
        if (previous) previous->SetNext(next);
        else head = next;
        record->SetNext(nullptr);
        if (record == frame->GetUserHeaders()) {
          // The record's reference on the rest passes to the frame, which
          // lets the record go.
          frame->SetUserHeaders(next);
          head = next;
        } else {
          record->Release();
        }
      } else {
        previous = record;
      }
      record = next;
    }
  }

  for (int k = 0; k < names.Size(); ++k) {
    const ZEMString id(ids[static_cast<std::size_t>(k)]);
    // A macro that already has a header keeps it, with the title and accelerator it was given;
    // only new programs get a header.
    if (ZEMCommandHeader::GetHeaderFromList(id, 0)) continue;
    ZEMUnicodeString reference;
    if (FAILED(GetProgramRef(container.object, reference, k))) continue;
    MakeUserHeader(id, "ZEMAutoUI", "ZEMScriptReplayCmd2", reference, _macroTitle, names[k + 1], "I_VCRPlay");
  }
  ZEMCommandHeaderList* list = ZEMCommandHeaderList::GetCurrentList();
  // A second pass, after the headers are made, so that new and old macros are found in the same
  // way and with their position in the current list.
  for (const std::string& text : ids) {
    const ZEMString id(text);
    int position = 0;
    ZEMCommandHeader* header = list ? list->GetHeaderFromKey(id, ZEMHashFrmString(id.ConvertToChar()), position) : nullptr;
    if (!header) continue;
    _commandIds.Append(id);
    _headerPositions.Append(position);
    _comList->SetLine(header->GetTitle());
    ++count;
  }
}

ZEMCommandHeader* ZEMDnDCustomize::GetSelectedCommand() {
  if (!_comList) return nullptr;
  const int line = _comList->GetSelect();
  if (line < 0 || line + 1 > _commandIds.Size()) return nullptr;
  std::string id = _commandIds[line + 1].ConvertToChar();
  constexpr std::string_view prefix = "ZEMCommandHeader:";
  // The stored text may carry the class name in front: "ZEMCommandHeader:Save" is looked up as
  // "Save".
  if (id.compare(0, prefix.size(), prefix) == 0) id.erase(0, prefix.size());
  return ZEMCommandHeader::GetHeaderFromList(ZEMString(id), 1);
}

void ZEMDnDCustomize::ListDragCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_comList) return;
  Step("ListDragCB");
  ZEMCommandHeader* header = GetSelectedCommand();
  if (!header) return;
  // The text has to be in place before StartDrag. It is the header prefix followed by the
  // identifier, and DragTrashCB knows the dialog's own drags by that prefix.
  ZEMInteractiveApplication::OpenDrag();
  ZEMInteractiveApplication::SetDragText(ZEMString(ZEMCmdRep::CommandBindNativeFormat()),
                                         ZEMUnicodeString::FromUTF8(std::string(ZEMCmdStarter::HeaderPrefix) +
                                                                    header->GetID().str()));
  ZEMInteractiveApplication::CloseDrag();
  if (auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication()))
    application->StartDrag(ZEMDlgDropCopy | ZEMDlgDropMove);
}

void ZEMDnDCustomize::ListEndDropCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMInteractiveApplication::OpenDrag();
  ZEMInteractiveApplication::CloseDrag();
}

void ZEMDnDCustomize::SelectCommand(ZEMCommandHeader* header) {
  if (!_catList || !header) return;
  const ZEMUnicodeString& category = header->GetCategory2();
  // A header without a category, or with one that has no line, is looked for under the line of all
  // commands.
  int line = category.IsEmpty() ? -1 : LineOf(_catList, category);
  if (line < 0) line = LineOf(_catList, _allTitle);
  // The title must be stored before the category is selected, because the selection callback is
  // UpdateComList, which uses it up. Stored later, it would wait for the next refresh.
  _pendingSelection = 1;
  _pendingTitle = header->GetTitle();
  if (line >= 0) _catList->SetSelect(line, 1);
}

// Options page.

namespace {
// The stored button ratio as the slider shows it: within 1.0 .. 5.0, and
// 1.0 for a value that is not a number.
float ShownRatio(double stored) {
  // Written as a negation because a comparison with a value that is not a number is false. So 0.5
  // and such a value both give 1.0, 2.5 stays as it is, and 7.0 becomes 5.0 below.
  if (!(stored >= 1.0)) return 1.0f;
  return stored > 5.0 ? 5.0f : static_cast<float>(stored);
}
}  // namespace

void ZEMDnDCustomize::BuildOptionsPage() {
  if (!_optionsPage) return;
  // Shared by the two helpers below, so that frames and separators alternate down the page in the
  // order of the calls: rows 0 to 6.
  int row = 0;
  auto frame = [this, &row](const char* name) {
    auto* made = new ZEMDlgFrame(_optionsPage, ZEMString(name));
    made->SetGridConstraints(row++, 0);
    return made;
  };
  auto separator = [this, &row](const char* name) {
    (new ZEMDlgSeparator(_optionsPage, ZEMString(name), 0x40000))->SetGridConstraints(row++, 0);
  };
  // Ties a lock to one key of the general settings and to the widgets that edit it. It goes to the
  // first cell of its parent; the lock for the slider is moved down a row afterwards.
  auto lock = [this](ZEMDialog* parent, const char* name, const char* key, std::initializer_list<ZEMDialog*> widgets) {
    auto* made = new ZEMDlgLock(parent, ZEMString(name), _general, {key});
    made->SetGridConstraints(0, 0);
    for (ZEMDialog* widget : widgets) made->AddAssociatedDialogObject(widget);
    return made;
  };
  ZEMDlgFrame* icons = frame("frame1");
  separator("sep1");
  ZEMDlgFrame* tooltips = frame("frame2");
  separator("sep2");
  ZEMDlgFrame* language = frame("frame3");
  separator("sep3");
  ZEMDlgFrame* position = frame("frame4");

  _iconsChoice = Titled(new ZEMDlgCheckButton(icons, ZEMString("iconsChoice")));
  _iconsChoice->SetGridConstraints(0, 1);
  _lblIconsSlider = Label(icons, "lblIconsSlider");
  _lblIconsSlider->SetGridConstraints(1, 1);
  _iconsSlider = Titled(new ZEMDlgSpinner(icons, ZEMString("iconsSlider")));
  _iconsSlider->SetGridConstraints(1, 2);
  _iconsSlider->SetFormat(ZEMString("%.1f"));
  _iconsSlider->SetRange(1.0f, 5.0f, 40, 0);
  double ratio = 1.0;
  // ReadSetting may have touched the value before it failed, so the default is set again.
  if (!_general || FAILED(_general->ReadSetting("ZEMDlgButtonRatio", ratio))) ratio = 1.0;
  _iconsSlider->SetCurrentValue(ShownRatio(ratio), 0);
  _lkIconsChoice = lock(icons, "lkIconsChoice", "IconSize", {_iconsChoice});
  _lkIconsSlider = lock(icons, "lkIconsSlider", "ZEMDlgButtonRatio", {_lblIconsSlider, _iconsSlider});
  _lkIconsSlider->SetGridConstraints(1, 0);
  // The widgets are hidden, not left out, so that UpdateOptions and OptionsCB can go on using
  // them.
  if (ZEMInteractiveApplication* application = _application.Get(); application && application->GetUIClass() >= 3) {
    _lkIconsChoice->SetVisibility(ZEMDlgHide);
    _iconsChoice->SetVisibility(ZEMDlgHide);
  }

  _shelpChoice = Titled(new ZEMDlgCheckButton(tooltips, ZEMString("shelpChoice")));
  _shelpChoice->SetGridConstraints(0, 1);
  _lkShelpChoice = lock(tooltips, "lkShelpChoice", "Balloons", {_shelpChoice});

  _lblLang = Label(language, "lblLang");
  _lblLang->SetGridConstraints(0, 1);
  _comboLang = new ZEMDlgCombo(language, ZEMString("comboLang"), 0x40000);
  _comboLang->SetGridConstraints(0, 2);
  _comboLang->SetVisibleTextWidth(25);
  int chosen = 0;
  if (!_general || FAILED(_general->ReadSetting("UserInterfaceLanguage", chosen))) chosen = 0;
  // Counts the lines along with the identifiers, as an identifier is a setting value and not a
  // line number. If none equals the stored value, the combo is left without a selection made here.
  int line = 0;
  for (int identifier : GetToolsOptionsUILanguageSettingsIdentifierList()) {
    _comboLang->SetLine(GetToolsOptionsUILanguageDialogIdentifier(identifier));
    if (identifier == chosen) _comboLang->SetSelect(line, 0);
    ++line;
  }
  _lkBtnLockLang = lock(language, "lkBtnLockLang", "UserInterfaceLanguage", {_lblLang, _comboLang});

  _btnLockPos = Titled(new ZEMDlgCheckButton(position, ZEMString("btnLockPos")));
  _btnLockPos->SetGridConstraints(0, 1);
  _lkBtnLockPos = lock(position, "lkBtnLockPos", "ToolBarsAreLocked", {_btnLockPos});

  // The cast below is right only as long as this list holds nothing but check buttons.
  for (ZEMDialog* widget : std::initializer_list<ZEMDialog*>{_iconsChoice, _shelpChoice})
    AddAnalyseNotificationCB(widget, static_cast<ZEMDlgCheckButton*>(widget)->GetChkBModifyNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMDnDCustomize::OptionsCB));
  AddAnalyseNotificationCB(_iconsSlider, _iconsSlider->GetSpinnerModifyNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDnDCustomize::OptionsCB));
  AddAnalyseNotificationCB(_comboLang, _comboLang->GetComboSelectNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDnDCustomize::OptionsCB));
  // The lock has a callback of its own: it takes effect at once and so does not bring up the
  // restart notice of OptionsCB.
  AddAnalyseNotificationCB(_btnLockPos, _btnLockPos->GetChkBModifyNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMDnDCustomize::LockUnlockTlbPosition));
  UpdateOptions();
  _optionsPageBuilt = 1;
}

// Sets the three check buttons from the frame, the settings and the toolbars' present lock. The
// slider and the language are set once, when the page is built.
void ZEMDnDCustomize::UpdateOptions() {
  Step("UpdateOptions");
  if (l_ZEMApplicationFrame* frame = _frame.Get(); frame && _shelpChoice)
    _shelpChoice->SetState(frame->GetBalloons() ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
  if (_iconsChoice) {
    ZEMString size;
    // Only the stored text "small" clears the button; a missing setting, an unreadable one and any
    // other text leave it checked.
    const bool small = _general && SUCCEEDED(_general->ReadSetting("IconSize", size)) && size == "small";
    _iconsChoice->SetState(small ? ZEMDlgUnchecked : ZEMDlgChecked, 0);
  }
  if (_btnLockPos) _btnLockPos->SetState(ZEMDlgToolBar::ToolBarsAreLocked() ? ZEMDlgChecked : ZEMDlgUnchecked, 0);
}

// One callback for several widgets, told apart by the sender. The combo and the slider are tested
// first, and what remains must be a check button.
void ZEMDnDCustomize::OptionsCB(ZEMCommand* from, ZEMNotification*, void*) {
  ZEMCommand* sendObject = from;
  if (ZEMCheckFailed(sendObject)) return;
  if (from == _comboLang && _comboLang) {
    // The combo holds display texts, so the choice is turned back into its identifier by comparing
    // texts; the identifier is what gets stored.
    const ZEMUnicodeString text = _comboLang->GetLine(_comboLang->GetSelect());
    // A text that names no identifier writes nothing.
    for (int identifier : GetToolsOptionsUILanguageSettingsIdentifierList())
      if (GetToolsOptionsUILanguageDialogIdentifier(identifier) == text) {
        if (_general) _general->WriteSetting("UserInterfaceLanguage", identifier);
        break;
      }
  } else if (from == _iconsSlider && _iconsSlider) {
    if (_general) _general->WriteSetting("ZEMDlgButtonRatio", static_cast<double>(_iconsSlider->GetCurrentValue()));
  } else if (auto* check = dynamic_cast<ZEMDlgCheckButton*>(from)) {
    const bool on = check->GetState() == ZEMDlgChecked;
    ViewToolBars().Trace(on ? "Activate\n" : "Deactivate\n");
    // Icon size goes to the settings, while the other button, the one for balloons, goes to the
    // frame.
    if (check == _iconsChoice) {
      if (_general) _general->WriteSetting("IconSize", on ? "normal" : "small");
    } else if (l_ZEMApplicationFrame* frame = _frame.Get()) {
      frame->SetBalloons(on ? 1 : 0);
    }
  }
  // Each sender accepted above ends here, so a change to any of these options brings up the same
  // notice.
  ZEMUnicodeString release;
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame()) frame->GetReleaseName(release);
  auto* box = new ZEMDlgNotify(this, ZEMString("NotifyMode"), 0x8100200);
  box->SetTitle(ZEMGetCatalogMessage(kCatalog, "NotifyMode.Title", ZEMUStr("Information")));
  box->SetText(ZEMBuildCatalogMessage(kCatalog, "NotifyMode.Text", {release},
                                      ZEMUStr("Restart session to take settings into account.")));
  AddAnalyseNotificationCB(box, box->GetNfyOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMDnDCustomize::NotifyModeCB));
  box->SetVisibility(ZEMDlgShow);
}

void ZEMDnDCustomize::LockUnlockTlbPosition(ZEMCommand*, ZEMNotification*, void*) {
  ZEMFrmLayout* layout = ZEMFrmLayout::GetCurrentLayout();
  ZEMCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
  const int lock = _btnLockPos && _btnLockPos->GetState() == ZEMDlgChecked ? 1 : 0;
  // The toolbars are locked and the setting is written before the event goes out, so a listener
  // that asks already finds the new state.
  ZEMDlgToolBar::LockToolBars(lock);
  if (_general) _general->WriteSetting("ToolBarsAreLocked", lock ? "TRUE" : "FALSE");
  // Without a layout or a manager nobody is told, but the lock itself has been applied.
  if (manager) manager->DispatchCallbacks(lock ? LockTlbEvent() : UnlockTlbEvent(), nullptr, this);
}

// ---------------------------------------------------------------- calls of the representations

void ZEMDnDCustomize::ButtonSelected(ZEMCommandHeader* header, ZEMCmdContainer* toolbar) {
  if (!_tabCont) return;
  ZEMDlgTabPage* page = _tabCont->GetSelectedPage();
  // What a click on a toolbar button selects depends on the page: its command on the commands
  // page, its toolbar on the toolbars page, nothing elsewhere.
  if (page && page == _commandPage) {
    SelectCommand(header);
  } else if (page && page == _toolbarPage && _barList && toolbar) {
    int line = -1;
    // Compared by object first, so that among equal titles the clicked toolbar is the one
    // selected.
    for (std::size_t k = 0; k < _barToolbars.size() && line < 0; ++k)
      if (_barToolbars[k].Get() == toolbar) line = static_cast<int>(k);
    if (line < 0) line = LineOf(_barList, toolbar->GetTitle());
    if (line >= 0) _barList->SetSelect(line, 1);
  }
}

void ZEMDnDCustomize::EnableAcceleratorEditor() {
  if (_resources) _resources->SetAcceleratorSensitivity(ZEMDlgEnable);
}

void ZEMDnDCustomize::UpdateAcceleratorEditor(ZEMCommandHeader* header, unsigned int state) {
  // The panel shows one header at a time; news about another one must not change its field.
  if (!header || !_resources || header != GetSelectedCommand()) return;
  // A request to disable is taken only while the header counts exactly one representation. With 2
  // counted it is dropped, and the field stays as it is.
  if (state == ZEMDlgDisable && header->NbRep() != 1) return;
  _resources->SetAcceleratorSensitivity(state);
}

const char* ZEMDnDCustomize::LockTlbEvent() {
  // The event is declared at the first call, and the same pointer is given each time after.
  static const char* const name = EventName("ZEMDnDCustomizeLockTlbEventEvt");
  return name;
}

const char* ZEMDnDCustomize::UnlockTlbEvent() {
  static const char* const name = EventName("ZEMDnDCustomizeUnlockTlbEventEvt");
  return name;
}

// ---------------------------------------------------------------- commands page

namespace {
// An accelerator that is one: not empty and not the stored mark of none.
bool HasRealAccelerator(ZEMCommandHeader* header) {
  if (!header) return false;
  const ZEMUnicodeString& accelerator = header->GetAccelerator();
  return !accelerator.IsEmpty() && accelerator != ZEMUStr("ZEMAfrNull");
}

// "I_" replaced by prefix ("IP_", "IF_"), where it stands.
ZEMString DerivedIcon(const ZEMString& normal, const char* prefix) {
  std::string name = normal.str();
  // Changes the first "I_" found: "I_Catalog" with "IF_" gives "IF_Catalog". A name without it
  // comes back unchanged, so all states then share one icon.
  if (const std::size_t at = name.find("I_"); at != std::string::npos) name.replace(at, 2, prefix);
  return ZEMString(name);
}

// The headers of the current list by position (from 1), read in one walk:
// a header reached by its position alone costs a walk each.
class HeadersByPosition {
public:
  HeadersByPosition() {
    if (ZEMCommandHeaderList* list = ZEMCommandHeaderList::GetCurrentList()) _headers = list->GetHeaders();
  }
  ZEMCommandHeader* operator()(int position) const {
    // Position 1 is index 0. A position of 0 or past the end gives null, which callers take as a
    // missing header.
    return position >= 1 && position <= static_cast<int>(_headers.size()) ? _headers[static_cast<std::size_t>(position - 1)]
                                                                           : nullptr;
  }

private:
  // A snapshot taken at construction. Headers added later are not in it, so an object of this
  // class should live no longer than one pass.
  std::vector<ZEMCommandHeader*> _headers;
};

// Bottom-up merge sort of order by less: stable, and every index it reads
// lies in order, whatever less answers.
void MergeSort(std::vector<int>& order, const std::function<bool(int, int)>& less) {
  std::vector<int> buffer(order.size());
  for (std::size_t width = 1; width < order.size(); width *= 2) {
    for (std::size_t low = 0; low < order.size(); low += 2 * width) {
      // Both bounds are cut to the size, so a last run without a partner is just copied. With
      // numbers 3, 1, 2, width 1 gives 1, 3 and 2, and width 2 merges these to 1, 2, 3.
      const std::size_t middle = std::min(low + width, order.size()), high = std::min(low + 2 * width, order.size());
      // The right run is taken only when its element is strictly less; on a tie the left one goes
      // first, and this is what makes the sort stable.
      std::size_t a = low, b = middle, out = low;
      while (a < middle && b < high) buffer[out++] = less(order[b], order[a]) ? order[b++] : order[a++];
      while (a < middle) buffer[out++] = order[a++];
      while (b < high) buffer[out++] = order[b++];
    }
    order.swap(buffer);
  }
}
}  // namespace

// Two positions compare as equal when either has no header, just as when the titles match;
// otherwise the answer is -1 or 1.
int ZEMDnDCustomize::CompareHeaderTitles(int p, int q) {
  ZEMCommandHeader* a = ZEMCommandHeader::GetHeaderFromList(p);
  ZEMCommandHeader* b = ZEMCommandHeader::GetHeaderFromList(q);
  if (!a || !b) return 0;
  const ZEMUnicodeString& ta = a->GetTitle();
  const ZEMUnicodeString& tb = b->GetTitle();
  if (ta == tb) return 0;
  return TitleBefore(ta, tb) ? -1 : 1;
}

void ZEMDnDCustomize::SortCommandsByTitle(ZEMListValZEMString& ids, int first, int last, ZEMListValT<int>& positions,
                                          const std::function<int(int, int)>& compare) {
  first = std::max(first, 1);
  // The range is cut to what both lists hold: first 0 and last 10 with 4 entries sorts entries 1
  // to 4. Fewer than two entries need no work.
  last = std::min({last, ids.Size(), positions.Size()});
  if (last - first < 1) return;
  std::vector<int> order;
  // Indices are sorted instead of the entries, so that one order can be applied to both lists and
  // each identifier keeps its position.
  for (int k = first; k <= last; ++k) order.push_back(k);
  MergeSort(order, [&](int a, int b) { return compare(positions[a], positions[b]) < 0; });
  // Copies are needed because the lists are overwritten in place: writing entry 1 would destroy a
  // value that a later entry still has to receive.
  std::vector<ZEMString> sortedIds;
  std::vector<int> sortedPositions;
  for (int k : order) {
    sortedIds.push_back(ids[k]);
    sortedPositions.push_back(positions[k]);
  }
  for (int k = first; k <= last; ++k) {
    ids[k] = sortedIds[static_cast<std::size_t>(k - first)];
    positions[k] = sortedPositions[static_cast<std::size_t>(k - first)];
  }
}

void ZEMDnDCustomize::SortCommandsByTitle(ZEMListValZEMString& ids, int first, int last, ZEMListValT<int>& positions) {
  // Each title once; a missing header sorts as an empty title.
  const HeadersByPosition at;
  std::unordered_map<int, std::u16string> titles;
  for (int k = std::max(first, 1); k <= std::min({last, ids.Size(), positions.Size()}); ++k)
    if (ZEMCommandHeader* header = at(positions[k]))
      titles.emplace(positions[k], header->GetTitle().u16());
  auto title = [&titles](int position) -> const std::u16string& {
    // Static because the lambda returns a reference, which must stay valid after the lambda ends.
    static const std::u16string none;
    auto it = titles.find(position);
    return it == titles.end() ? none : it->second;
  };
  SortCommandsByTitle(ids, first, last, positions, [&](int p, int q) {
    const std::u16string &a = title(p), &b = title(q);
    return a < b ? -1 : b < a ? 1 : 0;
  });
}

// Turns the gathered entries into the lines shown, in three steps: equal identifiers are merged,
// the rest is sorted by title, and headers that look alike are thinned out. At the end both
// parallel lists and the widget are rebuilt together, so that line n again belongs to entry n + 1.
void ZEMDnDCustomize::ListCommands() {
  // Equal identifiers: the first keeps its place; a later one's header
  // stands behind it only with a real accelerator.
  const HeadersByPosition at;
  std::vector<ZEMString> ids;
  std::vector<int> positions;
  std::unordered_map<std::string, std::size_t> firstOf;
  for (int k = 1; k <= _commandIds.Size() && k <= _headerPositions.Size(); ++k) {
    // The map keeps the index of an identifier's first entry in ids, which is also its index in
    // positions.
    const auto [slot, fresh] = firstOf.emplace(_commandIds[k].str(), ids.size());
    if (fresh) {
      ids.push_back(_commandIds[k]);
      positions.push_back(_headerPositions[k]);
      continue;
    }
    ZEMCommandHeader* later = at(_headerPositions[k]);
    // Just the position changes; the place in the order stays that of the first. If the first has
    // no header, its position is kept too and the entry is dropped further down.
    if (at(positions[slot->second]) && HasRealAccelerator(later)) positions[slot->second] = _headerPositions[k];
  }
  _commandIds = ZEMListValZEMString();
  _headerPositions = ZEMListValT<int>();
  for (std::size_t k = 0; k < ids.size(); ++k) {
    _commandIds.Append(ids[k]);
    _headerPositions.Append(positions[k]);
  }
  SortCommandsByTitle(_commandIds, 1, _commandIds.Size(), _headerPositions);

  // One line per command: headers that look alike (same keys) give one
  // line, unless shown somewhere or holding a real accelerator.
  struct Line {
    ZEMString id;
    int position;
    ZEMCommandHeader* header;
    ZEMUnicodeString title;
    // Lines are marked and not erased, since the groups made below refer to them by index.
    bool removed = false;
  };
  std::vector<Line> lines;
  // seen1 and seen2 hold the two keys of listed headers, and twiceListed the titles that have
  // already been let in a second time.
  std::unordered_set<std::u16string> seen1, seen2, twiceListed;
  std::vector<std::u16string> twice;
  for (int k = 1; k <= _commandIds.Size(); ++k) {
    ZEMCommandHeader* header = at(_headerPositions[k]);
    if (!header) continue;
    ZEMUnicodeString key1, key2;
    ZEMAcceleratorFrame::IdentityKeys(header, key1, key2);
    const ZEMUnicodeString title = header->GetTitle();
    const bool known2 = seen2.count(key2.u16()) != 0;
    bool listed = false;
    // Three ways lead to a line. A header with both keys new is listed. One whose second key is
    // known is listed if it is shown somewhere and its title has not been doubled yet. Failing
    // that, a real accelerator is enough. What meets none of these is left out.
    if (!seen1.count(key1.u16()) && !known2) {
      listed = true;
    } else if (known2 && header->NbRep() > 0 && !twiceListed.count(title.u16())) {
      listed = true;
      twiceListed.insert(title.u16());
      twice.push_back(title.u16());
    } else if (HasRealAccelerator(header)) {
      twiceListed.insert(title.u16());
      twice.push_back(title.u16());
      // Added without registering its keys, and its title is noted again each time: two such
      // headers put the title in twice two times, so up to two lines can be taken away later.
      lines.push_back({_commandIds[k], _headerPositions[k], header, title});
      continue;
    }
    if (!listed) continue;
    seen1.insert(key1.u16());
    seen2.insert(key2.u16());
    lines.push_back({_commandIds[k], _headerPositions[k], header, title});
  }

  // Each twice-listed title takes one of its lines away.
  std::unordered_map<std::u16string, std::vector<std::size_t>> reading;
  // Groups the line numbers by title, in the order of the lines.
  for (std::size_t i = 0; i < lines.size(); ++i) reading[lines[i].title.u16()].push_back(i);
  for (const std::u16string& title : twice) {
    const std::vector<std::size_t>& group = reading[title];
    // The size serves as the mark for none, as it is no valid index.
    std::size_t first = lines.size(), stop = lines.size();
    bool firstReal = false;
    std::size_t after = 0;
    for (std::size_t g = 0; g < group.size(); ++g) {
      const std::size_t i = group[g];
      if (lines[i].removed) continue;
      if (first == lines.size()) {
        first = i;
        firstReal = HasRealAccelerator(lines[i].header);
        // Looks for the line to judge. If the first line still standing has no real accelerator,
        // it is that line itself, and after remembers where the group goes on. If it has one, the
        // next line still standing is judged.
        if (!firstReal) {
          stop = i;
          after = g + 1;
          break;
        }
        continue;
      }
      stop = i;
      break;
    }
    // A first line with an accelerator and nothing behind it has no double, so nothing is taken
    // away.
    if (stop == lines.size()) continue;
    // The first line holds a real accelerator and stays; its double goes, even if that has an
    // accelerator too.
    if (firstReal) {
      lines[stop].removed = true;
      continue;
    }
    // A header shown nowhere and without a real accelerator is the one to give up.
    if (lines[stop].header->NbRep() == 0) {
      lines[stop].removed = true;
      continue;
    }
    for (std::size_t g = after; g < group.size(); ++g) {
      const std::size_t next = group[g];
      if (lines[next].removed) continue;
      lines[HasRealAccelerator(lines[next].header) ? stop : next].removed = true;
      break;
    }
  }

  _commandIds = ZEMListValZEMString();
  _headerPositions = ZEMListValT<int>();
  _comList->ClearLine();
  for (const Line& line : lines) {
    if (line.removed) continue;
    _commandIds.Append(line.id);
    _headerPositions.Append(line.position);
    _comList->SetLine(line.title);
  }
}

void ZEMDnDCustomize::UpdateIconFrame(ZEMCommand*, ZEMNotification*, void*) {
  if (!_thePB || !_theLab) return;
  Step("UpdateIconFrame");
  ZEMCommandHeader* header = GetSelectedCommand();
  // An empty category leaves no command selected; picture and text are hidden so that they do not
  // go on describing the last one.
  if (!header) {
    _thePB->SetVisibility(ZEMDlgHide);
    _theLab->SetVisibility(ZEMDlgHide);
    return;
  }
  ZEMKeepAlive hold(header);
  // The properties panel follows the selection even while it is hidden, so that it is up to date
  // when shown. The test covers the first build of the page, when there is no panel yet.
  if (_resources) _resources->SetHeader(header);
  if (header->GetTitle().IsEmpty()) return;
  const ZEMString& icon = header->GetIconName(0);
  _thePB->SetIconName(icon.IsEmpty() ? ZEMString("I_Empty") : icon);
  _thePB->SetVisibility(ZEMDlgShow);
  const ZEMUnicodeString help = header->GetHelp();
  const ZEMUnicodeString longHelp = header->GetDialogLongHelp();
  if (help.IsEmpty() && longHelp.IsEmpty()) {
    _theLab->SetVisibility(ZEMDlgHide);
    return;
  }
  _theLab->SetTitle(ZEMUnicodeString());
  // The long help is preferred unless it merely repeats the identifier, which tells the user
  // nothing; the short help is shown then.
  const bool useLong = !longHelp.IsEmpty() && longHelp != ZEMUnicodeString::FromUTF8(header->GetID().str());
  _theLab->SetTitle(useLong ? longHelp : help);
  _theLab->SetVisibility(ZEMDlgShow);
}

// Gives the selected command a new icon and derives two more from its name: "I_Catalog" sets
// "I_Catalog" at 0, "IF_Catalog" at 4 and "IP_Catalog" at 2. The frame is then redrawn from the
// header.
void ZEMDnDCustomize::IconSelected(const ZEMString& iconName) {
  if (ZEMCommandHeader* header = GetSelectedCommand()) {
    ZEMKeepAlive hold(header);
    header->SetIconName(iconName, 0);
    header->SetIconName(DerivedIcon(iconName, "IF_"), 4);
    header->SetIconName(DerivedIcon(iconName, "IP_"), 2);
  }
  UpdateIconFrame();
}

// Serves the properties button and a double-click on a command alike, so either one opens the
// panel and closes it again.
void ZEMDnDCustomize::HdrResCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCommandHeader* header = GetSelectedCommand();
  if (!header || !_properties || !_resources) return;
  if (_resources->GetVisibility() == ZEMDlgShow) {
    _propertiesWanted = 0;
    _resources->SetVisibility(ZEMDlgHide);
    _properties->SetTitle(_showPropertiesText);
    SetAttachment(_resources, 0);
  } else {
    // PlaceResourcesPanel shows the panel only when this is set, so it comes before the call. The
    // header is handed over first, so that the panel appears already filled.
    _propertiesWanted = 1;
    _resources->SetHeader(header);
    PlaceResourcesPanel();
  }
}

void ZEMDnDCustomize::DragTrashCB(ZEMCommand*, ZEMNotification*, void*) {
  Step("DragTrashCB");
  auto* application = dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
  if (!application) return;
  ZEMUnicodeString text;
  // Three conditions must hold: the drag began in this process, it carries text in the format for
  // command binding, and that text starts with the header prefix written by ListDragCB. Other
  // drags get no drop effect.
  const bool ours = ZEMInteractiveApplication::IsDragFromThisProcess() &&
                    SUCCEEDED(ZEMInteractiveApplication::GetDragText(ZEMString(ZEMCmdRep::CommandBindNativeFormat()), text)) &&
                    text.ToUTF8().rfind(ZEMCmdStarter::HeaderPrefix, 0) == 0;
  application->SetDropEffect(ours ? ZEMDlgDropMove : ZEMDlgDropNone);
}

void ZEMDnDCustomize::MappingCB(ZEMCommand*, ZEMNotification*, void*) {
  Step("MappingCB");
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("ShowButtonMapping"), 0);
  // The command is started only from state 0; in any other state the press does nothing.
  if (!header || header->GetCmdState() != 0) return;
  ZEMKeepAlive hold(header);
  header->StartCommand();
}

void ZEMDnDCustomize::UserCommandCB(ZEMCommand*, ZEMNotification*, void*) {
  new ZEMHeaderMaker();
  if (!_catList) return;
  // Selecting the line with notification refills the command list with the user's commands.
  // Without a "User" line the selected category stays.
  if (const int line = LineOf(_catList, ZEMUStr("User")); line >= 0) _catList->SetSelect(line, 1);
}
