/*
 * Builds and runs a panel that binds the buttons of input devices to application commands or to
 * functions of the device driver. A button is addressed as a position: driver index plus running
 * number, which the page size splits into page and row. Construction reads the drivers, then
 * creates the widgets, then loads the stored mappings, and that order matters because each step
 * uses the one before. Selecting a driver fills the configuration combo, which selects a
 * configuration, which redraws the rows. Edits go to the configuration object first, then to the
 * live driver where it applies, and last to the row on screen.
 */
#include "ZEMVRButtonFrame.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "DriverFunctionsListDlg.h"
#include "ZEMAfrAccessChangedNotification.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCmdRep.h"
#include "ZEMCmdStarter.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandsList.h"
#include "ZEMDlgCombo.h"
#include "ZEMDlgConstants.h"
#include "ZEMDlgContextualMenu.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgEndDropNotification.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgPushItem.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSeparator.h"
#include "ZEMDnDCustomize.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMSpaceCalibration.h"
#include "ZEMSpaceSyncNotification.h"
#include "ZEMVRButtonConfiguration.h"
#include "ZEMVRButtonIdleDispatcher.h"
#include "ZEMVRManager.h"
#include "ZEMVRNotification.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMVRButtonFrame, Component, ZEMDlgFrame, "ApplicationFrame");

namespace {
// The one driver that gets special treatment: its name is replaced by a model name, its positions
// skip buttons without a caption, and its assignments are mirrored in the calibration object. The
// other drivers are handled by number alone.
constexpr const char* kMouse = "SpaceDaemon";
constexpr const char* kCatalog = "ZEMVRButtonFrame";
// Positions the driver's configuration is pushed for at a configuration change.
constexpr int kConfigPositions = 29;
// The SpacePilot's configuration button.
constexpr int kSpacePilot = 29;
constexpr int kSpacePilotConfigButton = 21;

// Callback data carries the row number itself inside the pointer value. Nothing is allocated, so
// the pointer must not be dereferenced or freed; RowOf turns it back into the number.
void* RowData(int row) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(row)); }
int RowOf(void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }

// Accepts names such as BUTTON3_EVENT and turns away the device's other events. Build counts the
// accepted ones, and the count is then used as if the buttons were numbered from 1 without gaps.
bool IsButtonEvent(const std::string& name) {
  return name.size() >= 6 && name.compare(0, 6, "BUTTON") == 0 && name.find("_EVENT") != std::string::npos;
}

// Takes the button number counted from 1, while the indices elsewhere count from 0, hence the c +
// 1 in the callers. The result has to match the driver's event names exactly, since events and
// mappings are looked up by it.
ZEMString ButtonEvent(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "BUTTON%d_EVENT", number);
  return ZEMString(name);
}

// One button of a model: nothing, the generic caption, the button text
// followed by a suffix, a word alone, the quick tap text.
struct Caption {
  // A button without caption is expressed by having no entry in the layout at all; the helpers
  // below store the other four kinds. The text is read for Button and Word only.
  enum Kind { None, Generic, Button, Word, Quick } kind;
  const char* text;
};

using Layout = std::map<int, Caption>;

// Both ends are included. The number is not stored as text, because GetModelCaption formats it
// from the map key.
void Generic(Layout& layout, int first, int last) {
  for (int n = first; n <= last; ++n) layout[n] = {Caption::Generic, ""};
}
// Gives consecutive buttons their words, starting at the number passed in. An entry already there
// is overwritten, so the order of calls in MakeLayout decides when ranges overlap.
void Words(Layout& layout, int first, std::initializer_list<const char*> words) {
  for (const char* word : words) layout[first++] = {Caption::Word, word};
}
void Suffixes(Layout& layout, int first, std::initializer_list<const char*> suffixes) {
  for (const char* suffix : suffixes) layout[first++] = {Caption::Button, suffix};
}
// Menu, Fit, the six views, the rolls, the two isometric views, 1 to 10.
void StandardLayout(Layout& layout) {
  Words(layout, 1, {"Menu", "Fit"});
  Suffixes(layout, 3, {"  T", "  L", "  R", "  F", "  B", " BK"});
  Words(layout, 9, {"Roll +", "Roll -", "ISO 1", "ISO 2"});
  Suffixes(layout, 13, {"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8", "  9", " 10"});
}

// Keys are button numbers counted from 1. A number left out gets an empty caption, and Build then
// leaves that button out of the panel, so a gap here is meaningful and not just cosmetic.
Layout MakeLayout(int deviceID) {
  Layout l;
  switch (deviceID) {
    case 50729:
      // The standard part covers buttons 1 to 22 and the words after it 23 to 29. With all 29
      // reported by the driver the panel has 15 rows a page and (29 + 14) / 15 = 2 pages.
      StandardLayout(l);
      Words(l, 23, {"Esc", "Alt", "Shift", "Ctrl", "Rotation", "Pan Zoom", "Dominant"});
      break;
    case 50731:
      // This model has holes in its numbering: 4, 7, 8, 10 to 12 and 17 to 22 stay without
      // caption. Fifteen buttons remain, which fill exactly one page of 15 rows.
      Words(l, 1, {"Menu", "Fit"});
      Suffixes(l, 3, {"  T"});
      Suffixes(l, 5, {"  R", "  F"});
      Words(l, 9, {"Roll +"});
      Suffixes(l, 13, {"  1", "  2", "  3", "  4"});
      Words(l, 23, {"Esc", "Alt", "Shift", "Ctrl", "Rotation"});
      break;
    case 4:
      Generic(l, 1, 2);
      Suffixes(l, 3, {"  T", "  L", "  R", "  F"});
      Words(l, 7, {"Esc", "Alt", "Shift", "Ctrl", "Fit", "Panel"});
      Suffixes(l, 13, {"  +", "  -", "  2D"});
      break;
    case 5:
    case 6: Words(l, 1, {"L", "R"}); break;
    case 7:
    case 8:
      Generic(l, 1, 7);
      Words(l, 8, {"Rezero", "Pick"});
      break;
    case 9:
      Generic(l, 1, 9);
      Words(l, 10, {"Rezero"});
      break;
    case 10:
    case 11:
    case 12: Words(l, 9, {"Right", "Left"}); break;
    case 13:
    case 21:
    case 27:
      Generic(l, 1, 9);
      Suffixes(l, 10, {"  A", "  B", "  C"});
      break;
    case 14:
      Generic(l, 1, 10);
      // Button 11 is skipped: 1 to 10 are numbered and 12 is the quick tap, so the quick tap lands
      // on position 10, directly after the tenth button.
      l[12] = {Caption::Quick, ""};
      break;
    case 15:
    case 16:
      Generic(l, 1, 8);
      Suffixes(l, 9, {"  *", "  +", "  -"});
      l[12] = {Caption::Quick, ""};
      break;
    case 18:
    case 20:
      Generic(l, 1, 4);
      l[12] = {Caption::Quick, ""};
      break;
    case 23:
    case 24: Generic(l, 1, 12); break;
    case 25:
    case 26:
      Generic(l, 1, 9);
      l[12] = {Caption::Quick, ""};
      break;
    case kSpacePilot:
      Generic(l, 1, 6);
      Suffixes(l, 7, {"  T", "  L", "  R", "  F"});
      Words(l, 11, {"Esc", "Alt", "Shift", "Ctrl", "Fit"});
      break;
    // An unknown device number still gets a usable panel, with the standard captions here and the
    // general name from GetModelName.
    default: StandardLayout(l); break;
  }
  return l;
}

// Builds a layout at the first request for a device number and keeps it for the rest of the
// process, so the returned reference stays valid. The cache matters because captions are looked up
// again for every row that is redrawn.
const Layout& LayoutOf(int deviceID) {
  static std::map<int, std::unique_ptr<Layout>> layouts;
  std::unique_ptr<Layout>& layout = layouts[deviceID];
  if (!layout) layout = std::make_unique<Layout>(MakeLayout(deviceID));
  return *layout;
}

// Gives null when the main application is not an interactive one; Build then stops before it
// creates any widget.
ZEMInteractiveApplication* MainInteractiveApplication() {
  return dynamic_cast<ZEMInteractiveApplication*>(ZEMApplication::MainApplication());
}
}  // namespace

// A satellite dialog of the frame with OK and Cancel; OK, Cancel and closing
// call back the frame.
ZEMDlgDialog* ZEMVRButtonFrame::OpenSatellite(const char* name, const char16_t* title, ZEMCommandMethod ok,
                                              ZEMCommandMethod close) {
  auto* dialog = new ZEMDlgDialog(this, ZEMString(name), ZEMDlgWithOKCancelButtons);
  // The catalog key is the dialog name with "Title" added, so RenameDialog reads
  // RenameDialogTitle. Renaming a dialog therefore also changes the key it needs in the catalog.
  dialog->SetTitle(Text((std::string(name) + "Title").c_str(), title));
  AddAnalyseNotificationCB(dialog, dialog->GetDiaOKNotification()->IsA(), ok);
  // Cancel and the window's close button share one callback. Without the second one the frame
  // would go on holding a dialog the user has closed, and RenameCB and RestoreCB would refuse to
  // open another.
  for (ZEMNotification* end : {dialog->GetDiaCANCELNotification(), dialog->GetWindCloseNotification()})
    AddAnalyseNotificationCB(dialog, end->IsA(), close);
  return dialog;
}

