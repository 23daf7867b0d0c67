#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeaderWithCSO.h"
#include "ZEMSysWeakRef.h"

class ZEMFrmEditor;

// The header of the Edit menu's Copy, Cut, Paste, Paste Special, Link and
// Delete (the mode). Its availability follows the selection of the editor
// current when it was made, what that editor's UI-active object says of it
// (its selection filter, its availability manager) and, for paste and link,
// the object clipboard. It checks again on each change of the selection,
// after each change of the UI-active object and on each modification of the
// object clipboard; an unchanged answer sends no availability event.
class ExportedByZEMApplicationFrame ZEMCCPEditHeader : public ZEMCommandHeaderWithCSO {
  ZEMDeclareClass;

public:
  enum CCP_MODE { Copy = 0, Cut = 1, Paste = 2, Link = 3, Delete = 4, PasteLike = 5 };
  ZEMCCPEditHeader(const ZEMString& identifier, const ZEMString& library, const ZEMString& className, CCP_MODE mode);
  ~ZEMCCPEditHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  CCP_MODE IsMode() const { return _mode; }
  // The availability last applied (0 for a new header, a clone's source's).
  int GetAvailabilityState() const { return _availability; }

  void CheckCSO(ZEMCSO* selection) override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCCPEditHeader(ZEMCommandHeader* source);
  virtual void CheckClipboard();

private:
  void CheckCSOCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void CheckClipboardCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  void Follow(int clone);
  void Apply(int value);
  int ValueFromSelection(ZEMCSO* selection);

  CCP_MODE _mode = Copy;
  int _availability = 0;
  ZEMWeakRef<ZEMFrmEditor> _editor;
};
