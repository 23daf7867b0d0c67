#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgFrame.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class AccelModifNotification;
class ZEMCommandHeader;
class ZEMDlgEditor;
class ZEMDlgLabel;
class ZEMDlgNotify;
class ZEMDlgPushButton;
class ZEMDlgSelectorList;
class ZEMFrmDialog;

// "AcceleratorFrame": edits one keyboard accelerator as text, typed or
// composed with "Ctrl", "Shift", "Alt" and "Other" (a list of key names).
// Every change is checked at once against fixed rules and against the
// accelerators of every header of the current list. An accepted text
// becomes the current accelerator, the headers of the edited command that
// held it before, the same-title headers and the hidden headers holding it
// give it up, and the frame sends its AccelModifNotification to its father,
// which reads the text and applies it. A refused text changes no header:
// a warning box shows, and its OK puts the current accelerator back.
class ExportedByZEMApplicationFrame ZEMAcceleratorFrame : public ZEMDlgFrame {
  ZEMDeclareClass;

public:
  ZEMAcceleratorFrame(ZEMDialog* father, ZEMCommandHeader* header);
  ~ZEMAcceleratorFrame() override;

  // The field's whole text; text is untouched without the field.
  void GetAccelerator(ZEMUnicodeString& text) const;
  // Shows text (an empty field for a removed accelerator) and makes it the
  // current accelerator.
  void SetAccelerator(const ZEMUnicodeString& text);
  // The last text set or accepted.
  const ZEMUnicodeString& GetCurrentAccelerator() const { return _current; }
  // The edited header (null: none); its identity keys are computed again.
  void SetHeader(ZEMCommandHeader* header);
  ZEMCommandHeader* GetHeader() const { return _header.Get(); }
  AccelModifNotification* GetAccelModifNotification() const { return _notification; }
  ZEMDlgEditor* GetEditor() const { return _accelEditor; }
  // The key list while it is open, else null.
  ZEMFrmDialog* GetKeyList() const { return _keyList; }
  ZEMDlgSelectorList* GetKeyListLines() const { return _keyLines; }
  // The last warning box while it is open.
  ZEMDlgNotify* GetWarning() const { return _warning.Get(); }

  ZEMString GetResourceFilename(int level) const override;

  // The two texts by which two headers are taken for one command: argument,
  // library, class and title; long help and title. Empty without a header.
  static void IdentityKeys(ZEMCommandHeader* header, ZEMUnicodeString& key1, ZEMUnicodeString& key2);

  // The buttons "Ctrl", "Shift", "Alt" add their name; called with no
  // sender, data is the ZEMUnicodeString key name to add.
  void AddKeyCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CheckAcceleratorCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void OtherCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void SelectKeyCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CloseKeyListCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void WarningClosedCB(ZEMCommand* from, ZEMNotification* notification, void* data);

private:
  void Warn(const char* key, const char* text, const std::vector<ZEMUnicodeString>& params = {});
  void Accept(const ZEMUnicodeString& text);

  ZEMDlgLabel* _label = nullptr;
  ZEMDlgEditor* _accelEditor = nullptr;
  ZEMDlgFrame* _buttons = nullptr;
  ZEMFrmDialog* _keyList = nullptr;
  ZEMDlgSelectorList* _keyLines = nullptr;
  ZEMUnicodeString _current;
  AccelModifNotification* _notification = nullptr;
  ZEMWeakRef<ZEMCommandHeader> _header;
  ZEMUnicodeString _key1;
  ZEMUnicodeString _key2;
  ZEMWeakRef<ZEMDlgNotify> _warning;
};
