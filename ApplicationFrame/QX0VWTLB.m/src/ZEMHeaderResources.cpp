/*
 * Edits the title, alias, accelerator and icon of one command header for the customise dialog.
 * SetHeader picks the header and refills the fields; the edit callbacks then write straight to
 * that header, with title and alias first compared with those of the other headers. An icon picked
 * as a file is passed to the customise dialog by name instead of being set here. The reset dialog
 * restores defaults for the shown command or for those in the dialog's list, and keeps list lines,
 * fields and headers in step. The boxes do not block, so each one finishes its work in a callback.
 */
#include "ZEMHeaderResources.h"

#include <string>
#include <vector>

#include "AccelModifNotification.h"
#include "ZEMAcceleratorFrame.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCheck.h"
#include "ZEMCommandHeader.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgFrame.h"
#include "ZEMDlgLabel.h"
#include "ZEMDlgNotify.h"
#include "ZEMDlgPushButton.h"
#include "ZEMDlgRadioButton.h"
#include "ZEMDlgSelectorList.h"
#include "ZEMDlgSeparator.h"
#include "ZEMDlgStdFile.h"
#include "ZEMDnDCustomize.h"
#include "ZEMEnvironment.h"
#include "ZEMExternalObject.h"
#include "ZEMFile.h"
#include "ZEMFrameDnDNotification.h"
#include "ZEMIconBrowse.h"
#include "ZEMKeepAlive.h"
#include "ZEMMsgCatalog.h"
#include "ZEMPathServices.h"
#include "ZEMPixelImage.h"
#include "ZEMSettingRepository.h"
#include "ZEMTrace.h"
#include "l_ZEMApplicationFrame.h"

ZEMImplementClass(ZEMHeaderResources, Component, ZEMDlgFrame, "ApplicationFrame");

namespace {
constexpr const char* kOwnTexts = "ZEMHeaderResources";
constexpr ZEMDlgStyle kWarningStyle = 0x8100200 | ZEMDlgWithOKButton;

const ZEMTrace& Custo() {
  static const ZEMTrace trace("FRAMECUSTO");
  return trace;
}

// Its text from the panel's resource file ("<name>.Title").
template <class Widget>
Widget* Titled(Widget* widget) {
  // A widget named "laTitle" takes its text from the key "laTitle.Title". When the catalog has
  // nothing for it the widget keeps the title it has.
  const ZEMUnicodeString title =
      ZEMGetCatalogMessage(kOwnTexts, (std::string(widget->GetName().ConvertToChar()) + ".Title").c_str());
  if (!title.IsEmpty()) widget->SetTitle(title);
  return widget;
}

ZEMString Derived(const ZEMString& normal, const char* prefix) {
  std::string name = normal.str();
  // Replaces the first "I_" only: "I_Open" with the prefix "IP_" becomes "IP_Open". A name without
  // "I_", an empty one included, comes back unchanged.
  if (const std::size_t at = name.find("I_"); at != std::string::npos) name.replace(at, 2, prefix);
  return ZEMString(name);
}

// The main window, where a person finds the frame's boxes, else the panel.
ZEMDialog* BoxParent(ZEMDialog* panel) {
  ZEMApplicationFrame* application = ZEMApplicationFrame::GetFrame();
  return application && application->GetMainWindow() ? application->GetMainWindow() : panel;
}

bool SameNoCase(const ZEMUnicodeString& a, const ZEMUnicodeString& b) { return a.EqualsNoCase(b); }
}  // namespace