// The satellite goes at the end of the turn, its callbacks at once.
void ZEMVRButtonFrame::Dismiss(ZEMDialog* dialog) {
  if (!dialog) return;
  // Callbacks go first so that a late notification of the hidden dialog can't reach the frame
  // again. Destruction is delayed because this usually runs inside a callback of that same dialog,
  // which must outlive the call.
  RemoveAnalyseNotificationCB(dialog);
  dialog->SetVisibility(ZEMDlgHide);
  dialog->RequestDelayedDestruction();
}

// ---------------------------------------------------------------- names and captions

ZEMUnicodeString ZEMVRButtonFrame::GetModelName(int deviceID) {
  // This general name remains for device numbers without a case below, including a number that
  // could not be determined.
  const char* name = "3Dconnexion SpaceMouse";
  switch (deviceID) {
    case 4: name = "SpaceExplorer"; break;
    case 5: name = "SpaceNavigator for Notebooks"; break;
    case 6:
    case 23:
    case 24: name = "SpaceNavigator"; break;
    case 7: name = "SpaceBall 2003A"; break;
    case 8: name = "SpaceBall 2003B"; break;
    case 9: name = "SpaceBall 2003C"; break;
    case 10: name = "SpaceBall 3003A"; break;
    case 11: name = "SpaceBall 3003B"; break;
    case 12: name = "SpaceBall 3003C"; break;
    case 13: name = "SpaceBall 4000 FLX"; break;
    case 14: name = "SpaceMouse Classic"; break;
    case 15: name = "SpaceMouse Plus"; break;
    case 16: name = "SpaceMouse Plus XT"; break;
    case 18:
    case 20: name = "CadMan"; break;
    case 21:
    case 27: name = "SpaceBall 5000"; break;
    case 25:
    case 26: name = "SpaceTraveler"; break;
    case 29: name = "SpacePilot"; break;
    case 50729: name = "SpacePilot PRO"; break;
    case 50731: name = "SpaceMouse Pro"; break;
    default: break;
  }
  return ZEMUnicodeString::FromUTF8(name);
}

// Looks the button number, counted from 1, up in the model's layout. An empty result means the
// model has no such button, and callers rely on that to hide rows and drop positions. Both texts
// are passed in, which keeps the function free of catalog access and of the frame's state.
ZEMUnicodeString ZEMVRButtonFrame::GetModelCaption(int deviceID, int number, const ZEMUnicodeString& buttonText,
                                                   const ZEMUnicodeString& quickTapText) {
  const Layout& layout = LayoutOf(deviceID);
  auto it = layout.find(number);
  if (it == layout.end()) return ZEMUnicodeString();
  switch (it->second.kind) {
    case Caption::Generic: {
      char digits[16];
      // The number is padded to three characters, so button 7 becomes "Button  7" and button 10
      // "Button 10". The suffixes in the layouts are padded to the same width, which keeps both
      // kinds aligned.
      std::snprintf(digits, sizeof digits, "%3d", number);
      return ZEMUnicodeString::FromUTF8(buttonText.ToUTF8() + digits);
    }
    case Caption::Button: return ZEMUnicodeString::FromUTF8(buttonText.ToUTF8() + it->second.text);
    case Caption::Word: return ZEMUnicodeString::FromUTF8(it->second.text);
    case Caption::Quick: return quickTapText;
    case Caption::None: break;
  }
  return ZEMUnicodeString();
}

// Reads the frame's catalog and passes the text in the code as the default for a missing key.
ZEMUnicodeString ZEMVRButtonFrame::Text(const char* key, const char16_t* fallback) const {
  return ZEMGetCatalogMessage(kCatalog, key, ZEMUnicodeString(fallback));
}

// The result is for display only. Mappings and events are keyed by the driver's raw name, so this
// text must not be used to look anything up.
ZEMUnicodeString ZEMVRButtonFrame::GetDriverDisplayName(const ZEMString& name) const {
  if (!(name == kMouse)) return ZEMUnicodeString::FromUTF8(name.str());
  return GetModelName(_deviceID);
}

// Translates a position in the panel to a button index counted from 0, or -1 if there is none.
// With captions on buttons 1, 2, 3, 5 and 6, _captioned holds 0, 1, 2, 4, 5, so position 3 gives
// index 4, which is BUTTON5_EVENT. For other drivers the position is returned unchanged, with no
// upper limit, so callers must check it against the button count themselves.
int ZEMVRButtonFrame::ButtonIndex(int driver, int position) const {
  if (position < 0) return -1;
  if (driver == _mouseDriver && !_captioned.empty())
    return position < static_cast<int>(_captioned.size()) ? _captioned[static_cast<std::size_t>(position)] : -1;
  return position;
}

// An empty name stands for a position with no button behind it. Callers use it to skip such
// positions.
ZEMString ZEMVRButtonFrame::EventName(int driver, int position) const {
  const int c = ButtonIndex(driver, position);
  return c < 0 ? ZEMString("") : ButtonEvent(c + 1);
}

ZEMString ZEMVRButtonFrame::GetButtonEventName(int position) const { return EventName(_selectedDriver, position); }

ZEMUnicodeString ZEMVRButtonFrame::GetButtonCaption(int driver, int position) const {
  const int c = ButtonIndex(driver, position);
  if (c < 0) return ZEMUnicodeString();
  const ZEMUnicodeString button = Text("ButtonText", u"Button");
  // Other drivers have no model layout, so their buttons are simply numbered. The caption is never
  // empty for them, even past the last button, which is why RefreshRow also compares the position
  // with the count.
  if (driver != _mouseDriver) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%3d", c + 1);
    return ZEMUnicodeString::FromUTF8(button.ToUTF8() + digits);
  }
  return GetModelCaption(_deviceID, c + 1, button, Text("QuickTapText", u"QuickTap"));
}

// Gives the driver's own button number, counted from 1, with 0 for no button. It always goes
// through the mouse driver's positions, whichever driver is selected, so its result is meaningful
// for a row only while LiveUpdate holds.
int ZEMVRButtonFrame::DriverButton(int position) const {
  const int c = ButtonIndex(_mouseDriver, position);
  return c < 0 ? 0 : c + 1;
}

// Counts the positions the panel offers, which for the mouse driver may be fewer than its buttons.
// With 27 buttons reported and 15 captioned it gives 15, while GetButtonCount still gives 27.
int ZEMVRButtonFrame::PositionCount(int driver) const {
  if (driver < 0 || driver >= static_cast<int>(_buttonCounts.size())) return 0;
  if (driver == _mouseDriver && !_captioned.empty()) return static_cast<int>(_captioned.size());
  return _buttonCounts[static_cast<std::size_t>(driver)];
}

int ZEMVRButtonFrame::GetButtonCount() const {
  if (_selectedDriver < 0 || _selectedDriver >= static_cast<int>(_buttonCounts.size())) return 0;
  return _buttonCounts[static_cast<std::size_t>(_selectedDriver)];
}

ZEMString ZEMVRButtonFrame::GetSelectedDriverName() const {
  if (_selectedDriver < 0 || _selectedDriver >= _driverNames.Size()) return ZEMString("");
  // The name list counts from 1 and the driver index from 0, hence the added one; _buttonCounts is
  // an ordinary vector and is read without it.
  return _driverNames[_selectedDriver + 1];
}

// True while the rows on screen belong to the mouse driver and the calibration object is there to
// be told about changes. Code that writes to the driver on behalf of a shown row checks this
// first, or it would change the mouse while another device is being edited.
bool ZEMVRButtonFrame::LiveUpdate() const { return _calibration && _mouseDriver >= 0 && _selectedDriver == _mouseDriver; }

// Goes through GetFunctionData because the configuration stores function identifiers and not the
// raw assignment of the button. Returns 0 for no function, no calibration object or a button
// number below 1, so the result can be compared directly with a stored function.
int ZEMVRButtonFrame::DriverFunctionOf(int button) const {
  if (!_calibration || button < 1) return 0;
  int id = 0;
  ZEMUnicodeString title;
  _calibration->GetFunctionData(_calibration->GetButtonAssignment(button), id, title);
  return id;
}

// Called after a command has been bound or a mapping removed: a function left in the driver would
// still be tied to the button. The driver is called only if something is assigned.
void ZEMVRButtonFrame::ClearDriverAssignment(int position) {
  const int button = DriverButton(position);
  if (LiveUpdate() && button && _calibration->GetButtonAssignment(button) != 0)
    _calibration->SetDriverButtonAssignment(button, 0);
}

// ---------------------------------------------------------------- construction

