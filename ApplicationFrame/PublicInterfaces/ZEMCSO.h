#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"

class ZEMCSOChangeNotification;
class ZEMDiaNoEngine;
class ZEMHSO;
class ZEMSO;
class ZEMSelectPathTree;
class ZEMSysSimpleHashTable;

// The current selection of an editor: an ordered list of objects (as a rule
// paths, ZEMPathElement), each referenced, mirrored in the editor's
// highlight set. Changes gather in a pending ZEMCSOChangeNotification until
// DispatchChange sends it, while some editor is current, to the callbacks
// subscribed here under ZEMCSOChangeNotification::ClassName() (the
// selection as sender), then to the ZEMISelectionEvents sinks connected to
// its connection point. Positions are 1-based; a dispatch argument of 0
// only gathers the change.
class ExportedByZEMApplicationFrame ZEMCSO : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  // Any other value only dispatches (an int underneath, so that it may be passed).
  enum AddSOType : int { Toggle = 0, Replace = 1, Add = 2 };

  explicit ZEMCSO(ZEMHSO* highlight = nullptr);
  ~ZEMCSO() override;

  void AddElement(ZEMBaseUnknown* element, int dispatch = 1);
  void RemoveElement(ZEMBaseUnknown* element, int dispatch = 1);
  void Empty(int dispatch = 1);
  // Merges a whole set, then dispatches once.
  void AddSO(ZEMSO* set, AddSOType type);
  void DispatchChange();

  int GetSize() const;
  // Not referenced for the caller; null outside 1..GetSize().
  ZEMBaseUnknown* GetElement(int position) const;
  void InitElementList() { _Cursor = 0; }
  ZEMBaseUnknown* NextElement();
  // 0 when absent or null.
  int Locate(ZEMBaseUnknown* element);
  unsigned char Contains(ZEMBaseUnknown* element);
  // The duplicate test of AddSO in replace mode; answers the previous value.
  int SetCheckDuplicates(int check);

  // Not referenced; null detaches it.
  void SetNoEngine(ZEMDiaNoEngine* engine);
  ZEMDiaNoEngine* GetNoEngine() const { return _NoEngine.Get(); }
  ZEMHSO* GetHSO() const { return _HSO; }

  // The environment switches ("ZEMCSOPerfos", "NoTransCSO") are read once per
  // process; this forgets them, for tests and benchmarks.
  static void ResetSwitchesForTests();

private:
  void AddOne(ZEMBaseUnknown* element, int dispatch, bool checkDuplicates, bool endBatch);
  void RemoveAt(int position, int dispatch);
  void Append(ZEMBaseUnknown* element);
  ZEMCSOChangeNotification* Pending();
  bool InSelectionForReplace(ZEMBaseUnknown* element);
  // Whether an element equal to element (as Locate finds them) is selected,
  // through the index, not a walk of the list.
  bool HasEqual(ZEMBaseUnknown* element);
  void Unindex(ZEMBaseUnknown* element);
  void SendToSinks(ZEMCSOChangeNotification* notification);
  static void ReleaseElements(ZEMCSOChangeNotification* notification);
  static int PathTreeSwitch();
  static int pathTreeSwitch;
  static int transCSOenv;
  void SetTransactionnal(int on);
  int GetTransactionnal() const { return _Transactionnal; }

  int _Cursor = 0;
  ZEMListPtrZEMBaseUnknown* _List;
  ZEMHSO* _HSO;
  ZEMCSOChangeNotification* _Notification = nullptr;
  ZEMSelectPathTree* _PathTree = nullptr;
  ZEMWeakRef<ZEMDiaNoEngine> _NoEngine;
  ZEMSysSimpleHashTable* _HashTable = nullptr;
  int _Transactionnal = 0;
  int _CheckDuplicates = 1;
  // The selected elements by a key that equal elements share.
  struct EqualityIndex;
  EqualityIndex* _Index;
};

// The hash functions of AddSO's temporary table: the key of an element (the
// leaf object's address for a path), and two equalities answering 1 for
// equal elements, the second ignoring a trailing boundary sub-element.
ExportedByZEMApplicationFrame unsigned int ZEMCSOGetKey(void* element);
ExportedByZEMApplicationFrame int ZEMCSOCompare(void* a, void* b);
ExportedByZEMApplicationFrame int ZEMCSOCompareWithoutSubElement(void* a, void* b);