ZEMHeaderResources::ZEMHeaderResources(ZEMDialog* father, ZEMCommandHeader* header, ZEMDnDCustomize* dialog)
    : ZEMDlgFrame(father, ZEMString("HeaderResources")), _dialog(dialog) {
  // Kept with their parameters, filled at each refusal.
  if (const ZEMMsgCatalog* catalog = ZEMMsgCatalog::Get("ZEMDnDCustomize")) {
    catalog->GetMessage("TitleWarning.Title", _titleWarningMessage);
    catalog->GetMessage("AliasWarning.Title", _aliasWarningMessage);
  }
  _resFrame = new ZEMDlgFrame(this, ZEMString("resFrame"));
  _laTitle = Titled(new ZEMDlgLabel(_resFrame, ZEMString("laTitle")));
  _laTitle->SetGridConstraints(1, 0);
  _edTitle = new ZEMDlgEditor(_resFrame, ZEMString("edTitle"));
  _edTitle->SetGridConstraints(1, 1);
  AddAnalyseNotificationCB(_edTitle, _edTitle->GetEditModifyNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::TitleModifiedCB));
  _alias = Titled(new ZEMDlgLabel(_resFrame, ZEMString("Alias")));
  _alias->SetGridConstraints(2, 0);
  _aliasText = new ZEMDlgEditor(_resFrame, ZEMString("AliasText"));
  _aliasText->SetGridConstraints(2, 1);
  AddAnalyseNotificationCB(_aliasText, _aliasText->GetEditModifyNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::AliasModifiedCB));
  _accelFrame = new ZEMAcceleratorFrame(this, header);
  AddAnalyseNotificationCB(_accelFrame, _accelFrame->GetAccelModifNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::AcceleratorModifiedCB));
  _laIconNormal = Titled(new ZEMDlgLabel(_resFrame, ZEMString("laIconNormal")));
  _laIconNormal->SetGridConstraints(1, 2);
  auto* icons = new ZEMDlgFrame(_resFrame, ZEMString("Icons"));
  icons->SetGridConstraints(1, 3);
  _iconPict = new ZEMDlgLabel(icons, ZEMString("IconPict"));
  _iconPict->SetIconName(ZEMString("I_Empty"));
  _edIconNormal = Titled(new ZEMDlgPushButton(icons, ZEMString("edIconNormal")));
  AddAnalyseNotificationCB(_edIconNormal, _edIconNormal->GetPushBActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::EditIconCB));
  _iconFileBrowser = Titled(new ZEMDlgPushButton(icons, ZEMString("iconFileBrowser")));
  AddAnalyseNotificationCB(_iconFileBrowser, _iconFileBrowser->GetPushBActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::FileBrowserCB));
  _resetButton = Titled(new ZEMDlgPushButton(_resFrame, ZEMString("ResetButtons")));
  _resetButton->SetGridConstraints(2, 3);
  AddAnalyseNotificationCB(_resetButton, _resetButton->GetPushBActivateNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::ResetCB));
  // Must come last, because it fills the title and alias editors without testing that they exist.
  SetHeader(header);
}

ZEMHeaderResources::~ZEMHeaderResources() = default;

void ZEMHeaderResources::SetHeader(ZEMCommandHeader* header) {
  _header = header;
  // The accelerator frame is never handed a null header; it keeps its former one, and
  // UpdateFromHeader disables it instead.
  if (header && _accelFrame) _accelFrame->SetHeader(header);
  UpdateFromHeader();
}

void ZEMHeaderResources::UpdateFromHeader() {
  // Disabled on each refill, even without a header. The notification dispatched below gives a
  // listener the chance to enable the editor again for this header.
  SetAcceleratorSensitivity(ZEMDlgDisable);
  ZEMCommandHeader* header = _header.Get();
  // Without a header the fields keep their former text; the edit callbacks then return before
  // writing anything.
  if (!header) return;
  // Holds the header for the rest of the method, since the dispatch below runs callbacks that
  // might let go of it.
  ZEMKeepAlive hold(header);
  _edTitle->SetText(header->GetTitle());
  _aliasText->SetText(header->GetUserAlias());
  if (_accelFrame) _accelFrame->SetAccelerator(header->GetAccelerator());
  // A representation standing in a menu answers by opening the editor.
  auto* opened = new ZEMFrameDnDNotification(14);
  if (ZEMCallbackManager* manager = header->GetCallbackManager())
    manager->DispatchCallbacks(ZEMCommandHeader::SetAcceleratorEvent(), opened, header);
  // Gives up the creation reference once the dispatch is over, and equally when the header had no
  // callback manager.
  opened->Release();
  ShowIcon(header);
}

