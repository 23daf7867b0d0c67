/*
 * Declares the answers to the command model in terms of general types such as ZEMCmdContainer,
 * ZEMCmdAccess and ZEMCommand; the implementation finds the real class by casting. The class adds
 * no fields of its own, so an answer depends on the arguments and on the global state at the time
 * of the call. ZEMAfrFrameLetterServices derives from it and inherits every answer it does not
 * override.
 */
#pragma once
#include "ZEMAfrFrameServices.h"

// The command model's services that need no frame: the editors and the
// layout, the frame context, the customise dialog, the crash notes, the
// envelope's messages and the kinds of access of the workshops. Registered
// when the library loads; the frame letter's services add the rest.
class ZEMAfrModuleServices : public ZEMAfrFrameServices {
public:
  bool IsMainWindowClosing() override;
  void SetMessage(int type, const ZEMUnicodeString& text) override;
  void SetBusyCursor() override;
  int GetCurrentVersion() override;
  void NoteToolbarVisibilityChanged() override;

  ZEMCmdContainer* GetGlobalWorkshop() override;
  ZEMCmdContainer* GetGlobalMenu() override;
  // 0 stands both for a missing context or workshop and for a status that is really 0; callers
  // cannot tell them apart.
  unsigned int GetAvailabilityStatus() override;
  int GetContextTransaction() override;
  unsigned char GetLoadAllWorkbenches() override;
  void SetLoadAllWorkbenches(unsigned char value) override;
  ZEMCmdAccess* MakeAccess(const ZEMString& className) override;
  bool IsWorkshop(const ZEMCmdAccess* node) override;
  ZEMCmdContainer* GetCurrentWorkbench(ZEMCmdContainer* workshop) override;
  ZEMCmdContainer* GetFirstWorkbench(ZEMCmdContainer* workshop) override;
  // Returns false, with nothing changed, when the first argument is not a workshop.
  bool SetFirstWorkbench(ZEMCmdContainer* workshop, ZEMCmdAccess* workbench) override;
  ZEMCmdContainer* GetContainer(ZEMCmdContainer* workbench, const ZEMString& name) override;
  int GetToolbarsExclusivity(ZEMCmdContainer* workbench) override;
  ZEMString GetRemovedToolbar(ZEMCmdContainer* workbench) override;
  // Ask this before LoadWorkbenches, which does not check for itself.
  bool WorkbenchesToLoad(ZEMCmdContainer* workshop) override;
  void LoadWorkbenches(ZEMCmdContainer* workshop) override;
  // The load flag decides whether a missing workbench may be loaded; GetLoadedWorkbenchOf never
  // loads.
  ZEMCmdContainer* GetLoadedWorkbench(const ZEMCmdAccess* node, bool load) override;
  ZEMCmdWorkbench* GetLoadedWorkbenchOf(const ZEMCmdAccess* node) override;

  ZEMFrmEditor* GetCurrentEditor() override;
  void TakeCurrentEditor(ZEMWeakRef<ZEMFrmEditor>& ref) override;
  ZEMDocument* GetCurrentDocument() override;
  void TakeCurrentLayout(ZEMWeakRef<ZEMFrmLayout>& ref) override;
  bool HasCurrentWindow() override;
  ZEMViewer* GetCurrentWindowViewer() override;
  bool GetLayoutViewers(std::vector<ZEMViewer*>& viewers) override;
  void DispatchCurrentCommandEnd() override;
  // The pointer comes from the editor, so do not delete it or count on it after the editor is
  // gone.
  const ZEMString* GetRepeatedCommand(ZEMFrmEditor* editor) override;
  void SetRepeatedCommand(ZEMFrmEditor* editor, const ZEMString& identifier) override;
  void UnsetRepeatedCommand(ZEMFrmEditor* editor) override;
  ZEMCommandHeaderList* GetUIActiveHeaderList(ZEMFrmEditor* editor) override;
  void UpdateRedoOrRepeat(ZEMCommandHeader* header) override;
  // Returns true when a document window took the event, as a drop or as a drag passing over it.
  bool ExternalTextDrag(ZEMDialog* widget, bool drop) override;

  ZEMCommand* GetCustomizeDialog() override;
  ZEMCallbackManager* GetLayoutCallbackManager() override;
  const char* CustomizeToolbarLockEvent(int lock) override;
  bool IsCustomizeWidget(ZEMDialog* widget) override;
  void CustomizeButtonSelected(ZEMCommandHeader* header, ZEMCmdContainer* toolbar) override;
  void CustomizeUpdateAccelerator(ZEMCommandHeader* header, unsigned int state) override;
  void CustomizeEnableAccelerator() override;

  void NoteCommand(const ZEMUnicodeString& title, const ZEMString& identifier, const ZEMString& className,
                   const ZEMString& name) override;
  void NoteCurrentCommand(ZEMCommand* command) override;
  void NoteCommandState(ZEMCommand* command, CommandState state) override;
};
