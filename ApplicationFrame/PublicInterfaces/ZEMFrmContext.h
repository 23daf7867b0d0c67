#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"
#include "ZEMList.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdWorkbench;
class ZEMCmdWorkshop;
class ZEMFrmEditor;
class ZEMFrmWindow;
class ZEMPathElement;
using ZEMListPtrZEMFrmEditor = ZEMListPtrT<ZEMFrmEditor>;

// The editing context: which editor, window, workshop and workbench are
// current. Every change goes through its setters. A setter marks its kind
// of change as in progress and as made, lets the frame, the workshop or the
// editor carry the change out, and when the outermost setter of a nested
// chain ends the events of every change made go out once, in a fixed order
// (SendEvents). A setter called again while its own kind of change is in
// progress returns at once: that is what breaks the loops between the
// context, the frame letter, the workshops and the editors.
// The first context made is the process's.
class ExportedByZEMApplicationFrame ZEMFrmContext : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  // The kinds of change, as bits of both masks.
  enum : unsigned int {
    WorkbenchBit = 1,
    WorkshopBit = 2,
    WorkbenchNameBit = 4,
    WorkshopNameBit = 8,
    ActivePathBit = 16,
    UIActivePathBit = 32,
    WindowBit = 64,
    EditorBit = 128
  };

  ZEMFrmContext();
  ~ZEMFrmContext() override;

  // The context, or null before start-up.
  static ZEMFrmContext* GetContext();
  // "ZEMFrmContextFrmContextModifiedEvt", sent on the context itself at the
  // end of every outermost change.
  static const char* FrmContextModified();
  // A new list (the caller's) of the editors added and still alive; null
  // without context or when no editor was ever added.
  static ZEMListPtrZEMFrmEditor* GetActiveEditorList();

  void AddEditor(ZEMFrmEditor* editor);
  void RemoveEditor(ZEMFrmEditor* editor);

  ZEMFrmEditor* GetEditor() const { return _editor.Get(); }
  ZEMFrmWindow* GetWindow() const { return _window; }
  ZEMCmdWorkshop* GetWorkshop() const { return _workshop.Get(); }
  ZEMCmdWorkbench* GetWorkbench() const { return _workbench.Get(); }
  const ZEMString& GetWorkshopName() const { return _workshopName; }
  const ZEMString& GetWorkbenchName() const { return _workbenchName; }
  // The mask of the changes in progress.
  int GetTransaction() const { return static_cast<int>(_inProgress); }
  // The mask of the changes made since the last SendEvents.
  int GetChangesMade() const { return static_cast<int>(_made); }

  void SetEditor(ZEMFrmEditor* editor);
  // The window is not held: the window clears it when it goes.
  void SetWindow(ZEMFrmWindow* window);
  // mode is handed on to the frame letter.
  void SetWorkshop(ZEMCmdWorkshop* workshop, int mode);
  void SetWorkshopName(const ZEMString& name);
  // With a workshop other than the current one, only that workshop's
  // current workbench changes.
  void SetWorkbench(ZEMCmdWorkbench* workbench, ZEMCmdWorkshop* workshop = nullptr);
  void SetWorkbenchName(const ZEMString& name);
  // The active path of editor (the current editor without one), through its
  // active object, whose answer it gives (0 when an active-path change was
  // already made in the same outer change). The pointer form answers E_FAIL
  // when called inside another active-path change and without editor or
  // active object; without an editor it passes the flag 1 on. The reference
  // forms send no events.
  HRESULT SetActivePath(ZEMPathElement* path, ZEMFrmEditor* editor, unsigned char flag);
  HRESULT SetActivePath(ZEMPathElement* path, unsigned char flag);
  void SetActivePath(const ZEMPathElement& path, ZEMFrmEditor* editor, unsigned char flag);
  void SetActivePath(const ZEMPathElement& path, unsigned char flag);
  // The UI-active object's path of editor (the current editor without one).
  void SetUIActivePath(const ZEMPathElement& path, ZEMFrmEditor* editor);
  void SetUIActivePath(const ZEMPathElement& path);

private:
  // Steps 1 and 2 of every setter: false when bit is already in progress;
  // wasMade tells whether bit had been made earlier in the chain.
  bool Begin(unsigned int bit, bool& wasMade);
  // Step 4 and, when send, step 6.
  void End(unsigned int bit, bool send);
  void SendEvents();

  ZEMWeakRef<ZEMCmdWorkbench> _workbench;
  ZEMWeakRef<ZEMCmdWorkshop> _workshop;
  ZEMString _workshopName;
  ZEMString _workbenchName;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMWeakRef<ZEMFrmEditor> _previousEditor;
  ZEMFrmWindow* _window = nullptr;
  std::vector<ZEMWeakRef<ZEMFrmEditor>>* _openEditors = nullptr;
  unsigned int _inProgress = 0;
  unsigned int _made = 0;
};