// Shows one of three things: the empty icon when the header names none, the icon itself when it
// fits, or the "too big" icon. The last also stands for an icon whose file cannot be found or
// read, as IconFits answers 0 for those too.
void ZEMHeaderResources::ShowIcon(ZEMCommandHeader* header) {
  if (!_iconPict || !header) return;
  const ZEMString icon = header->GetIconName(0);
  if (icon.IsEmpty()) _iconPict->SetIconName(ZEMString("I_Empty"));
  else _iconPict->SetIconName(IconFits(icon) ? icon : ZEMString("I_CustomizeTooBig"));
}

void ZEMHeaderResources::AcceleratorModifiedCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMCommandHeader* header = _header.Get();
  if (!header || !_accelFrame) return;
  ZEMKeepAlive hold(header);
  ZEMUnicodeString text;
  _accelFrame->GetAccelerator(text);
  header->SetAccelerator(text);
}

void ZEMHeaderResources::SetAcceleratorSensitivity(unsigned long sensitivity) {
  if (_accelFrame) _accelFrame->SetSensitivity(sensitivity);
  // The editor inside the frame is set separately from the frame, so both must follow each change.
  if (ZEMDlgEditor* field = GetAcceleratorField()) field->SetSensitivity(sensitivity);
}

ZEMDlgEditor* ZEMHeaderResources::GetAcceleratorField() const { return _accelFrame ? _accelFrame->GetEditor() : nullptr; }

// The accepted text: one the editor refused never reaches the header.
void ZEMHeaderResources::GetAccelerator(ZEMUnicodeString& text) const {
  if (_accelFrame) text = _accelFrame->GetCurrentAccelerator();
  // The text "ZEMAfrNull" marks the absence of an accelerator, so callers get an empty text for
  // it. Without an accelerator frame the caller's text is otherwise left as it came in.
  if (text == ZEMUStr("ZEMAfrNull")) text = ZEMUnicodeString();
}

ZEMString ZEMHeaderResources::GetResourceFilename(int level) const {
  if (level == 0) return ZEMString("ZEMHeaderResources");
  return ZEMDlgFrame::GetResourceFilename(level > 0 ? level - 1 : level);
}

// ---------------------------------------------------------------- title and alias

ZEMDlgNotify* ZEMHeaderResources::Warn(const ZEMUnicodeString& text,
                                       void (ZEMHeaderResources::*closed)(ZEMCommand*, ZEMNotification*, void*)) {
  // The box is only shown here and the method returns at once. The caller must therefore leave the
  // header unchanged and return, while the closed callback, run on OK, puts the field back.
  ZEMDialog* parent = BoxParent(this);
  auto* box = new ZEMDlgNotify(parent, ZEMString("NotifyMode"), kWarningStyle);
  // Its OK comes back to the panel.
  if (parent != this) box->SetFather(this);
  box->SetTitle(ZEMUStr("Warning"));
  box->SetText(text);
  AddAnalyseNotificationCB(box, box->GetNfyOKNotification()->IsA(), ZEMCommandMethodCast(closed));
  box->SetVisibility(ZEMDlgShow);
  return box;
}

void ZEMHeaderResources::TitleModifiedCB(ZEMCommand*, ZEMNotification*, void*) {
  const ZEMUnicodeString typed = _edTitle->GetText();
  Custo().Trace("%s title changed\n", typed.ToUTF8().c_str());
  ZEMCommandHeader* header = _header.Get();
  if (!header) return;
  ZEMKeepAlive hold(header);
  // An empty title is not accepted: the field goes back to the header's title and no box is shown.
  if (typed.IsEmpty()) {
    _edTitle->SetText(header->GetTitle());
    return;
  }
  // Nothing to do when the field equals the header, which is also the case after the field was
  // refilled from it.
  if (typed == header->GetTitle()) return;
  // One walk: the first other header of that title (case ignored) decides.
  const int count = ZEMCommandHeader::GetHeaderCount(1);
  for (int i = 1; i <= count; ++i) {
    ZEMCommandHeader* other = ZEMCommandHeader::GetHeaderFromList(i);
    // The header itself is left out of the comparison, so changing only the case of its own title,
    // such as "open" to "Open", is not a clash.
    if (!other || other == header || !SameNoCase(other->GetTitle(), typed)) continue;
    // A shared title is refused if the other header is a macro command, or if there is no
    // application frame. Otherwise the walk ends and the title is accepted although another
    // command has it.
    if (!l_ZEMApplicationFrame::GetFrame() || IsMacroCommandId(other->GetID(), 1) == S_OK) {
      _titleWarningText = ZEMMsgCatalog::SubstituteParameters(_titleWarningMessage, {typed});
      _titleBox = Warn(_titleWarningText, &ZEMHeaderResources::TitleWarningClosedCB);
      return;
    }
    break;
  }
  ReplaceSelectedLine(typed);
  header->SetTitle(typed);
}

