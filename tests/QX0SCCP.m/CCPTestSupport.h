#pragma once
// The frame with one current editor on a document container, in-memory
// containers of several kinds with their objects, and objects that test
// themselves for cut and copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMCCP_Actor.h"
#include "ZEMCSO.h"
#include "ZEMContainer.h"
#include "ZEMContainerObject.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMICCPable.h"
#include "ZEMICSOFilter.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMPathElement.h"
#include "ZEMTestMainFrame.h"
#include "ZEMTestSupport.h"
#include "ZEMUIActivateTestSupport.h"

using Path = ZEMHandle<ZEMPathElement>;
Path MakePath(std::initializer_list<ZEMBaseUnknown*> objects);
// "a1" for an object, "P/a1" for a path, "<null>".
std::string NameOf(ZEMBaseUnknown* element);
std::vector<std::string> Names(const ZEMListValZEMBaseUnknown_var& list);

// An object with its own cut and copy tests.
class TstCCPObject : public ZEMContainerObject, public ZEMICCPable {
public:
  using ZEMContainerObject::ZEMContainerObject;
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT IsCuttable(const ZEMListValZEMBaseUnknown_var& objects, int& allowed, ZEMUnicodeString& reason) override;
  HRESULT IsCopyable(const ZEMListValZEMBaseUnknown_var& objects, int& allowed, ZEMUnicodeString& reason) override;

  int ccpable = 1;
  int allowed = 1;
  std::string reason;
  HRESULT result = S_OK;
  bool raises = false;
  int listSizeSeen = -1;

private:
  HRESULT Test(const ZEMListValZEMBaseUnknown_var& objects, int& allowedOut, ZEMUnicodeString& reasonOut);
};

// A container that removes the objects of the selected paths (their leaves).
class TstPathContainer : public ZEMContainer {
public:
  explicit TstPathContainer(const char* kind) : ZEMContainer(kind) {}
  int BoundaryRemove(ZEMListValZEMBaseUnknown_var& toRemove, const ZEMListValZEMBaseUnknown_var& selected,
                     const ZEMFormat* format) override;
};

// A container that can be edited in place; its own container (script.owner)
// is where a paste into it goes. With a filter set it decides on the
// selection alone.
class TstActiveContainer : public ZEMContainer, public ZEMTstUIActivable, public ZEMICSOFilter {
public:
  explicit TstActiveContainer(const char* kind) : ZEMContainer(kind) {}
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT IsActionAllowed(const ZEMString&, ZEMCSO*) override { return S_OK; }
  HRESULT SelectionToObjects(const ZEMString& action, ZEMCSO* selection,
                             ZEMListValZEMBaseUnknown_var& objects) override;

  int filters = 0;
  HRESULT filterResult = S_OK;
  ZEMListValZEMBaseUnknown_var filterObjects;
  std::string actionSeen = "<none>";
};

class CCPTest : public ZEMIsolatedTest {
protected:
  CCPTest();
  ~CCPTest() override;

  static void Turn() { ZEMEventLoop::Get().RunUntilIdle(); }
  ZEMFrmEditor* Editor() const { return _editor; }
  ZEMCSO* Selection() const { return _editor->GetCSO(); }
  void Select(std::initializer_list<ZEMBaseUnknown*> elements);
  // A container of kind (kept for the test).
  ZEMContainer* NewContainer(const char* kind);
  TstCCPObject* NewObject(ZEMContainer* container, const char* name, const char* kind = "TstPart");
  TstActiveContainer* NewActive(const char* kind, ZEMContainer* inner);
  // Makes path the editor's UI-active object.
  void MakeUIActive(std::initializer_list<ZEMBaseUnknown*> path);
  // An editor of another container, made current.
  ZEMFrmEditor* NewEditorOn(ZEMBaseUnknown* container);
  // An editor of a document, made current; it becomes the test's editor.
  ZEMFrmEditor* UseEditorOnDocument(ZEMDocument* document);
  // A fresh current editor on root becomes the test's editor.
  void UseNewEditor() { _editor = NewEditorOn(root); }
  std::vector<ZEMInteractiveApplication::MessageBoxRecord> Boxes() const {
    return ZEMInteractiveApplication::GetMessageBoxRecords();
  }
  ZEMTestMainFrame& Frame() { return _frame; }

  ZEMContainer* root = nullptr;  // the editor's container, of kind "TstDocument"

private:
  ZEMTestMainFrame _frame;
  ZEMFrmEditor* _editor = nullptr;
  std::vector<ZEMHandle<ZEMBaseUnknown>> _kept;
  std::vector<ZEMWeakRef<ZEMFrmEditor>> _editors;
};

// Holds an actor for the length of a test.
using Actor = ZEMHandle<ZEMCCP_Actor>;
inline Actor NewActor(ZEMCCP_Actor::DeleteType type = ZEMCCP_Actor::OneContainer, ZEMFrmEditor* editor = nullptr,
                      ZEMCCP_Actor::ZEMClipboardType channel = ZEMCCP_Actor::Clipboard) {
  return Actor::Take(new ZEMCCP_Actor(channel, type, editor));
}

// The actor's own check of the selection, for tests and benchmarks.
struct ZEMCCPVerifyAccess {
  static int Verify(ZEMCCP_Actor& actor, ZEMListValZEMBaseUnknown_var& list, ZEMCCP_Actor::CCPActionType action,
                    ZEMListValZEMUnicodeString& reasons) {
    return actor.VerifyCCPable(list, action, reasons);
  }
};