ZEMVRButtonFrame::ZEMVRButtonFrame(ZEMDialog* father, const ZEMString& name, ZEMDlgStyle style)
    : ZEMDlgFrame(father, name, style) {
  // Hidden while the children are created; Build shows the frame as its last step. If Build leaves
  // early for want of an interactive application, the frame stays hidden.
  SetVisibility(ZEMDlgHide);
  Build();
}

// Puts the frame's own catalog in front of those of the base class by shifting the levels: level 0
// is this catalog, level 1 asks the base for its level 0, and so on. A negative level is passed on
// unchanged.
ZEMString ZEMVRButtonFrame::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString(kCatalog);
  return ZEMDlgFrame::GetResourceFilename(level > 0 ? level - 1 : level);
}

// The order is fixed by what depends on what. The driver loop sets the device number, the
// captioned buttons and the rows per page; BuildRows needs the last of these; the stored mappings
// must be loaded before SelectDriver, since that draws the rows from them.
void ZEMVRButtonFrame::Build() {
  ZEMInteractiveApplication* application = MainInteractiveApplication();
  _application = application;
  if (!application) return;
  if (application->GetDragAvailability() == 0) application->SetDragAvailability(1);

  auto* driverFrame = new ZEMDlgFrame(this, ZEMString("DriverFrame"));
  driverFrame->SetGridConstraints(0, 0);
  _driverCombo = new ZEMDlgCombo(driverFrame, ZEMString("DriverCombo"));
  _driverCombo->SetVisibleTextWidth(14);

  ZEMVRManager manager;
  ZEMListValZEMVRDeviceEvent buttonEvents;
  for (int id : manager.GetDeviceDriverList()) {
    const ZEMString driverName = manager.GetDeviceDriverName(id);
    // The size before the name is appended is the index this driver will have, counted from 0.
    // Names, button counts and combo lines are added once per driver in the same pass, so one
    // index serves all three.
    const int position = _driverNames.Size();
    if (driverName == kMouse) {
      _mouseDriver = position;
      // The calibration object is fetched once, even if the driver were listed again, so the
      // callbacks are not added twice. The device number has to be known before the display name
      // and the captions further down are computed, as both depend on it. The destructor releases
      // the object.
      if (!_calibration && (_calibration = ZEMSpaceCalibration::GetInstance())) {
        _deviceID = _calibration->GetSpaceDeviceID(nullptr);
        _syncButtonCallback = AddCallback(_calibration, ZEMSpaceCalibration::SYNC_BUTTON_EVENT(),
                                          ZEMSubscriberMethodCast(&ZEMVRButtonFrame::SyncButtonCB));
        _syncListCallback = AddCallback(_calibration, ZEMSpaceCalibration::SYNC_FUNCTION_LIST_EVENT(),
                                        ZEMSubscriberMethodCast(&ZEMVRButtonFrame::SyncFunctionListCB));
      }
    }
    int count = 0;
    for (const ZEMVRDeviceEvent& event : manager.GetEventList(id))
      if (IsButtonEvent(event.GetEventName().str())) {
        ++count;
        // Events of all drivers are gathered in one list and subscribed to once after the loop;
        // DeviceEventCB finds out from the event which driver sent it.
        buttonEvents.Append(event);
      }
    _driverNames.Append(driverName);
    _buttonCounts.push_back(count);
    _driverCombo->SetLine(GetDriverDisplayName(driverName));
    if (driverName == kMouse) {
      _captioned.clear();
      const ZEMUnicodeString button = Text("ButtonText", u"Button");
      const ZEMUnicodeString quickTap = Text("QuickTapText", u"QuickTap");
      // Keeps the indices of the buttons that have a caption, in rising order. If none has one the
      // list stays empty, and ButtonIndex and PositionCount then fall back to the plain numbering.
      for (int c = 0; c < count; ++c)
        if (!GetModelCaption(_deviceID, c + 1, button, quickTap).IsEmpty()) _captioned.push_back(c);
      _mousePresent = 1;
      // Decided here because the rows are created once, from this number. A model with 15 or more
      // captioned buttons gets 15 rows, the others 12, so 22 buttons need two pages.
      _rowsPerPage = _captioned.size() >= 15 ? 15 : 12;
    }
  }
  if (!buttonEvents.IsEmpty()) {
    _onIdle = new ZEMVRButtonIdleDispatcher();
    _deviceCallback = _onIdle->AddDeviceCallback(this, buttonEvents,
                                                 ZEMSubscriberMethodCast(&ZEMVRButtonFrame::DeviceEventCB));
  }
  // The placeholder line has no driver behind it. Selecting it below gives a position count of 0,
  // which hides the configuration part.
  if (_driverNames.IsEmpty()) _driverCombo->SetLine(Text("NoDriversFoundText", u"[No devices found]"));

  _configFrame = new ZEMDlgFrame(this, ZEMString("ConfigFrame"));
  _configFrame->SetGridConstraints(1, 0);
  _configCombo = new ZEMDlgCombo(_configFrame, ZEMString("ConfigCombo"));
  _configCombo->SetVisibleTextHeight(5);
  _configCombo->SetVisibleTextWidth(14);
  _configCombo->SetGridConstraints(0, 0);
  auto* newButton = new ZEMDlgPushButton(_configFrame, ZEMString("NewConfigButton"));
  newButton->SetTitle(Text("NewConfigButtonTitle", u"New"));
  newButton->SetGridConstraints(0, 1);
  _deleteButton = new ZEMDlgPushButton(_configFrame, ZEMString("DeleteConfigButton"));
  _deleteButton->SetTitle(Text("DeleteConfigButtonTitle", u"Delete"));
  _deleteButton->SetGridConstraints(0, 2);
  auto* configMenu = new ZEMDlgContextualMenu(_configCombo, ZEMString("ConfigMenu"));
  auto* renameItem = new ZEMDlgPushItem(configMenu, ZEMString("RenameItem"));
  renameItem->SetTitle(Text("RenameItemTitle", u"Rename..."));
  (new ZEMDlgSeparator(_configFrame, ZEMString("Separator0")))->SetGridConstraints(1, 0, 4);
  auto* rows = new ZEMDlgFrame(_configFrame, ZEMString("ButtonFrame"));
  rows->SetGridConstraints(2, 0, 4);
  BuildRows(rows);
  auto* navigate = new ZEMDlgFrame(_configFrame, ZEMString("NavigateFrame"));
  navigate->SetGridConstraints(3, 0, 4);
  _pageBack = new ZEMDlgPushButton(navigate, ZEMString("PageBackButton"));
  _pageBack->SetTitle(ZEMUnicodeString(u"<--"));
  _pageBack->SetIconName(ZEMString("I_VCRSkipBackward"));
  _pageBack->SetGridConstraints(0, 0);
  _pageNext = new ZEMDlgPushButton(navigate, ZEMString("PageNextButton"));
  _pageNext->SetTitle(ZEMUnicodeString(u"-->"));
  _pageNext->SetIconName(ZEMString("I_VCRSkipForward"));
  _pageNext->SetGridConstraints(0, 1);
  _pageLabel = new ZEMDlgLabel(navigate, ZEMString("PageLabel"));
  _pageLabel->SetGridConstraints(0, 2);
  (new ZEMDlgSeparator(_configFrame, ZEMString("Separator1")))->SetGridConstraints(4, 0, 4);
  auto* container = new ZEMDlgFrame(_configFrame, ZEMString("Container1"));
  container->SetRectDimensions(1, 1, 30, 200);
  container->SetGridConstraints(5, 0, 4);
  _helpLabel = new ZEMDlgLabel(container, ZEMString("HelpLabel"));
  _helpLabel->SetTitle(ZEMUnicodeString(u" "));

  auto* helpFrame = new ZEMDlgFrame(this, ZEMString("HelpFrame"));
  helpFrame->SetGridConstraints(2, 0);
  auto* restore = new ZEMDlgPushButton(helpFrame, ZEMString("RestoreButton"));
  restore->SetTitle(Text("RestoreButtonTitle", u"Restore..."));
  auto* customize = new ZEMDlgPushButton(helpFrame, ZEMString("CustomizeButton"));
  customize->SetTitle(Text("CustomizeButtonTitle", u"Customize..."));
  // The parts take over the frame's help.
  for (ZEMDialog* part : {static_cast<ZEMDialog*>(driverFrame), _configFrame, static_cast<ZEMDialog*>(helpFrame)})
    part->SetHelp(GetHelp());

  // Saves repeating the subscription call for each widget. The subscriptions are made after all
  // the widgets exist, so no callback can meet a half-built panel.
  auto on = [this](ZEMCommand* widget, ZEMNotification* notification, ZEMCommandMethod method, void* data = nullptr) {
    AddAnalyseNotificationCB(widget, notification->IsA(), method, data);
  };
  on(_driverCombo, _driverCombo->GetComboSelectNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::SelectDriverCB));
  on(_configCombo, _configCombo->GetComboSelectNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::SelectConfigCB));
  on(newButton, newButton->GetPushBActivateNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::NewConfigCB));
  on(_deleteButton, _deleteButton->GetPushBActivateNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::DeleteConfigCB));
  on(renameItem, renameItem->GetMenuIActivateNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::RenameCB));
  on(restore, restore->GetPushBActivateNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::RestoreCB));
  on(customize, customize->GetPushBActivateNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::CustomizeCB));
  on(_pageBack, _pageBack->GetPushBActivateNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::PageBackCB));
  on(_pageNext, _pageNext->GetPushBActivateNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::PageNextCB));
  if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame())
    _accessCallback = AddCallback(frame->GetDispatcher(), ZEMAfrAccessChangedNotification::ClassName(),
                                  ZEMSubscriberMethodCast(&ZEMVRButtonFrame::AccessChangedCB));

  // Owned by the frame and deleted in its destructor. It is read with the device number found in
  // the driver loop.
  _configuration = new ZEMVRButtonConfiguration();
  _configuration->ReadSettings(_deviceID);
  if (_calibration && _mouseDriver >= 0) {
    // What the driver assigns itself shows as its function; the button's
    // command stays bound beside it, so that OK loses nothing.
    const ZEMString mouse(kMouse);
    for (int p = 0; p < PositionCount(_mouseDriver); ++p) {
      const int id = DriverFunctionOf(DriverButton(p));
      // A driver button without a function leaves the stored mapping untouched, including a
      // function stored earlier.
      if (id == 0) continue;
      const ZEMString event = EventName(_mouseDriver, p);
      ZEMUnicodeString title;
      int function = 0;
      // The command has to be read first because SetMapping writes command and function together;
      // passing an empty one would unbind it.
      const ZEMString header = _configuration->GetMapping(mouse, event, title, function);
      _configuration->SetMapping(mouse, event, header, id);
    }
  }
  // The mouse driver is preferred if present, otherwise the first in the list. SelectDriver is
  // called directly, so the first drawing does not depend on the combo raising its callback.
  const int line = _mouseDriver >= 0 ? _mouseDriver : 0;
  _driverCombo->SetSelect(line, 0);
  SelectDriver(line);
  SetVisibility(ZEMDlgShow);
}

