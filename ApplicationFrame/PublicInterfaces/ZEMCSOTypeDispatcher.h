#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"

class ZEMCSO;
class ZEMNotification;

// Re-sends the changes of a selection filtered by type: for each type name
// asked for, a ZEMCSOChangeNotification holding only the elements of that
// type goes to the callbacks of that type's manager (event name
// ZEMCSOChangeNotification::ClassName(), the selection as sender). A path
// is of a type when one of its objects answers the interface of that name;
// any other element when it answers it itself. Type subscriptions are
// counted; the managers belong to the dispatcher. Not copyable: it owns its
// managers and its subscription.
class ExportedByZEMApplicationFrame ZEMCSOTypeDispatcher : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  explicit ZEMCSOTypeDispatcher(ZEMCSO* selection);
  ~ZEMCSOTypeDispatcher() override;
  ZEMCSOTypeDispatcher(const ZEMCSOTypeDispatcher&) = delete;
  ZEMCSOTypeDispatcher& operator=(const ZEMCSOTypeDispatcher&) = delete;

  // The manager of typeName, counted once more; null for a null name.
  ZEMCallbackManager* AddDispatchedType(const char* typeName);
  // At the last matching call the manager is deleted.
  void RemoveDispatchedType(const char* typeName);

  void SomethingHappensInCSO(const char* eventName, void* data, ZEMNotification* notification, void* clientData,
                             int callbackCookie);

private:
  void TestElement(int position, ZEMBaseUnknown* element, int& found);

  // Watched, not held: it may go first.
  ZEMWeakRef<ZEMCSO> _selection;
  ZEMListValZEMString* _types;
  ZEMListValInt* _counts;
  ZEMListPtrT<ZEMCallbackManager>* _managers;
  int _callback = 0;
};
