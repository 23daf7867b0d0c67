#pragma once
#include <memory>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMBaseUnknown.h"
#include "ZEMFormat.h"
#include "ZEMHandle.h"
#include "ZEMICutAndPastable.h"
#include "ZEMIObjectProtection.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"

class ZEMCSO;
class ZEMFrmEditor;
class ZEMPathElement;

// Carries out one cut, copy, paste, link or delete on the current selection
// of an editor, through the clipboard or the drag channel. It is made for
// one operation, prepared (Initialization finds the container that serves
// the operation, ReadCSO collects the selected objects), asked and told,
// then released. It never moves data itself: the container's cut-and-paste
// face (the edited object) decides what is extracted, pasted or removed.
// Refusals are reported in ZEMCCPNotify boxes.
class ExportedByZEMApplicationFrame ZEMCCP_Actor : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  // 0 the clipboard, 1 the drag channel; any other value reaches no channel.
  enum ZEMClipboardType : int { Clipboard = 0, DragChannel = 1 };
  // 0: one container handles the whole selection; 1: each kind of container
  // met handles its own elements (the container groups).
  enum DeleteType : int { OneContainer = 0, ContainerPerKind = 1 };
  enum CCPActionType : int { CopyAction = 0, CutAction = 1 };

  // A record per kind of container met under delete type 1.
  struct ContainerGroup {
    ZEMBaseUnknown_var container;  // the container's implementation
    const ZEMFormat* removalFormat = nullptr;
    ZEMListValZEMBaseUnknown_var elements;
    ZEMListValZEMBaseUnknown_var objectsToRemove;
  };

  // The editor is not owned; null means the current editor, taken when needed.
  ZEMCCP_Actor(ZEMClipboardType channel, ZEMFrmEditor* editor);
  // Delete type 0 whatever is asked when CCP_OLD is set.
  ZEMCCP_Actor(ZEMClipboardType channel, DeleteType deleteType, ZEMFrmEditor* editor);
  ~ZEMCCP_Actor() override;

  // Finds the edited object; 1 when found.
  int Initialization();
  // Collects the selected objects (only those within the UI-active object
  // when inUIActiveOnly is not 0); 1 when some were kept. A non-empty
  // selection of which nothing is kept shows the "NoElem" box.
  int ReadCSO(int inUIActiveOnly);
  // Makes the selected objects the editor's selection; answers how many
  // entries were selected.
  int UpgradeCSO();

  // 1 when document protection lets the object take part: type 0 (changes)
  // only for an unprotected document, type 1 (copy) up to level 1. A
  // failing protection query refuses.
  static int VerifyProtection(ZEMBaseUnknown* object, ZEMIObjectProtection::ZEMTypeOfProtection type);

  // The channel operations; nothing (or an empty answer) for a channel
  // other than 0 and 1. GetClipboard adds a reference for the caller.
  void OpenClipboard();
  void CloseClipboard(unsigned long effect);
  ZEMBaseUnknown* GetClipboard(const ZEMFormat* format);
  void SetClipboard(ZEMBaseUnknown* data, const ZEMFormat* format);
  ZEMListPtrZEMFormat GetClipboardFormats();
  unsigned short GetLastDragDataFormat();

  ZEMCSO* GetCSO() const { return _cso.Get(); }
  ZEMICutAndPastable* GetEditedObject() const { return _editedObject.get(); }
  ZEMListValZEMBaseUnknown_var* GetObjectCSO() { return &_selectedObjects; }
  unsigned long GetDragType() const { return _dragType; }
  void SetDragType(unsigned long dragType) { _dragType = dragType; }
  int FatalErrorIssued() const { return _fatalError; }
  // Null until Initialization made groups.
  const std::vector<ContainerGroup>* GetContainerGroups() const { return _listSets.get(); }

  static unsigned long GetCCPType() { return _CCP_type; }
  static void SetCCPType(unsigned long type) { _CCP_type = type; }
  static DeleteType GetDeleteType() { return _delete_type; }
  static void SetDeleteType(DeleteType type) { _delete_type = type; }

  // The environment switches are read once per process; this forgets them
  // (tests and benchmarks).
  static void ResetSwitchesForTests();

  // 1 when the current editor's UI-active leaf is one of the objects along
  // element's path (identity of implementations).
  static int IsInUIActiveObject(ZEMBaseUnknown* element, ZEMFrmEditor* editor = nullptr);

private:
  friend struct ZEMCCPVerifyAccess;
  int VerifyCCPable(ZEMListValZEMBaseUnknown_var& list, CCPActionType action, ZEMListValZEMUnicodeString& reasons);
  ZEMCSO* GetBestCSO() const;
  ZEMFrmEditor* Editor();
  void CaughtError();

  ZEMWeakRef<ZEMCSO> _cso;
  ZEMWeakRef<ZEMFrmEditor> _editor;
  ZEMHandle<ZEMICutAndPastable> _editedObject;
  ZEMClipboardType _channel;
  int _fatalError = 0;
  const ZEMFormat* _removalFormat = nullptr;
  const ZEMFormat* _linkFormat = nullptr;
  const ZEMFormat* _pasteFormat = nullptr;
  const ZEMFormat* _bestFormat = nullptr;
  ZEMListPtrZEMFormat _matchingFormats;
  ZEMListValZEMBaseUnknown_var _objectsToRemove;
  ZEMListValZEMBaseUnknown_var _clipboardObjects;
  ZEMListValZEMBaseUnknown_var _selectedObjects;
  unsigned long _dragType = 0;
  ZEMHandle<ZEMCSO> _privateCSO;
  DeleteType _deleteType;
  std::unique_ptr<std::vector<ContainerGroup>> _listSets;

  static unsigned long _CCP_type;
  static DeleteType _delete_type;
  static int _drag_begin_in_this_process;
};
