#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// A module's header of the command that leaves the object being edited in
// place: available only while the UI-active object of the editor current
// at its making sits in a site other than the document. Made while no
// editor is current, it stays unavailable and follows nothing.
class ExportedByZEMApplicationFrame ZEMFrmDeactivateHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ZEMFrmDeactivateHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className,
                         void* argument);
  ~ZEMFrmDeactivateHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  virtual void CheckDeactivate();
  void CheckDeactivateCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  ZEMFrmEditor* GetFollowedEditor() const { return _editor.Get(); }

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFrmDeactivateHeader(ZEMCommandHeader* source);

private:
  void FollowCurrentEditor();
  ZEMWeakRef<ZEMFrmEditor> _editor;
};
