#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"
#include "ZEMList.h"
#include "ZEMString.h"

class ZEMCommandHeaderList;

// Binds one open document to its windows and commands. It keeps a header
// list of its own per workshop name, destroyed with it. At most one editor
// is current.
class ExportedByZEMApplicationFrame ZEMFrmEditor : public ZEMCommand {
  ZEMDeclareClass;

public:
  ZEMFrmEditor();
  ~ZEMFrmEditor() override;

  // The current editor, or null; no reference for the caller.
  static ZEMFrmEditor* GetCurrentEditor();
  // Only the editing context calls it (ZEMFrmContext::SetEditor).
  static void SetCurrentEditorFromContext(ZEMFrmEditor* editor);

  // The list registered under workshopName, or null. SetHeaderList hands
  // the list to the editor, replacing (and destroying) one of that name.
  ZEMCommandHeaderList* GetHeaderList(const ZEMString& workshopName) const;
  void SetHeaderList(const ZEMString& workshopName, ZEMCommandHeaderList* list);

  // The identifier of the command the editor repeats: null when unset.
  void SetRepeatedCommand(const ZEMString& identifier);
  void UnsetRepeatedCommand();
  const ZEMString* GetRepeatedCommand() const { return _repeatedCommand.IsNull() ? nullptr : &_repeatedCommand; }

  // Event sent on the current layout's callback manager when the current
  // command ends.
  static const char* ZEMFRM_CURRENT_COMMAND_END();
  // "ZEMFrmEditorEDITOR_ACTIVATEDEvt" and "ZEMFrmEditorEDITOR_DEACTIVATEDEvt",
  // sent on the current layout's callback manager with the editor as data.
  static const char* EDITOR_ACTIVATED();
  static const char* EDITOR_DEACTIVATED();
  // After a change of the current editor: the new one, when there is one,
  // gets EDITOR_ACTIVATED, otherwise the old one EDITOR_DEACTIVATED.
  static void SendEditorChangeEvents(ZEMFrmEditor* previous, ZEMFrmEditor* current);

  int LogicalDeath() override;

private:
  ZEMListValZEMString _workshopNames;
  ZEMListPtrT<ZEMCommandHeaderList> _headerLists;
  ZEMString _repeatedCommand;
};
