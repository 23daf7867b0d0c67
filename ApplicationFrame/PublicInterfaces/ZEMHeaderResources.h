#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgFrame.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMAcceleratorFrame;
class ZEMCommandHeader;
class ZEMDlgEditor;
class ZEMDlgLabel;
class ZEMDnDCustomize;
class ZEMDlgDialog;
class ZEMDlgNotify;
class ZEMDlgPushButton;
class ZEMDlgRadioButton;
class ZEMDlgStdFile;
class ZEMIconBrowse;

// "HeaderResources", the command properties panel of the customise dialog:
// the title ("edTitle"), user alias ("AliasText") and accelerator (the
// accelerator editor, ZEMAcceleratorFrame) of the header selected in the
// dialog's command list. An accelerator the editor accepts goes to the
// header at once. The dialog makes the panel hidden and reads the title and
// accelerator when it closes. A typed title or alias that another command
// holds is refused with a box (the field comes back on its OK); the icon
// comes from the icon browser or a bitmap file box; Reset... gives one
// command, or every command of the list, its resources' values again.
class ExportedByZEMApplicationFrame ZEMHeaderResources : public ZEMDlgFrame {
  ZEMDeclareClass;

public:
  ZEMHeaderResources(ZEMDialog* father, ZEMCommandHeader* header, ZEMDnDCustomize* dialog);
  ~ZEMHeaderResources() override;

  // The header shown, also by the accelerator editor (null: the fields stay
  // as they are).
  void SetHeader(ZEMCommandHeader* header);
  ZEMCommandHeader* GetHeader() const { return _header.Get(); }
  // Shows the header: its title, alias and accelerator (a removed one as an
  // empty field); the accelerator editor is insensitive until one of the
  // header's representations in a menu opens it.
  void UpdateFromHeader();
  // The editor accepted a text: the header takes it.
  void AcceleratorModifiedCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // 8 sensitive, 16 insensitive.
  void SetAcceleratorSensitivity(unsigned long sensitivity);
  // The text of the accelerator field; text is untouched without the field.
  void GetAccelerator(ZEMUnicodeString& text) const;

  ZEMDnDCustomize* GetCustomizeDialog() const { return _dialog; }
  ZEMDlgEditor* GetTitleField() const { return _edTitle; }
  ZEMDlgEditor* GetAcceleratorField() const;
  ZEMAcceleratorFrame* GetAcceleratorFrame() const { return _accelFrame; }

  ZEMString GetResourceFilename(int level) const override;

  // --- title, alias, icon and reset ---------------------------------------
  void TitleModifiedCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void AliasModifiedCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void TitleWarningClosedCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void AliasWarningClosedCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // Opens the icon browser, or cancels the open one.
  void EditIconCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  // A new bitmap file box; its OK hands the file's name without extension
  // to the customise dialog.
  void FileBrowserCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void FileBrowserOKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void FileBrowserCloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void ResetCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void ResetOKCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void ResetCloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  // Whether the icon's bitmap, found in the ZEMGraphicPath folders holding
  // "icons" (their icon-size sub-folder first, then the folders themselves
  // unless "KVB"), is smaller than 35 x 45 pixels. A bitmap that cannot be
  // read fits nowhere: the next folder is tried.
  static int IconFits(const ZEMString& iconName);
  ZEMIconBrowse* GetIconBrowser() const;
  void SetIconBrowser(ZEMIconBrowse* browser);
  ZEMDlgNotify* GetTitleWarning() const;
  ZEMDlgNotify* GetAliasWarning() const;
  ZEMDlgDialog* GetResetDialog() const;
  ZEMDlgStdFile* GetFileBrowser() const;
  ZEMDlgLabel* GetIconPicture() const { return _iconPict; }
  ZEMDlgEditor* GetAliasField() const { return _aliasText; }

private:
  // Shows the header's normal icon in the picture (fitting or too big).
  void ShowIcon(ZEMCommandHeader* header);
  // The selected line of the command list becomes title.
  void ReplaceSelectedLine(const ZEMUnicodeString& title);
  ZEMDlgNotify* Warn(const ZEMUnicodeString& text, void (ZEMHeaderResources::*closed)(ZEMCommand*, ZEMNotification*, void*));
  void ForgetResetDialog();

  ZEMWeakRef<ZEMCommandHeader> _header;
  ZEMDlgFrame* _resFrame = nullptr;
  ZEMDlgLabel* _laTitle = nullptr;
  ZEMDlgEditor* _edTitle = nullptr;
  ZEMDlgLabel* _alias = nullptr;
  ZEMDlgEditor* _aliasText = nullptr;
  ZEMAcceleratorFrame* _accelFrame = nullptr;
  ZEMDnDCustomize* _dialog = nullptr;
  ZEMDlgLabel* _laIconNormal = nullptr;
  ZEMDlgPushButton* _edIconNormal = nullptr;
  ZEMDlgPushButton* _iconFileBrowser = nullptr;
  ZEMWeakRef<ZEMDlgStdFile> _fileBrowser;
  ZEMDlgLabel* _iconPict = nullptr;
  ZEMWeakRef<ZEMDlgDialog> _resetDialog;
  ZEMDlgRadioButton* _radio1 = nullptr;
  ZEMDlgPushButton* _resetButton = nullptr;
  ZEMUnicodeString _aliasWarningText;
  ZEMUnicodeString _titleWarningText;
  ZEMUnicodeString _titleWarningMessage;
  ZEMUnicodeString _aliasWarningMessage;
  ZEMWeakRef<ZEMIconBrowse> _iconBrowser;
  ZEMWeakRef<ZEMDlgNotify> _titleBox;
  ZEMWeakRef<ZEMDlgNotify> _aliasBox;
};
