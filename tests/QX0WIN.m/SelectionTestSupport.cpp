/*
 * Builds the objects, paths and fixtures the selection tests share, and turns what a selection
 * sends into strings they can compare. ChangeLog and Names both write elements through NameOf, so
 * expected values have the same form everywhere. A selection is made only once an editor is
 * current, and the fixture lets its selections go before it ends the frame.
 */
#include "SelectionTestSupport.h"

#include "ZEMCommand.h"
#include "ZEMTestPath.h"

ZEMImplementClass(TstObject, Component, ZEMBaseUnknown, "Tests");
ZEMImplementClass(TstBRep, Component, TstObject, "Tests");
ZEMImplementClass(TstAlias, Component, ZEMBaseUnknown, "Tests");

HRESULT TstBRep::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMIBRepAccess>(this, iid, out)) return S_OK;
  return TstObject::QueryInterface(iid, out);
}

Path MakePath(std::initializer_list<ZEMBaseUnknown*> objects) { return ZEMMakeTestPath(objects); }

std::string NameOf(ZEMBaseUnknown* element) {
  return ZEMTestElementName(element, [](ZEMBaseUnknown* object) -> std::string {
    if (auto* named = dynamic_cast<TstObject*>(object)) return named->name;
    return object->IsA();
  });
}

std::vector<std::string> Names(const ZEMListPtrZEMBaseUnknown& list) {
  std::vector<std::string> names;
  for (ZEMBaseUnknown* element : list) names.push_back(NameOf(element));
  return names;
}

void ChangeLog::Listen(ZEMCallbackManager* manager) {
  AddCallback(manager, ZEMCSOChangeNotification::ClassName(),
              [this](const char*, void* sender, ZEMNotification* notification, void*, int) {
                auto* change = dynamic_cast<ZEMCSOChangeNotification*>(notification);
                std::string line;
                if (change) {
                  // Added elements come first, then removed ones, with a space only between
                  // entries: a/b added and c removed gives "+a/b -c".
                  for (ZEMBaseUnknown* e : change->_AddedElements) line += (line.empty() ? "+" : " +") + NameOf(e);
                  for (ZEMBaseUnknown* e : change->_RemovedElements) line += (line.empty() ? "-" : " -") + NameOf(e);
                }
                // Both lists grow on each call, even if the notification is of another class, so
                // an entry in changes and its sender share an index.
                changes.push_back(line);
                senders.push_back(sender);
              });
}

SelectionTest::SelectionTest() = default;

SelectionTest::~SelectionTest() {
  // Members would be destroyed only after this body, when the frame has already ended, so the
  // handles are cleared by hand first.
  _selections.clear();
  _frame.End();
}

ZEMFrmEditor* SelectionTest::Current() {
  if (!_current) {
    _current = NewEditor("Current");
    MakeCurrent(_current);
  }
  return _current;
}

ZEMCSO* SelectionTest::NewSelection() {
  Current();
  auto highlight = ZEMHandle<ZEMHSO>::Take(new ZEMHSO());
  auto selection = ZEMHandle<ZEMCSO>::Take(new ZEMCSO(highlight.get()));
  _selections.push_back(selection);
  return selection.get();
}

SelectionPathsTest::SelectionPathsTest() {
  for (const char* name : {"p", "q", "r"}) objects.push_back(ZEMHandle<TstObject>::Take(new TstObject(name)));
  p = MakePath({objects[0].get()});
  q = MakePath({objects[1].get()});
  r = MakePath({objects[2].get()});
}
