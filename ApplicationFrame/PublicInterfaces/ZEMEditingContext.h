#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCommandHeader;
class ZEMCommandHeaderList;
class ZEMFrmEditor;

// An editor's own small context: its editor, the names of its workshop and
// workbench (nothing sets them: both stay empty) and a header lookup (an
// editor's context has no list of its own and finds nothing).
class ExportedByZEMApplicationFrame ZEMEditingContext : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  explicit ZEMEditingContext(ZEMFrmEditor* editor);
  // Sends DestroyEvent on its own callback manager first.
  ~ZEMEditingContext() override;

  // "ZEMEditingContextDestroyEventEvt".
  static const char* DestroyEvent();

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  ZEMString GetWorkshopName() const { return ZEMString(""); }
  ZEMString GetWorkbenchName() const { return ZEMString(""); }
  ZEMCommandHeader* GetHeaderFromList(const ZEMString& identifier, unsigned char load);

private:
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMCommandHeaderList* _headerList = nullptr;  // the frame's global list without editor
};
