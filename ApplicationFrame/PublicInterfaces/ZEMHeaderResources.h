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

// "HeaderResources", the command properties panel of the customise dialog:
// the title ("edTitle"), user alias ("AliasText") and accelerator (the
// accelerator editor, ZEMAcceleratorFrame) of the header selected in the
// dialog's command list. An accelerator the editor accepts goes to the
// header at once. The dialog makes the panel hidden and reads the title and
// accelerator when it closes. The title and alias checks and the icon choice
// come with the rest of the panel.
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

private:
  ZEMWeakRef<ZEMCommandHeader> _header;
  ZEMDlgFrame* _resFrame = nullptr;
  ZEMDlgLabel* _laTitle = nullptr;
  ZEMDlgEditor* _edTitle = nullptr;
  ZEMDlgLabel* _alias = nullptr;
  ZEMDlgEditor* _aliasText = nullptr;
  ZEMAcceleratorFrame* _accelFrame = nullptr;
  ZEMDnDCustomize* _dialog = nullptr;
};