void ZEMHeaderResources::AliasModifiedCB(ZEMCommand*, ZEMNotification*, void*) {
  const ZEMUnicodeString typed = _aliasText->GetText();
  Custo().Trace("%s alias changed\n", typed.ToUTF8().c_str());
  ZEMCommandHeader* header = _header.Get();
  if (!header) return;
  ZEMKeepAlive hold(header);
  // An empty alias is put back like an empty title. It also never reaches the comparison, so the
  // many headers that may have no alias cannot clash with it.
  if (typed.IsEmpty()) {
    _aliasText->SetText(header->GetUserAlias());
    return;
  }
  if (typed == header->GetUserAlias()) return;
  const int count = ZEMCommandHeader::GetHeaderCount(1);
  for (int i = 1; i <= count; ++i) {
    ZEMCommandHeader* other = ZEMCommandHeader::GetHeaderFromList(i);
    if (!other || other == header || !SameNoCase(other->GetUserAlias(), typed)) continue;
    // Unlike titles, a shared alias is refused whatever kind of command holds it. The message
    // names both the alias and the title of its holder.
    _aliasWarningText = ZEMMsgCatalog::SubstituteParameters(_aliasWarningMessage, {typed, other->GetTitle()});
    _aliasBox = Warn(_aliasWarningText, &ZEMHeaderResources::AliasWarningClosedCB);
    return;
  }
  header->SetUserAlias(typed);
}

void ZEMHeaderResources::TitleWarningClosedCB(ZEMCommand* from, ZEMNotification*, void*) {
  if (ZEMCheckFailed(from)) return;
  RemoveAnalyseNotificationCB(from);
  // The box is the sender of this notification, so it is unsubscribed first and destroyed later,
  // not deleted on the spot.
  from->RequestDelayedDestruction();
  _titleBox.Reset();
  // The refused text stood in the field while the box was open; the header never took it, so its
  // title is the one to restore.
  if (ZEMCommandHeader* header = _header.Get()) _edTitle->SetText(header->GetTitle());
}

void ZEMHeaderResources::AliasWarningClosedCB(ZEMCommand* from, ZEMNotification*, void*) {
  if (ZEMCheckFailed(from)) return;
  RemoveAnalyseNotificationCB(from);
  from->RequestDelayedDestruction();
  _aliasBox.Reset();
  // The header still has its former alias, because AliasModifiedCB returned before setting the new
  // one.
  if (ZEMCommandHeader* header = _header.Get()) _aliasText->SetText(header->GetUserAlias());
}

void ZEMHeaderResources::ReplaceSelectedLine(const ZEMUnicodeString& title) {
  ZEMDlgSelectorList* list = _dialog ? _dialog->GetCommandsList() : nullptr;
  // Acts only on a single selected line; with none or several there is no telling which line
  // belongs to the header.
  if (!list || list->GetSelectCount() != 1) return;
  const int line = list->GetSelect();
  list->SetLine(title, line);
  list->SetSelect(line, 0);
  list->RemoveLine(line + 1);
}

ZEMDlgNotify* ZEMHeaderResources::GetTitleWarning() const { return _titleBox.Get(); }
ZEMDlgNotify* ZEMHeaderResources::GetAliasWarning() const { return _aliasBox.Get(); }

// ---------------------------------------------------------------- icons

