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

class IDataObject;
class ZEMCSO;
class ZEMError;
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

  // --- the tests: 1 when the operation may run --------------------------
  // 0 under delete type 1; 1 with nothing selected; else 0 (and the "Copy"
  // box with the reasons) when every selected object is refused.
  int CanCopy();
  // A silent test leaves the selected objects as they are and shows nothing.
  int CanCut(int silent);
  int CanCut() { return CanCut(0); }
  // Chooses the paste format and takes the clipboard objects from the
  // channel; 0 for a protected target, no format in common, or an error
  // in the clipboard object (its box shown, the selected objects dropped).
  int CanPaste();
  int CanLink();

  // --- the operations: 1 on success --------------------------------------
  // Puts the selected objects on the channel in each extraction format. An
  // error abandons the whole copy: the channel is left empty, the answer 0.
  int Copy();
  // Removes the objects CanCut found; 1 only when something was removed.
  int Cut();
  int Paste(ZEMListValZEMBaseUnknown_var* targets);
  int Link(ZEMListValZEMBaseUnknown_var* targets);

  // The formats of the channel that the edited object takes, best first.
  int MatchingFormat(const ZEMListPtrZEMFormat& accepted);
  int SetBestFormat(const ZEMFormat* format) {
    _bestFormat = format;
    return 1;
  }
  int HaveClipboardLinkData();
  const ZEMListPtrZEMFormat& GetMatchingFormats() const { return _matchingFormats; }
  const ZEMFormat* GetBestFormat() const { return _bestFormat; }
  const ZEMFormat* GetPasteFormat() const { return _pasteFormat; }
  const ZEMFormat* GetLinkFormat() const { return _linkFormat; }
  const ZEMFormat* GetRemovalFormat() const { return _removalFormat; }
  const ZEMListValZEMBaseUnknown_var& GetObjectsToRemove() const { return _objectsToRemove; }
  const ZEMListValZEMBaseUnknown_var& GetClipboardObjects() const { return _clipboardObjects; }

  // --- the drag ------------------------------------------------------------
  // Starts the toolkit's drag of the drag channel with the effects allowed;
  // 0 without main application.
  int DoServerDrag(unsigned long effects);
  int EndServerDrag(unsigned long effect);
  // A drag that another process began: its texts become the drag channel's
  // content, through the channel's bounded reader (a data object given is
  // not read here: 0). 0 on the clipboard or for a drag of this process.
  int UpgradeClipboard(IDataObject* data);
  static int IsDragBegunInThisProcess() { return _drag_begin_in_this_process; }

  // 1 when document protection lets the object take part: type 0 (changes)
  // only for an unprotected document, type 1 (copy) up to level 1. A
  // failing protection query refuses.
  static int VerifyProtection(ZEMBaseUnknown* object, ZEMIObjectProtection::ZEMTypeOfProtection type);

  // The channel operations; nothing (or an empty answer) for a channel
  // other than 0 and 1. GetClipboard adds a reference for the caller.
  void OpenClipboard();
  void CloseClipboard(unsigned long effect);
  ZEMBaseUnknown* GetClipboard(const ZEMFormat* format);
  HRESULT SetClipboard(ZEMBaseUnknown* data, const ZEMFormat* format);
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
  // The box of a caught error (name, kind by the error's type, its text),
  // then the selected objects dropped and the fatal-error flag set.
  void ReportError(const char* boxName, const ZEMError& error, bool showBox = true);
  const ZEMFormat* FirstRemovalFormat(ZEMICutAndPastable* container);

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
