#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmLayout;

// The base of the frame's editor-dependent headers (window, view, compass
// commands): available when made (or cloned) while an editor is current.
// Texts, icons and accelerators are sought under "ZEMCommandHeaderWithEditor"
// first.
class ExportedByZEMApplicationFrame ZEMCommandHeaderWithEditor : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, void* argument,
                             ZEMFrmState state);
  // The command header's other forms.
  ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& className, const ZEMString& argument,
                             ZEMFrmState state);
  ZEMCommandHeaderWithEditor(const ZEMString& identifier, const ZEMString& library, ZEMFrmState state);
  ZEMCommandHeaderWithEditor(const ZEMString& identifier, ZEMFrmState state);
  ~ZEMCommandHeaderWithEditor() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // Run by every constructor (and so by Clone) only: the availability found
  // then is kept.
  virtual void CheckEditor();
  ZEMFrmLayout* GetLayout() const { return _layout.Get(); }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandHeaderWithEditor(ZEMCommandHeader* source);

private:
  void Check();
  // Taken from the current layout by every constructor, never counted.
  ZEMWeakRef<ZEMFrmLayout> _layout;
};