int ZEMHeaderResources::IconFits(const ZEMString& iconName) {
  // A bare name only: the icon never names a file outside the folders.
  if (iconName.IsEmpty() || !ZEMIsBareName(iconName.ConvertToChar())) return 0;
  const char* list = ZEMGetEnv("ZEMGraphicPath");
  std::vector<std::string> folders;
  // With no folder list, or one that cannot be split, no icon counts as fitting.
  if (!list || !ZEMSysDecomposeConcatenatedPath(list, folders)) return 0;
  // Stands as the size folder if the repository is missing.
  ZEMString size("normal");
  if (ZEMSettingRepository* general = ZEMSettingRepository::GetRepository("FrameGeneral"))
    general->ReadSetting("IconSize", size);
  // The size subfolders are searched before the plain folders. With "/a/icons" and "/b/KVB/icons"
  // and the size "normal", the order is "/a/icons/normal", "/b/KVB/icons/normal", "/a/icons".
  // Folders without "icons" in their path are left out, and those with "KVB" take part only
  // through their size subfolder.
  std::vector<std::string> search;
  for (const std::string& folder : folders)
    if (folder.find("icons") != std::string::npos) search.push_back(folder + "/" + size.str());
  for (const std::string& folder : folders)
    if (folder.find("icons") != std::string::npos && folder.find("KVB") == std::string::npos) search.push_back(folder);
  for (const std::string& folder : search) {
    const std::string path = folder + "/" + iconName.str() + ".bmp";
    if (!ZEMIsRegularFile(path)) continue;
    ZEMPixelImage* image = ZEMPixelImage::CreateFromFile(ZEMString(path), 1);
    // Unreadable: it fits nowhere here; the next folder may hold a good one.
    if (!image) continue;
    int width = 0, height = 0;
    image->GetSize(width, height);
    // Released before the size is judged, so neither the return nor the next turn of the loop
    // leaves an image behind.
    image->Release();
    // Both limits are exclusive: 34 by 44 fits, while 35 by 44 or 34 by 45 does not. An image that
    // is too large does not end the search, as a later folder may hold a smaller one of the same
    // name.
    if (width < 35 && height < 45) return 1;
  }
  return 0;
}

ZEMIconBrowse* ZEMHeaderResources::GetIconBrowser() const { return _iconBrowser.Get(); }

void ZEMHeaderResources::SetIconBrowser(ZEMIconBrowse* browser) { _iconBrowser = browser; }

void ZEMHeaderResources::EditIconCB(ZEMCommand*, ZEMNotification*, void*) {
  Custo().Trace("EditIconCB\n");
  // The button works as a toggle: pressed while a browser is open, it cancels that browser and
  // opens no other. A browser already destroyed counts as none.
  if (ZEMIconBrowse* browser = _iconBrowser.Get(); browser && !browser->IsDestroyed()) {
    browser->Cancel();
    _iconBrowser.Reset();
    return;
  }
  _iconBrowser = new ZEMIconBrowse();
}

void ZEMHeaderResources::FileBrowserCB(ZEMCommand*, ZEMNotification*, void*) {
  auto* box = new ZEMDlgStdFile(_resFrame, ZEMString("fileBrowser"), 512, {ZEMString("bmp")});
  // Kept in a handle because both closing callbacks fetch the box from here, not from their
  // sender.
  _fileBrowser = box;
  box->SetTitle(ZEMGetCatalogMessage(kOwnTexts, "fileBrowser.Title", ZEMUStr("Icon File")));
  AddAnalyseNotificationCB(box, box->GetDiaOKNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::FileBrowserOKCB));
  AddAnalyseNotificationCB(box, box->GetDiaCANCELNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::FileBrowserCloseCB));
  AddAnalyseNotificationCB(box, box->GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::FileBrowserCloseCB));
  box->SetVisibility(ZEMDlgShow);
}

void ZEMHeaderResources::FileBrowserOKCB(ZEMCommand* from, ZEMNotification*, void*) {
  if (ZEMCheckFailed(from)) return;
  ZEMDlgStdFile* box = _fileBrowser.Get();
  if (ZEMCheckFailed(box)) return;
  ZEMUnicodeString path;
  box->GetSelection(path);
  std::string name(ZEMPathFileName(path.ToUTF8()));
  // Only the last extension is cut: "/a/icons/I_Open.bmp" ends as "I_Open" and "x.y.bmp" as "x.y".
  // The folder is dropped as well, since icons are looked up by bare name.
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  // With no file chosen the name is empty; the browser then closes and the icon stays as it was.
  if (_dialog && !name.empty()) _dialog->IconSelected(ZEMString(name));
  box->SetVisibility(ZEMDlgHide);
  RemoveAnalyseNotificationCB(box);
  box->RequestDelayedDestruction();
}