// Creates the rows once; changing page or driver only gives them new content. Callbacks therefore
// carry the row number and not the button, and the button is worked out from the current page when
// the callback runs.
void ZEMVRButtonFrame::BuildRows(ZEMDialog* rows) {
  const auto menuItem = [this](ZEMDlgContextualMenu* menu, const char* name, const char* titleKey,
                               const char16_t* fallback, ZEMCommandMethod method, int row) {
    auto* item = new ZEMDlgPushItem(menu, ZEMString(name));
    item->SetTitle(Text(titleKey, fallback));
    AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(), method, RowData(row));
  };
  for (int r = 0; r < _rowsPerPage; ++r) {
    char name[48];
    std::snprintf(name, sizeof name, "CommandLabelFrame%d", r);
    auto* line = new ZEMDlgFrame(rows, ZEMString(name));
    line->SetGridConstraints(r, 0);
    std::snprintf(name, sizeof name, "CheckLabel%d", r);
    auto* check = new ZEMDlgLabel(line, ZEMString(name));
    check->SetIconName(ZEMString("I_Empty"));
    check->SetGridConstraints(0, 0);
    std::snprintf(name, sizeof name, "ButtonLabel%d", r);
    auto* button = new ZEMDlgLabel(line, ZEMString(name));
    button->SetGridConstraints(0, 1);
    std::snprintf(name, sizeof name, "IconLabel%d", r);
    auto* icon = new ZEMDlgLabel(line, ZEMString(name));
    icon->SetIconName(ZEMString("I_Empty"));
    icon->SetGridConstraints(0, 2);
    std::snprintf(name, sizeof name, "CommandPushButton%d", r);
    auto* command = new ZEMDlgRadioButton(line, ZEMString(name));
    command->SetTitle(ZEMUnicodeString(u" "));
    command->SetState(ZEMDlgChecked, 0);
    command->SetGridConstraints(0, 3);
    auto* menu = new ZEMDlgContextualMenu(command, ZEMString("ContextualMenu"));
    menuItem(menu, "DeleteMenuItem", "DeleteMenuItemTitle", u"Delete",
             ZEMCommandMethodCast(&ZEMVRButtonFrame::DeleteMappingCB), r);
    menuItem(menu, "DefaultMenuItem", "DefaultMenuItemTitle", u"Default",
             ZEMCommandMethodCast(&ZEMVRButtonFrame::DefaultMappingCB), r);
    menuItem(menu, "GetCmdMenuItem", "GetCmdMenuItemTitle", u"Get Command...",
             ZEMCommandMethodCast(&ZEMVRButtonFrame::GetCommandCB), r);
    menuItem(menu, "DriverFctMenuItem", "DriverFctMenuItemTitle", u"Driver...",
             ZEMCommandMethodCast(&ZEMVRButtonFrame::DriverFunctionsCB), r);
    // The menu's entries are brought up to date when its visibility changes, because whether
    // driver functions can be chosen depends on the driver selected at that moment.
    AddAnalyseNotificationCB(menu, menu->GetVisibilityNotification()->IsA(),
                             ZEMCommandMethodCast(&ZEMVRButtonFrame::MenuVisibilityCB), RowData(r));
    // Entering and moving over a row need the same test, and so do cancelling and finishing a
    // drag, so each pair shares one method. EndDragCB tells its two cases apart by the type of the
    // notification.
    const std::pair<ZEMNotification*, ZEMCommandMethod> drags[] = {
        {command->GetDragButtonNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::DragButtonCB)},
        {command->GetDragEnterNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::DragOverCB)},
        {command->GetDragOverNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::DragOverCB)},
        {command->GetDragLeaveNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::DragLeaveCB)},
        {command->GetDropNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::DropCB)},
        {command->GetCancelDragNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::EndDragCB)},
        {command->GetEndDropNotification(), ZEMCommandMethodCast(&ZEMVRButtonFrame::EndDragCB)},
    };
    for (const auto& [notification, method] : drags)
      AddAnalyseNotificationCB(command, notification->IsA(), method, RowData(r));
    // The five lists grow together, so the same row number finds the matching widgets in each of
    // them. A widget list added later must be filled here too.
    _checkLabels.push_back(check);
    _buttonLabels.push_back(button);
    _iconLabels.push_back(icon);
    _commandButtons.push_back(command);
    _rowMenus.push_back(menu);
  }
}

// Subscriptions are removed before their sources are released, so no callback can reach a frame
// that is gone. The calibration object and the idle dispatcher are released, not deleted, as they
// are reference counted; the configuration belongs to this frame alone.
ZEMVRButtonFrame::~ZEMVRButtonFrame() {
  if (_calibration) {
    if (_syncButtonCallback) RemoveCallback(_calibration, _syncButtonCallback);
    if (_syncListCallback) RemoveCallback(_calibration, _syncListCallback);
    _calibration->Release();
  }
  // The application frame is asked for again rather than remembered, since it may already have
  // gone at shutdown; there is then nothing to unsubscribe from.
  if (_accessCallback)
    if (l_ZEMApplicationFrame* frame = l_ZEMApplicationFrame::GetFrame())
      RemoveCallback(frame->GetDispatcher(), _accessCallback);
  if (_onIdle) {
    if (_deviceCallback) _onIdle->RemoveDeviceCallback(_deviceCallback);
    _onIdle->Release();
  }
  delete _configuration;
}

// The place where edits reach the stored settings. The callbacks below change only the
// configuration in memory and, for the mouse, the driver.
void ZEMVRButtonFrame::SaveConfiguration() {
  if (_configuration) _configuration->WriteSettings();
}

// ---------------------------------------------------------------- drivers, pages and rows

void ZEMVRButtonFrame::SelectDriver(int position) {
  // Set before anything else because the captions, mappings and LiveUpdate used further down all
  // depend on it.
  _selectedDriver = position;
  const int buttons = PositionCount(position);
  // Division rounded up: 22 positions with 15 rows give (22 + 14) / 15 = 2 pages, and 15 positions
  // give 1.
  _pageCount = (buttons + _rowsPerPage - 1) / _rowsPerPage;
  // A page whose rows would all be hidden is dropped.
  while (_pageCount > 0) {
    // Matters when the model has no caption for any reported button. Device 10 has captions for
    // buttons 9 and 10 only; if its driver reported 8 buttons, one page would be computed, all of
    // its rows would turn out empty, and the count would drop to 0.
    bool captioned = false;
    for (int p = (_pageCount - 1) * _rowsPerPage; p < _pageCount * _rowsPerPage && p < buttons && !captioned; ++p)
      captioned = !GetButtonCaption(position, p).IsEmpty();
    if (captioned) break;
    --_pageCount;
  }
  if (!_configFrame) return;
  // With no page to show, the configuration part disappears and neither the combo nor the rows are
  // refreshed, so they keep their old content until a driver with buttons is selected.
  if (_pageCount == 0) {
    _configFrame->SetVisibility(ZEMDlgHide);
    return;
  }
  _configFrame->SetVisibility(ZEMDlgShow);
  // This leads on through SelectConfigCB to RefreshPage and puts the panel back on its first page.
  // A caller that wants another page must set it afterwards.
  FillConfigCombo();
}

