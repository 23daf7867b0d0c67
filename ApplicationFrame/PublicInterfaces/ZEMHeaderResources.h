#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgFrame.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCommandHeader;
class ZEMDlgEditor;
class ZEMDlgLabel;
class ZEMDnDCustomize;

// "HeaderResources", the command properties panel of the customise dialog:
// the title ("edTitle"), user alias ("AliasText") and accelerator
// ("AcceleratorText") of the header selected in the dialog's command list.
// The dialog makes it hidden and reads the title and accelerator fields when
// it closes. For now the fields show the header; their checks and the icon
// choice come with the properties panel.
class ExportedByZEMApplicationFrame ZEMHeaderResources : public ZEMDlgFrame {
  ZEMDeclareClass;

public:
  ZEMHeaderResources(ZEMDialog* father, ZEMCommandHeader* header, ZEMDnDCustomize* dialog);
  ~ZEMHeaderResources() override;

  // The header shown (null: the fields stay as they are).
  void SetHeader(ZEMCommandHeader* header);
  ZEMCommandHeader* GetHeader() const { return _header.Get(); }
  // Shows the header: its title, alias and accelerator (a removed one as an
  // empty field); the accelerator field is insensitive until a
  // representation opens it.
  void UpdateFromHeader();
  // 8 sensitive, 16 insensitive.
  void SetAcceleratorSensitivity(unsigned long sensitivity);
  // The text of the accelerator field; text is untouched without the field.
  void GetAccelerator(ZEMUnicodeString& text) const;

  ZEMDnDCustomize* GetCustomizeDialog() const { return _dialog; }
  ZEMDlgEditor* GetTitleField() const { return _edTitle; }
  ZEMDlgEditor* GetAcceleratorField() const { return _accelerator; }

  ZEMString GetResourceFilename(int level) const override;

private:
  ZEMWeakRef<ZEMCommandHeader> _header;
  ZEMDlgFrame* _resFrame = nullptr;
  ZEMDlgLabel* _laTitle = nullptr;
  ZEMDlgEditor* _edTitle = nullptr;
  ZEMDlgLabel* _alias = nullptr;
  ZEMDlgEditor* _aliasText = nullptr;
  ZEMDlgLabel* _laAccelerator = nullptr;
  ZEMDlgEditor* _accelerator = nullptr;
  ZEMDnDCustomize* _dialog = nullptr;
};