void ZEMHeaderResources::FileBrowserCloseCB(ZEMCommand* from, ZEMNotification*, void*) {
  if (ZEMCheckFailed(from)) return;
  ZEMDlgStdFile* box = _fileBrowser.Get();
  if (ZEMCheckFailed(box)) return;
  RemoveAnalyseNotificationCB(box);
  box->RequestDelayedDestruction();
}

ZEMDlgStdFile* ZEMHeaderResources::GetFileBrowser() const { return _fileBrowser.Get(); }

// ---------------------------------------------------------------- reset

void ZEMHeaderResources::ResetCB(ZEMCommand*, ZEMNotification*, void*) {
  // One reset dialog at a time: a second press leaves the open one alone.
  if (ZEMDlgDialog* open = _resetDialog.Get(); open && !open->IsDestroyed()) return;
  ZEMDialog* parent = BoxParent(this);
  auto* box = Titled(new ZEMDlgDialog(parent, ZEMString("ResetDialog"), 0xE00 | ZEMDlgWithOKCancelButtons));
  if (parent != this) box->SetFather(this);
  _resetDialog = box;
  auto* frame = new ZEMDlgFrame(box, ZEMString("ResetFrame"));
  box->SetAttachment(frame, ZEMDlgAttachAllSides);
  Titled(new ZEMDlgLabel(frame, ZEMString("ResetLabel")));
  // Only the first button is remembered, because ResetOKCB takes "not checked" as the choice of
  // the second. It starts checked, so OK without a further choice resets just the shown command.
  _radio1 = Titled(new ZEMDlgRadioButton(frame, ZEMString("RadioButton1")));
  Titled(new ZEMDlgRadioButton(frame, ZEMString("RadioButton2")));
  _radio1->SetState(ZEMDlgChecked, 0);
  AddAnalyseNotificationCB(box, box->GetDiaOKNotification()->IsA(), ZEMCommandMethodCast(&ZEMHeaderResources::ResetOKCB));
  AddAnalyseNotificationCB(box, box->GetDiaCANCELNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::ResetCloseCB));
  AddAnalyseNotificationCB(box, box->GetWindCloseNotification()->IsA(),
                           ZEMCommandMethodCast(&ZEMHeaderResources::ResetCloseCB));
  box->SetVisibility(ZEMDlgShow);
}

// The radio button belongs to the dialog, so its raw pointer must be cleared together with the
// handle. Calling this with no dialog left is harmless.
void ZEMHeaderResources::ForgetResetDialog() {
  if (ZEMDlgDialog* box = _resetDialog.Get()) {
    RemoveAnalyseNotificationCB(box);
    box->RequestDelayedDestruction();
  }
  _resetDialog.Reset();
  _radio1 = nullptr;
}

void ZEMHeaderResources::ResetCloseCB(ZEMCommand*, ZEMNotification*, void*) { ForgetResetDialog(); }

ZEMDlgDialog* ZEMHeaderResources::GetResetDialog() const { return _resetDialog.Get(); }