void ZEMVRButtonFrame::FillConfigCombo() {
  if (!_configCombo) return;
  const ZEMString driver = GetSelectedDriverName();
  // A driver seen for the first time has no configuration yet and gets the defaults, so the combo
  // is not left empty. The same step refills a driver whose last configuration was deleted.
  if (_configuration && _configuration->GetConfigCount(driver) == 0) _configuration->SetDefaultDriver(driver, _deviceID);
  _configCombo->ClearLine();
  const int count = _configuration ? _configuration->GetConfigCount(driver) : 0;
  for (int n = 1; n <= count; ++n) _configCombo->SetLine(_configuration->GetConfigName(driver, n));
  const int active = _configuration ? _configuration->GetActiveConfig(driver) : 0;
  _configCombo->SetSelect(active >= 1 && active <= count ? active - 1 : -1, 0);
  // The arguments are not used by the callback, so null is fine here. Calling it directly makes
  // the selection take effect the same way as a choice by the user.
  SelectConfigCB(nullptr, nullptr, nullptr);
}

void ZEMVRButtonFrame::RefreshPage() {
  // The frame is hidden while the rows change and shown again at the end, so the changes appear
  // together. Any path through here leaves the frame visible.
  SetVisibility(ZEMDlgHide);
  // Pages count from 0: with two pages, Back is disabled on page 0 and Next on page 1. The label
  // adds one and is hidden when there is a single page.
  if (_pageBack) _pageBack->SetSensitivity(_currentPage >= 1 ? ZEMDlgEnable : ZEMDlgDisable);
  if (_pageNext) _pageNext->SetSensitivity(_currentPage < _pageCount - 1 ? ZEMDlgEnable : ZEMDlgDisable);
  if (_pageLabel) {
    if (_pageCount >= 2) {
      const std::string page = std::to_string(_currentPage + 1);
      const std::string count = std::to_string(_pageCount);
      _pageLabel->SetTitle(ZEMBuildCatalogMessage(
          kCatalog, "PageLabelText", {ZEMUnicodeString::FromUTF8(page), ZEMUnicodeString::FromUTF8(count)},
          ZEMUnicodeString::FromUTF8("Page " + page + " of " + count)));
      _pageLabel->SetVisibility(ZEMDlgShow);
    } else {
      _pageLabel->SetVisibility(ZEMDlgHide);
    }
  }
  for (int row = 0; row < GetRowCount(); ++row) RefreshRow(row);
  SetVisibility(ZEMDlgShow);
}

// Draws one row from the stored mapping, in this order of preference: a driver function while the
// mouse is live, then a command, then nothing. It also passes the resulting text to the driver, so
// redrawing a row is what keeps the driver's button texts in step.
void ZEMVRButtonFrame::RefreshRow(int row) {
  if (row < 0 || row >= GetRowCount() || !_configuration) return;
  ZEMDlgRadioButton* command = _commandButtons[static_cast<std::size_t>(row)];
  ZEMDlgLabel* icon = _iconLabels[static_cast<std::size_t>(row)];
  const int p = _currentPage * _rowsPerPage + row;
  // The pressed mark belongs to the button shown before. Without clearing it, a page change would
  // leave it on a different button.
  HighlightRow(row, 0);
  const ZEMUnicodeString caption = GetButtonCaption(_selectedDriver, p);
  _buttonLabels[static_cast<std::size_t>(row)]->SetTitle(
      caption.IsEmpty() ? caption : ZEMUnicodeString::FromUTF8(caption.ToUTF8() + " :  "));
  ZEMUnicodeString storedTitle;
  int function = 0;
  const ZEMString header = _configuration->GetMapping(GetSelectedDriverName(), GetButtonEventName(p), storedTitle, function);
  const bool live = LiveUpdate();
  const int driverButton = DriverButton(p);
  const ZEMUnicodeString unavailable = Text("UnavailableText", u"Unavailable");
  // A function wins over a command bound beside it. When the selected driver is not live the
  // function is ignored and the command, if there is one, is shown.
  if (function != 0 && live) {
    ZEMUnicodeString title;
    _calibration->GetFunctionTitle(function, title);
    if (title.IsEmpty()) title = unavailable;
    command->SetTitle(ZEMUnicodeString::FromUTF8("<" + Text("DriverText", u"3Dx Driver").ToUTF8() + ": " +
                                                 title.ToUTF8() + ">"));
    command->SetShortHelp(
        ZEMUnicodeString::FromUTF8(Text("DriverAssignedText", u"Driver assigned to").ToUTF8() + ": " + title.ToUTF8()));
    icon->SetIconName(ZEMString("I_3DxDriver"));
    if (driverButton) _calibration->SetDriverButtonText(driverButton, storedTitle);
  } else if (!header.IsEmpty()) {
    // The lookup is repeated with flag 1 only if the first finds nothing, and the busy cursor is
    // set just before that second attempt.
    ZEMCommandHeader* found = ZEMCommandHeader::GetHeaderFromList(header, 0);
    if (!found) {
      ZEMApplicationFrame::SetBusyCursor();
      found = ZEMCommandHeader::GetHeaderFromList(header, 1);
    }
    if (found) {
      const ZEMString iconName = found->GetIconName(0);
      icon->SetIconName(iconName.IsEmpty() ? ZEMString("I_Empty") : iconName);
      const ZEMUnicodeString title = found->GetTitle();
      command->SetTitle(title.IsEmpty() ? ZEMUnicodeString(u"- - - - -") : title);
      command->SetShortHelp(found->GetHelp());
    } else {
      // The binding itself is kept, and only the row shows the command as unavailable. It can come
      // back at a later refresh once the command is found.
      icon->SetIconName(ZEMString("I_Empty"));
      command->SetTitle(ZEMUnicodeString::FromUTF8("<" + unavailable.ToUTF8() + ">"));
      command->SetShortHelp(ZEMUnicodeString());
    }
    if (live && driverButton) _calibration->SetDriverButtonText(driverButton, command->GetTitle());
  } else {
    icon->SetIconName(ZEMString("I_Empty"));
    command->SetTitle(ZEMUnicodeString(u" "));
    command->SetShortHelp(ZEMUnicodeString());
    // The empty text is sent on purpose, otherwise the driver would keep the name of the command
    // that was there before. Rows beyond the last button have driver button 0 and send nothing.
    if (live && driverButton) _calibration->SetDriverButtonText(driverButton, ZEMUnicodeString());
  }
  // Both tests are needed. For other drivers the caption is never empty, so the count hides the
  // rows after the last button. For the mouse the count includes buttons without caption: with 29
  // buttons and 22 captioned, row 7 of the second page is position 22, below the count but without
  // a caption.
  ShowRow(row, p < GetButtonCount() && !caption.IsEmpty() ? ZEMDlgShow : ZEMDlgHide);
}

void ZEMVRButtonFrame::RefreshShownRow(int row) {
  SetVisibility(ZEMDlgHide);
  RefreshRow(row);
  SetVisibility(ZEMDlgShow);
}

void ZEMVRButtonFrame::ShowRow(int row, unsigned long visibility) {
  if (row < 0 || row >= GetRowCount()) return;
  // The row's widgets share one parent frame, so hiding that frame hides them together.
  if (ZEMDialog* line = _commandButtons[static_cast<std::size_t>(row)]->GetParent()) line->SetVisibility(visibility);
}

void ZEMVRButtonFrame::HighlightRow(int row, int pressed) {
  if (row < 0 || row >= GetRowCount()) return;
  _checkLabels[static_cast<std::size_t>(row)]->SetIconName(ZEMString(pressed ? "I_VRButtonSelect" : "I_Empty"));
}

// ---------------------------------------------------------------- the devices

void ZEMVRButtonFrame::StepConfigCombo() {
  if (!_configCombo || _configCombo->GetLineCount() == 0) return;
  const int next = _configCombo->GetSelect() + 1;
  _configCombo->SetSelect(next >= _configCombo->GetLineCount() ? 0 : next, 0);
  SelectConfigCB(nullptr, nullptr, nullptr);
}

