#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMFileHeader.h"
#include "ZEMIDocEvents.h"

// The document contents command; state 1. Made (or cloned) unavailable; it
// becomes available at once when the file information query has nothing
// pending on the current document's file, else when the document tells
// that its file is in (its loaded event). Without a current document it
// stays unavailable.
class ExportedByZEMApplicationFrame ZEMFileHeaderForZEMIA : public ZEMFileHeader {
  ZEMDeclareClass;

public:
  ZEMFileHeaderForZEMIA(const ZEMString& identifier, const ZEMString& library, const ZEMString& className);
  ~ZEMFileHeaderForZEMIA() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;

  // The document it waits on, null when it waits on none.
  ZEMIDocEvents* GetWaitedDocument() const { return _docEvents.get(); }
  void DocumentLoadedCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMFileHeaderForZEMIA(ZEMCommandHeader* source);

private:
  void WaitForDocument();
  void StopWaiting();
  ZEMIDocEvents_var _docEvents;
};
