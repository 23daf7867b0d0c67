#pragma once
// The frame with its main window and layout as the host builds them, one
// current editor, and the objects the selection tests put in paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZEMApplicationDocument.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMCSOChangeNotification.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMDocument.h"
#include "ZEMEventLoop.h"
#include "ZEMEventSubscriber.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMFrmLayout.h"
#include "ZEMHSO.h"
#include "ZEMHandle.h"
#include "ZEMIBRepAccess.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMPathElement.h"
#include "ZEMSO.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTestMainFrame.h"
#include "ZEMTestSupport.h"
#include "l_ZEMApplicationFrame.h"

// A named object of a path.
class TstObject : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit TstObject(std::string name = "") : name(std::move(name)) {}
  std::string name;
};

// A boundary sub-element (a face, an edge) at the end of a path.
class TstBRep : public TstObject, public ZEMIBRepAccess {
  ZEMDeclareClass;

public:
  using TstObject::TstObject;
  HRESULT QueryInterface(const IID& iid, void** out) override;
};

// An element that is not a path and stands for another object (IsEqual).
class TstAlias : public virtual ZEMBaseUnknown {
  ZEMDeclareClass;

public:
  explicit TstAlias(ZEMBaseUnknown* target) : target(target) {}
  ZEMBaseUnknown* GetImpl(int) override { return target.get() ? target.get() : this; }
  ZEMHandle<ZEMBaseUnknown> target;
};

using Path = ZEMHandle<ZEMPathElement>;
// A new path of the objects given, top first.
Path MakePath(std::initializer_list<ZEMBaseUnknown*> objects);
// The names of the path's objects joined by "/" (element: its name or its class).
std::string NameOf(ZEMBaseUnknown* element);
std::vector<std::string> Names(const ZEMListPtrZEMBaseUnknown& list);

// Records each change a selection sends: "+a/b" for an element added,
// "-a/b" for one removed, one line per notification.
class ChangeLog : public ZEMEventSubscriber {
public:
  void Listen(ZEMCallbackManager* manager);
  std::vector<std::string> changes;
  std::vector<void*> senders;
};

class SelectionTest : public ZEMIsolatedTest {
protected:
  SelectionTest();
  ~SelectionTest() override;

  ZEMApplicationDocument* Main() { return _frame.Main(); }
  ZEMFrmLayout* Layout() { return _frame.Layout(); }
  l_ZEMApplicationFrame* Letter() const { return _frame.Letter(); }
  ZEMApplicationFrame* Envelope() const { return _frame.Envelope(); }
  // A bare editor of the layout, closed at the end.
  ZEMFrmEditor* NewEditor(const char* name = "Editor") { return _frame.NewEditor(name); }
  // An editor of a new document, with its selection and highlight set.
  ZEMFrmEditor* NewDocumentEditor(const char* name) { return _frame.NewDocumentEditor(name); }
  // An editor made current, made at the first call.
  ZEMFrmEditor* Current();
  static void MakeCurrent(ZEMFrmEditor* editor) { ZEMFrmContext::GetContext()->SetEditor(editor); }
  static void Turn() { ZEMEventLoop::Get().RunUntilIdle(); }

  // A selection on its own highlight set (both released at the end).
  ZEMCSO* NewSelection();
  ZEMHSO* HighlightOf(ZEMCSO* selection) const { return selection->GetHSO(); }

private:
  ZEMTestMainFrame _frame;
  ZEMFrmEditor* _current = nullptr;
  std::vector<ZEMHandle<ZEMCSO>> _selections;
};

// Three selectable paths p, q and r, each of one named object.
class SelectionPathsTest : public SelectionTest {
protected:
  SelectionPathsTest();
  std::vector<ZEMHandle<TstObject>> objects;
  Path p, q, r;
};