void ZEMVRButtonFrame::DeviceEventCB(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* events = dynamic_cast<ZEMVRNotification*>(notification);
  if (!events) return;
  // Handling an event can redraw the panel and run other code that ends the frame's life. The hold
  // keeps the memory valid until this method returns, and the loop checks before each event
  // whether the frame has been destroyed meanwhile.
  ZEMKeepAlive hold(this);
  ZEMVRManager manager;
  for (const ZEMVRDeviceEvent* event = events->Oldest(); event && !IsDestroyed(); event = events->Newer()) {
    // The list gives 0 for a name it doesn't hold, which becomes -1 here, so events of drivers
    // that were not there at construction are skipped.
    const int driver = _driverNames.Locate(manager.GetDeviceDriverName(event->GetDeviceDriverID())) - 1;
    if (driver < 0) continue;
    const int* value = event->GetIntegerValue();
    // An event without a value counts as a release.
    const int pressed = value && *value != 0;
    // The SpacePilot's configuration button has no caption, hence no row.
    if (driver == _mouseDriver && _deviceID == kSpacePilot && pressed &&
        event->GetEventName() == ButtonEvent(kSpacePilotConfigButton))
      StepConfigCombo();
    int p = -1;
    // Translates the event back into a position by comparing names. The loop runs to the number of
    // buttons, not of positions; the surplus positions have an empty event name and match nothing.
    // A button without caption is not found, so its event ends at the next test.
    for (int k = 0; k < _buttonCounts[static_cast<std::size_t>(driver)] && p < 0; ++k)
      if (EventName(driver, k) == event->GetEventName()) p = k;
    if (p < 0) continue;
    const int page = p / _rowsPerPage;
    const int row = p % _rowsPerPage;
    if (page >= _pageCount) continue;
    if (driver != _selectedDriver) {
      // Using another device switches the panel to it. The page is set only after this call,
      // because SelectDriver recomputes the page count and goes back to page 0, and for that
      // reason the page is also checked once more.
      SelectDriver(driver);
      if (_driverCombo) _driverCombo->SetSelect(driver, 0);
      if (page < 0 || page >= _pageCount) continue;
      _currentPage = page;
      RefreshPage();
    } else if (pressed && page != _currentPage) {
      _currentPage = page;
      RefreshPage();
    }
    // Pressing marks the row and shows the help of its command; releasing clears both. Within one
    // driver only a press turns the page.
    HighlightRow(row, pressed);
    if (_helpLabel)
      _helpLabel->SetTitle(pressed && row < GetRowCount() ? _commandButtons[static_cast<std::size_t>(row)]->GetShortHelp()
                                                          : ZEMUnicodeString());
  }
}

// The commands on offer may have changed along with the access, so titles, icons and availability
// are looked up again for the rows shown.
void ZEMVRButtonFrame::AccessChangedCB(const char*, void*, ZEMNotification*, void*, int) { RefreshPage(); }

void ZEMVRButtonFrame::SyncButtonCB(const char*, void*, ZEMNotification* notification, void*, int) {
  auto* sync = dynamic_cast<ZEMSpaceSyncNotification*>(notification);
  // The driver's buttons count from 1, so 0 or less names no button.
  if (!sync || sync->GetButton() <= 0) return;
  // The driver numbers its buttons as the events do.
  for (int p = 0; p < PositionCount(_mouseDriver); ++p)
    if (DriverButton(p) == sync->GetButton()) SyncButtonFromDriver(p);
}

void ZEMVRButtonFrame::SyncFunctionListCB(const char*, void*, ZEMNotification* notification, void*, int) {
  // A change in the function list can affect every button, so all positions of the mouse are read
  // again instead of a single one.
  if (!dynamic_cast<ZEMSpaceSyncNotification*>(notification) || !_calibration || !_configuration) return;
  for (int p = 0; p < PositionCount(_mouseDriver); ++p) SyncButtonFromDriver(p);
}

// Here the driver is the source and the configuration follows, the reverse of
// PushDriverAssignments. The command bound to the button is read and written back unchanged, so a
// change made in the driver's own settings does not unbind it.
void ZEMVRButtonFrame::SyncButtonFromDriver(int position) {
  if (!_configuration || _mouseDriver < 0) return;
  const ZEMString mouse(kMouse);
  const ZEMString event = EventName(_mouseDriver, position);
  if (event.IsEmpty()) return;
  ZEMUnicodeString title;
  int function = 0;
  const ZEMString header = _configuration->GetMapping(mouse, event, title, function);
  _configuration->SetMapping(mouse, event, header, DriverFunctionOf(DriverButton(position)));
  // Position 17 with 15 rows on the second page gives row 2; on the first page it gives 17, which
  // is out of range. The configuration is updated either way, and only a visible row is redrawn.
  const int row = position - _currentPage * _rowsPerPage;
  if (_selectedDriver == _mouseDriver && row >= 0 && row < _rowsPerPage) RefreshShownRow(row);
}

// Makes the driver follow the configuration. It works on the mouse driver whichever driver is
// selected, unlike the similar loop in SelectConfigCB, which runs only while the mouse is on
// screen. Buttons that already agree are left alone.
void ZEMVRButtonFrame::PushDriverAssignments() {
  if (!_calibration || !_configuration || _mouseDriver < 0) return;
  const ZEMString mouse(kMouse);
  for (int p = 0; p < PositionCount(_mouseDriver); ++p) {
    if (GetButtonCaption(_mouseDriver, p).IsEmpty()) continue;
    ZEMUnicodeString title;
    int function = 0;
    _configuration->GetMapping(mouse, EventName(_mouseDriver, p), title, function);
    const int button = DriverButton(p);
    if (DriverFunctionOf(button) != function) _calibration->SetDriverButtonAssignment(button, function);
  }
}

// ---------------------------------------------------------------- configurations

void ZEMVRButtonFrame::SelectDriverCB(ZEMCommand*, ZEMNotification*, void*) {
  // A negative index means that no line is selected, and the current driver then stays.
  if (_driverCombo && _driverCombo->GetSelect() >= 0) SelectDriver(_driverCombo->GetSelect());
}

void ZEMVRButtonFrame::SelectConfigCB(ZEMCommand*, ZEMNotification*, void*) {
  const int s = _configCombo ? _configCombo->GetSelect() : -1;
  // The first configuration can't be deleted, so a driver keeps at least that one; for kSpacePilot
  // the second is protected as well. With nothing selected the button is disabled too.
  if (_deleteButton)
    _deleteButton->SetSensitivity(s <= 0 || (s == 1 && _deviceID == kSpacePilot) ? ZEMDlgDisable : ZEMDlgEnable);
  if (_configuration && s >= 0) {
    const ZEMString driver = GetSelectedDriverName();
    // Must come before the loop, since GetMapping takes no configuration number and answers for
    // the active one.
    _configuration->SetActiveConfig(driver, s + 1);
    if (LiveUpdate()) {
      _calibration->SetDriverInfoLineText(_configCombo->GetLine(s));
      // The limit is fixed and larger than most models need. Positions past the last captioned
      // button have an empty event name and are skipped: a model with 15 captions uses positions 0
      // to 14.
      for (int p = 0; p < kConfigPositions; ++p) {
        const ZEMString event = GetButtonEventName(p);
        if (event.IsEmpty()) continue;
        ZEMUnicodeString title;
        int function = 0;
        _configuration->GetMapping(driver, event, title, function);
        const int button = DriverButton(p);
        if (DriverFunctionOf(button) != function) _calibration->SetDriverButtonAssignment(button, function);
      }
    }
  }
  if (_pageCount >= 0) {
    // The new configuration is shown from its first page. This happens even when nothing is
    // selected, so the rows are redrawn in any case.
    _currentPage = 0;
    RefreshPage();
  }
}

void ZEMVRButtonFrame::NewConfigCB(ZEMCommand*, ZEMNotification*, void*) {
  if (!_configCombo) return;
  const std::string base = Text("ConfigurationText", u"Configuration").ToUTF8();
  // Names are compared with the lines of the combo, thus with the selected driver's configurations
  // only. Two drivers may use the same name.
  auto taken = [this](const ZEMUnicodeString& name) {
    for (int line = 0; line < _configCombo->GetLineCount(); ++line)
      if (_configCombo->GetLine(line) == name) return true;
    return false;
  };
  // The counter runs on for the life of the frame and is shared by the drivers. If it stands at 2
  // and Configuration2 exists, the name becomes Configuration3 and the counter ends at 4, so a
  // deleted name is not handed out again at once.
  ZEMUnicodeString name = ZEMUnicodeString::FromUTF8(base + std::to_string(_newConfigCounter));
  while (taken(name)) name = ZEMUnicodeString::FromUTF8(base + std::to_string(++_newConfigCounter));
  ++_newConfigCounter;
  if (!_configuration) return;
  _configuration->AddDefaultConfiguration(GetSelectedDriverName(), _deviceID, name);
  // The line goes to the end of the combo, as the new configuration does in its list. The two must
  // stay in the same order, because line s is taken for configuration s + 1 everywhere.
  _configCombo->SetLine(name);
  _configCombo->SetSelect(_configCombo->GetLineCount() - 1, 0);
  SelectConfigCB(nullptr, nullptr, nullptr);
}

void ZEMVRButtonFrame::DeleteConfigCB(ZEMCommand*, ZEMNotification*, void*) {
  const int s = _configCombo ? _configCombo->GetSelect() : -1;
  if (!_configuration || s < 0) return;
  _configuration->DeleteConfig(GetSelectedDriverName(), s + 1);
  // Fills the combo again from the configuration object, which also decides what is active after
  // the deletion, and returns to the first page.
  SelectDriver(_selectedDriver);
}