void ZEMHeaderResources::ResetOKCB(ZEMCommand*, ZEMNotification*, void*) {
  ZEMApplicationFrame::SetBusyCursor();
  // Blanks the preview first; ShowIcon fills it again at the end of either branch if a header is
  // shown.
  _iconPict->SetIconName(ZEMString("I_Empty"));
  ZEMCommandHeader* shown = _header.Get();
  ZEMKeepAlive hold(shown);
  // Read while the reset dialog still exists, as ForgetResetDialog clears the pointer.
  const bool one = _radio1 && _radio1->GetState() == ZEMDlgChecked;
  if (one && shown) {
    ZEMUnicodeString title = shown->GetDefaultTitle();
    // A macro's default title is its identifier: it keeps the user's. So
    // does a command without a title of its resources, which would become
    // a blank line.
    if ((_dialog && shown->GetCategory2() == _dialog->GetMacCmdsStr() &&
         title == ZEMUnicodeString::FromUTF8(shown->GetID().str())) ||
        title.IsEmpty())
      title = shown->GetTitle();
    const ZEMUnicodeString accelerator = shown->GetDefaultAccelerator(), alias = shown->GetDefaultUserAlias();
    const ZEMString normal = shown->GetDefaultIconName(0);
    ZEMString focused = shown->GetDefaultIconName(4), pressed = shown->GetDefaultIconName(2);
    // A command may have a default icon for the normal state only. From "I_Open" the pressed icon
    // then becomes "IP_Open" and the focused one "IF_Open", while a default of its own is kept.
    if (pressed.IsEmpty()) pressed = Derived(normal, "IP_");
    if (focused.IsEmpty()) focused = Derived(normal, "IF_");
    shown->SetTitle(title);
    shown->SetUserAlias(alias);
    shown->SetAccelerator(accelerator);
    shown->SetIconName(normal, 0);
    shown->SetIconName(focused, 4);
    shown->SetIconName(pressed, 2);
    ReplaceSelectedLine(title);
    _edTitle->SetText(title);
    // Read back from the header, so that the editor shows what the header holds after the set.
    if (_accelFrame) _accelFrame->SetAccelerator(shown->GetAccelerator());
    _aliasText->SetText(alias);
    ShowIcon(shown);
    if (_dialog) _dialog->UpdateIconFrame();
  } else if (!one && _dialog && _dialog->GetCommandsList()) {
    ZEMDlgSelectorList* list = _dialog->GetCommandsList();
    const ZEMUnicodeString category = _dialog->GetCurrentCategory();
    // "All commands" and "macros" are entries of the dialog and not compared with a header's
    // category. For these two, presence in the list alone decides which commands are reset.
    const bool filter = category != _dialog->GetAllCmdsStr() && category != _dialog->GetMacCmdsStr();
    const int count = ZEMCommandHeader::GetHeaderCount(1);
    for (int i = 1; i <= count; ++i) {
      ZEMCommandHeader* header = ZEMCommandHeader::GetHeaderFromList(i);
      if (!header || header->GetVisibility() == 0 || (filter && header->GetCategory2() != category)) continue;
      // The line is looked up by the present title, so this must happen before SetTitle changes
      // it. A header that is not in the list stays at -1 and is not reset.
      int line = -1;
      for (int k = 0; k < list->GetLineCount() && line < 0; ++k)
        if (list->GetLine(k) == header->GetTitle()) line = k;
      if (line < 0) continue;
      ZEMKeepAlive holdHeader(header);
      const ZEMUnicodeString title = header->GetDefaultTitle().IsEmpty() ? header->GetTitle() : header->GetDefaultTitle();
      header->SetTitle(title);
      header->SetUserAlias(header->GetDefaultUserAlias());
      header->SetAccelerator(header->GetDefaultAccelerator());
      header->SetIconName(header->GetDefaultIconName(0), 0);
      header->SetIconName(header->GetDefaultIconName(4), 4);
      header->SetIconName(header->GetDefaultIconName(2), 2);
      // Noted before the line is replaced, because inserting and removing lines can move the
      // selection; it is put back only if it was on this line.
      const bool selected = list->GetSelect() == line;
      list->SetLine(title, line);
      list->RemoveLine(line + 1);
      if (selected) list->SetSelect(line, 0);
    }
    if (shown) {
      const ZEMUnicodeString title = shown->GetTitle();
      // The loop above may have changed the shown command's title, so its line is found by the
      // present title and selected before the dialog refreshes its icon frame.
      for (int k = 0; k < list->GetLineCount(); ++k)
        if (list->GetLine(k) == title) {
          list->SetSelect(k, 0);
          break;
        }
      _dialog->UpdateIconFrame();
      _edTitle->SetText(title);
      _aliasText->SetText(shown->GetDefaultUserAlias());
      if (_accelFrame) _accelFrame->SetAccelerator(shown->GetAccelerator());
      ShowIcon(shown);
    }
  }
  // Reached on every path, so OK closes the dialog even if there was no header or no list to work
  // on. It comes last because the radio button had to be read first.
  ForgetResetDialog();
}