void ZEMVRButtonFrame::RenameCB(ZEMCommand*, ZEMNotification*, void*) {
  // Only one rename dialog at a time; a second request is ignored while the first is open.
  if (_renameDialog.Get() || !_configCombo) return;
  ZEMDlgDialog* dialog = OpenSatellite("RenameDialog", u"Rename", ZEMCommandMethodCast(&ZEMVRButtonFrame::RenameOKCB),
                                       ZEMCommandMethodCast(&ZEMVRButtonFrame::CloseRenameCB));
  auto* label = new ZEMDlgLabel(dialog, ZEMString("RenameLabel"));
  label->SetTitle(Text("RenameLabel", u"Name:"));
  label->SetHelp(dialog->GetHelp());
  // The editor is a child of the dialog and goes away with it, so CloseRenameCB clears this
  // pointer together with the dialog.
  _renameEditor = new ZEMDlgEditor(dialog, ZEMString("RenameEditor"));
  _renameEditor->SetHelp(dialog->GetHelp());
  _renameEditor->SetText(_configCombo->GetLine(_configCombo->GetSelect()));
  _renameDialog = dialog;
  dialog->SetVisibility(ZEMDlgShow);
}

void ZEMVRButtonFrame::RenameOKCB(ZEMCommand* from, ZEMNotification* notification, void* data) {
  ZEMDlgDialog* dialog = _renameDialog.Get();
  const int s = _configCombo ? _configCombo->GetSelect() : -1;
  if (dialog && _renameEditor && _configuration && s >= 0) {
    const ZEMString driver = GetSelectedDriverName();
    _configuration->RenameConfig(driver, s + 1, _renameEditor->GetText());
    // The combo has no line replacement: its lines again, the same one selected.
    _configCombo->ClearLine();
    for (int n = 1; n <= _configuration->GetConfigCount(driver); ++n)
      _configCombo->SetLine(_configuration->GetConfigName(driver, n));
    // The selection is restored without calling SelectConfigCB, since a new name changes neither
    // the page nor any assignment. The driver's information line does show the name and is updated
    // separately.
    _configCombo->SetSelect(s, 0);
    if (LiveUpdate()) _calibration->SetDriverInfoLineText(_configuration->GetConfigName(driver, s + 1));
  }
  CloseRenameCB(from, notification, data);
}

void ZEMVRButtonFrame::CloseRenameCB(ZEMCommand*, ZEMNotification*, void*) {
  Dismiss(_renameDialog.Get());
  _renameDialog.Reset();
  _renameEditor = nullptr;
}

void ZEMVRButtonFrame::RestoreCB(ZEMCommand*, ZEMNotification*, void*) {
  if (_restoreDialog.Get()) return;
  ZEMDlgDialog* dialog = OpenSatellite("RestoreDialog", u"Restore", ZEMCommandMethodCast(&ZEMVRButtonFrame::RestoreOKCB),
                                       ZEMCommandMethodCast(&ZEMVRButtonFrame::CloseRestoreCB));
  auto* frame = new ZEMDlgFrame(dialog, ZEMString("RestoreFrame"));
  (new ZEMDlgLabel(frame, ZEMString("RestoreLabel")))->SetTitle(Text("RestoreLabel", u"Restore the defaults of:"));
  _oneRadio = new ZEMDlgRadioButton(frame, ZEMString("OneRadioButton"));
  _oneRadio->SetTitle(Text("OneRadioButton", u"This device"));
  _allRadio = new ZEMDlgRadioButton(frame, ZEMString("AllRadioButton"));
  _allRadio->SetTitle(Text("AllRadioButton", u"All devices"));
  // The narrower choice is preselected, so pressing OK straight away resets just the selected
  // device.
  _oneRadio->SetState(ZEMDlgChecked, 0);
  _restoreDialog = dialog;
  dialog->SetVisibility(ZEMDlgShow);
}

void ZEMVRButtonFrame::RestoreOKCB(ZEMCommand* from, ZEMNotification* notification, void* data) {
  if (_allRadio && _configuration) {
    if (_allRadio->GetState() != ZEMDlgChecked) {
      _configuration->SetDefaultDriver(GetSelectedDriverName(), _deviceID);
      // Pushing makes sense only if the mouse's own defaults were restored; another driver's
      // defaults have no counterpart in the calibration object.
      if (_selectedDriver == _mouseDriver) PushDriverAssignments();
    } else {
      _configuration->SetDefaults(_deviceID);
      // Needed even though SelectDriver follows: that path reaches the driver only while the mouse
      // is selected, and resetting all devices changes the mouse's mappings from any selection.
      PushDriverAssignments();
    }
    SelectDriver(_selectedDriver);
  }
  CloseRestoreCB(from, notification, data);
}

void ZEMVRButtonFrame::CloseRestoreCB(ZEMCommand*, ZEMNotification*, void*) {
  Dismiss(_restoreDialog.Get());
  _restoreDialog.Reset();
  // Both radio buttons belong to the dialog, so their pointers must not outlive it. RestoreOKCB
  // reads the choice before it comes here.
  _oneRadio = _allRadio = nullptr;
}

void ZEMVRButtonFrame::CustomizeCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(ZEMString("DragDropCustomize"), 0);
  // Starts the customize command only if it is known, customizing is not already under way and the
  // command's state is 0, so repeated clicks don't start it again.
  if (header && !ZEMCustomizeMode && header->GetCmdState() == 0) header->StartCommand();
}

void ZEMVRButtonFrame::PageBackCB(ZEMCommand*, ZEMNotification*, void*) {
  if (_currentPage - 1 < 0) return;
  --_currentPage;
  RefreshPage();
}

void ZEMVRButtonFrame::PageNextCB(ZEMCommand*, ZEMNotification*, void*) {
  if (_currentPage + 1 >= _pageCount) return;
  ++_currentPage;
  RefreshPage();
}

// ---------------------------------------------------------------- one button

bool ZEMVRButtonFrame::RowInRange(void* data, int& row, int& position) const {
  row = RowOf(data);
  position = _currentPage * _rowsPerPage + row;
  return _configuration && row >= 0 && row < _rowsPerPage && row < GetRowCount();
}

void ZEMVRButtonFrame::DeleteMappingCB(ZEMCommand*, ZEMNotification*, void* data) {
  int row = 0, p = 0;
  if (!RowInRange(data, row, p)) return;
  // Configuration first, then driver, then the row: RefreshRow draws from the stored mapping, so
  // an earlier refresh would show the old state.
  _configuration->SetMapping(GetSelectedDriverName(), GetButtonEventName(p), ZEMString(""), 0);
  ClearDriverAssignment(p);
  RefreshShownRow(row);
}

void ZEMVRButtonFrame::DefaultMappingCB(ZEMCommand*, ZEMNotification*, void* data) {
  int row = 0, p = 0;
  if (!RowInRange(data, row, p)) return;
  const ZEMString driver = GetSelectedDriverName();
  const ZEMString event = GetButtonEventName(p);
  // The defaults are built in a temporary configuration and only this one button is copied, which
  // leaves the user's other mappings as they are. The active number is carried over so that the
  // default comes from the configuration of the same number, as defaults may differ between
  // configurations.
  ZEMVRButtonConfiguration defaults;
  defaults.SetDefaults(_deviceID);
  defaults.SetActiveConfig(driver, _configuration->GetActiveConfig(driver));
  ZEMUnicodeString title;
  int function = 0;
  const ZEMString header = defaults.GetMapping(driver, event, title, function);
  _configuration->SetMapping(driver, event, header, function);
  const int button = DriverButton(p);
  // The driver is left alone when neither the default nor its present assignment names a function.
  // If only the default is 0, the call clears the old assignment.
  if (LiveUpdate() && button && (function != 0 || _calibration->GetButtonAssignment(button) != 0))
    _calibration->SetDriverButtonAssignment(button, function);
  RefreshShownRow(row);
}

void ZEMVRButtonFrame::GetCommandCB(ZEMCommand*, ZEMNotification*, void* data) {
  ZEMApplicationFrame::SetBusyCursor();
  // A list still open belongs to an earlier request, possibly for another row, so it is replaced
  // rather than reused.
  if (ZEMCommandsList* open = _commandsList.Get()) {
    open->RequestDelayedDestruction();
    _commandsList.Reset();
  }
  auto* list = new ZEMCommandsList(1);
  list->SetFather(this);
  AddAnalyseNotificationCB(list, list->GetDiaOKNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMVRButtonFrame::CommandsListOKCB), data);
  // Activating an entry in the list counts as OK. The row number travels along as callback data,
  // since the list itself knows nothing about rows.
  AddAnalyseNotificationCB(list, list->GetList()->GetListActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMVRButtonFrame::CommandsListOKCB), data);
  _commandsList = list;
}

void ZEMVRButtonFrame::CommandsListOKCB(ZEMCommand*, ZEMNotification*, void* data) {
  ZEMCommandsList* list = _commandsList.Get();
  if (!list) return;
  // The selection must be taken before the dialog is dismissed. The returned list is owned here
  // and freed on every way out.
  std::unique_ptr<ZEMListValZEMString> ids(list->GetSelectedCommands());
  Dismiss(list);
  _commandsList.Reset();
  int row = 0, p = 0;
  if (!ids || !RowInRange(data, row, p)) return;
  // Only the first selected command is used, and the list counts from 1. With nothing selected the
  // identifier is empty, which unbinds the button.
  const ZEMString id = ids->Size() >= 1 ? (*ids)[1] : ZEMString("");
  _configuration->SetMapping(GetSelectedDriverName(), GetButtonEventName(p), id, 0);
  ClearDriverAssignment(p);
  RefreshShownRow(row);
}

void ZEMVRButtonFrame::DriverFunctionsCB(ZEMCommand*, ZEMNotification*, void* data) {
  if (DriverFunctionsListDlg* open = _functionsDialog.Get()) {
    open->RequestDelayedDestruction();
    _functionsDialog.Reset();
  }
  auto* dialog = new DriverFunctionsListDlg(this, ZEMString("DriverFunctionsListDlg"));
  AddAnalyseNotificationCB(dialog, dialog->GetDiaOKNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMVRButtonFrame::DriverFunctionOKCB), data);
  _functionsDialog = dialog;
}

void ZEMVRButtonFrame::DriverFunctionOKCB(ZEMCommand*, ZEMNotification*, void* data) {
  DriverFunctionsListDlg* dialog = _functionsDialog.Get();
  if (!dialog) return;
  // Read before the dialog is dismissed. The row is checked only afterwards, so the dialog closes
  // even if the row can no longer be used.
  const int function = dialog->GetSelectedFunctionID();
  Dismiss(dialog);
  _functionsDialog.Reset();
  int row = 0, p = 0;
  if (!RowInRange(data, row, p)) return;
  // The command is emptied because choosing a function here replaces it, in contrast to Build and
  // SyncButtonFromDriver, which keep the command beside the driver's function.
  _configuration->SetMapping(GetSelectedDriverName(), GetButtonEventName(p), ZEMString(""), function);
  if (const int button = DriverButton(p); _calibration && button) _calibration->SetDriverButtonAssignment(button, function);
  RefreshShownRow(row);
}

void ZEMVRButtonFrame::MenuVisibilityCB(ZEMCommand*, ZEMNotification*, void* data) {
  const int row = RowOf(data);
  if (row < 0 || row >= GetRowCount()) return;
  // The entry is found by the name given in BuildRows, so both must change together. It is enabled
  // only while the mouse is live and the driver offers at least one function.
  if (ZEMDialog* item = _rowMenus[static_cast<std::size_t>(row)]->FindChild(ZEMString("DriverFctMenuItem")))
    item->SetSensitivity(LiveUpdate() && _calibration->GetFunctionCount() >= 1 ? ZEMDlgEnable : ZEMDlgDisable);
}

// ---------------------------------------------------------------- drag and drop

namespace {
constexpr std::string_view kPrefix = ZEMCmdStarter::HeaderPrefix;

// The header identifier of the drag: only a prefixed text that this
// process's own drag source gave; empty otherwise.
ZEMString DraggedHeader() {
  if (!ZEMInteractiveApplication::IsDragFromThisProcess()) return ZEMString("");
  ZEMUnicodeString text;
  if (ZEMInteractiveApplication::GetDragText(ZEMString(ZEMCmdRep::CommandBindNativeFormat()), text) != S_OK)
    return ZEMString("");
  const std::string id = text.ToUTF8();
  // The text must be longer than the prefix, so the prefix alone counts as no command. Callers
  // then need to test only for an empty result.
  if (id.size() <= kPrefix.size() || id.compare(0, kPrefix.size(), kPrefix) != 0) return ZEMString("");
  return ZEMString(id.substr(kPrefix.size()));
}
}  // namespace

void ZEMVRButtonFrame::DragButtonCB(ZEMCommand*, ZEMNotification*, void* data) {
  int row = 0, p = 0;
  ZEMInteractiveApplication* application = _application.Get();
  if (!RowInRange(data, row, p) || !application || !application->GetDragAvailability()) return;
  ZEMUnicodeString title;
  int function = 0;
  const ZEMString header = _configuration->GetMapping(GetSelectedDriverName(), GetButtonEventName(p), title, function);
  // A button without a command has nothing to drag, and that includes one that holds only a driver
  // function.
  if (header.IsEmpty()) return;
  ZEMInteractiveApplication::OpenDrag();
  // The prefix marks the text as a command identifier, and DraggedHeader accepts no text without
  // it. It has to be in place before the drag starts, as drop targets read it while the pointer
  // moves.
  ZEMInteractiveApplication::SetDragText(ZEMString(ZEMCmdRep::CommandBindNativeFormat()),
                                         ZEMUnicodeString::FromUTF8(std::string(kPrefix) + header.str()));
  ZEMInteractiveApplication::CloseDrag();
  // Copy and move are both offered, and the target decides. A move is completed in EndDragCB,
  // which empties this button.
  application->StartDrag(ZEMDlgDropCopy | ZEMDlgDropMove);
}

void ZEMVRButtonFrame::DragOverCB(ZEMCommand*, ZEMNotification*, void* data) {
  int row = 0, p = 0;
  ZEMInteractiveApplication* application = _application.Get();
  if (!application) return;
  // Makes the same checks as DropCB, so the pointer offers a copy only where a drop would be
  // taken.
  const bool accepted = RowInRange(data, row, p) && application->GetDragAvailability() && !DraggedHeader().IsEmpty();
  application->SetDropEffect(accepted ? ZEMDlgDropCopy : ZEMDlgDropNone);
}

void ZEMVRButtonFrame::DragLeaveCB(ZEMCommand*, ZEMNotification*, void*) {
  if (ZEMInteractiveApplication* application = _application.Get()) application->SetDropEffect(ZEMDlgDropNone);
}

void ZEMVRButtonFrame::DropCB(ZEMCommand*, ZEMNotification*, void* data) {
  int row = 0, p = 0;
  ZEMInteractiveApplication* application = _application.Get();
  if (!RowInRange(data, row, p) || !application || !application->GetDragAvailability()) return;
  // Read again at the drop rather than remembered from the drag over the row, so the binding uses
  // what is actually being dropped.
  const ZEMString header = DraggedHeader();
  if (header.IsEmpty()) return;
  // The dropped command replaces whatever the button had. The function is stored as 0 and then
  // cleared in the driver too, otherwise it would win over the command at the next refresh.
  _configuration->SetMapping(GetSelectedDriverName(), GetButtonEventName(p), header, 0);
  ClearDriverAssignment(p);
  RefreshShownRow(row);
}

void ZEMVRButtonFrame::EndDragCB(ZEMCommand*, ZEMNotification* notification, void* data) {
  auto* end = dynamic_cast<ZEMDlgEndDropNotification*>(notification);
  // A cancelled drag comes with another notification type, so the cast fails and the effect counts
  // as none.
  const int effect = end ? end->GetDropEffect() : ZEMDlgDropNone;
  ZEMInteractiveApplication::OpenDrag();
  ZEMInteractiveApplication::CloseDrag();
  int row = 0, p = 0;
  // The source button is emptied only after a move. The rows of this frame ask for a copy in
  // DragOverCB, so a command dragged from one row to another stays on the first as well.
  if (effect != ZEMDlgDropMove || !RowInRange(data, row, p)) return;
  _configuration->SetMapping(GetSelectedDriverName(), GetButtonEventName(p), ZEMString(""), 0);
  ClearDriverAssignment(p);
  RefreshShownRow(row);
}

// ---------------------------------------------------------------- what it shows

namespace {
template <class T>
T* At(const std::vector<T*>& widgets, int row) {
  return row >= 0 && row < static_cast<int>(widgets.size()) ? widgets[static_cast<std::size_t>(row)] : nullptr;
}
}  // namespace

// The row is counted on the page, not over all buttons: the same widget stands for another button
// after a page change. The frame keeps ownership of what these accessors return.
ZEMDlgRadioButton* ZEMVRButtonFrame::GetCommandButton(int row) const { return At(_commandButtons, row); }
ZEMDlgLabel* ZEMVRButtonFrame::GetCheckLabel(int row) const { return At(_checkLabels, row); }
ZEMDlgLabel* ZEMVRButtonFrame::GetButtonLabel(int row) const { return At(_buttonLabels, row); }
ZEMDlgLabel* ZEMVRButtonFrame::GetIconLabel(int row) const { return At(_iconLabels, row); }
ZEMDlgContextualMenu* ZEMVRButtonFrame::GetRowMenu(int row) const { return At(_rowMenus, row); }
// Null while no such dialog is open, here and for the three accessors below, because the handles
// are reset when a dialog is dismissed.
ZEMDlgDialog* ZEMVRButtonFrame::GetRenameDialog() const { return _renameDialog.Get(); }
ZEMDlgDialog* ZEMVRButtonFrame::GetRestoreDialog() const { return _restoreDialog.Get(); }
ZEMCommandsList* ZEMVRButtonFrame::GetCommandsList() const { return _commandsList.Get(); }
DriverFunctionsListDlg* ZEMVRButtonFrame::GetDriverFunctionsDialog() const { return _functionsDialog.Get(); }
