// Test feature module: "select" commands that put paths of named parts in
// the current editor's selection, and per selection a listener (subscriber
// and COM sink) that writes what it hears to the frame's message log.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "IConnectionPoint.h"
#include "IConnectionPointContainer.h"
#include "ZEMApplicationFrame.h"
#include "ZEMCSO.h"
#include "ZEMCSOChangeNotification.h"
#include "ZEMCommand.h"
#include "ZEMEventSubscriber.h"
#include "ZEMExternalObject.h"
#include "ZEMFrmEditor.h"
#include "ZEMHandle.h"
#include "ZEMIObjectPath.h"
#include "ZEMIObjectPathList.h"
#include "ZEMISelectionEvents.h"
#include "ZEMPathElement.h"
#include "ZEMSysWeakRef.h"

namespace {

class ZEMSelTstPart : public virtual ZEMBaseUnknown {
public:
  explicit ZEMSelTstPart(std::string name) : name(std::move(name)) {}
  std::string name;
};

// Joins the part names from the top down, as in "Body/Face1". An object that is no part shows as
// "?", so the number of levels stays visible; an element that is not a path gives its class name,
// and null gives "<null>".
std::string NameOf(ZEMBaseUnknown* element) {
  auto* path = dynamic_cast<ZEMPathElement*>(element);
  if (!path) return element ? element->IsA() : "<null>";
  std::string text;
  for (int i = 0; i < path->GetSize(); ++i) {
    auto* part = dynamic_cast<ZEMSelTstPart*>((*path)[i]);
    text += (i ? "/" : "") + (part ? part->name : std::string("?"));
  }
  return text;
}

// Without a frame the text is dropped, so listeners may report at a time when there is nowhere to
// show it.
void Log(const std::string& text) {
  if (ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame())
    frame->SetMessage(4, ZEMUnicodeString::FromUTF8(text));
}

class ZEMSelTstListener : public ZEMEventSubscriber, public ZEMISelectionEvents {
public:
  // Subscribes in two ways, so one change of the selection can be reported twice: by Heard as a
  // callback and by ElementsAdded or ElementsRemoved as a sink. If the selection offers no such
  // connection point, only the callback is set up.
  ZEMSelTstListener(ZEMCSO* selection, std::string editor) : selection(selection), _editor(std::move(editor)) {
    AddCallback(static_cast<ZEMCallbackManager*>(selection), ZEMCSOChangeNotification::ClassName(),
                ZEMSubscriberMethodCast(&ZEMSelTstListener::Heard));
    ZEMHandle<IConnectionPointContainer> container(static_cast<ZEMCallbackManager*>(selection));
    IConnectionPoint* point = nullptr;
    if (container && SUCCEEDED(container->FindConnectionPoint(IID_ZEMISelectionEvents, &point))) {
      unsigned long cookie = 0;
      point->Advise(static_cast<ZEMISelectionEvents*>(this), &cookie);
      // FindConnectionPoint handed out a reference that belongs to the caller, so it is released
      // once Advise has been called.
      point->Release();
    }
  }
  // A connection point gets at its sink through QueryInterface, so the events interface must be
  // answered here before the base class is asked.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMISelectionEvents>(this, iid, out)) return S_OK;
    return ZEMEventSubscriber::QueryInterface(iid, out);
  }
  // Writes one line per change, additions first, for example "Part1 heard +Body/Face1 -Body/Face2"
  // for an editor named Part1. Other notifications are ignored.
  void Heard(const char*, void*, ZEMNotification* notification, void*, int) {
    auto* change = dynamic_cast<ZEMCSOChangeNotification*>(notification);
    if (!change) return;
    std::string line = _editor + " heard";
    for (ZEMBaseUnknown* e : change->_AddedElements) line += " +" + NameOf(e);
    for (ZEMBaseUnknown* e : change->_RemovedElements) line += " -" + NameOf(e);
    Log(line);
  }
  HRESULT ElementsAdded(ZEMIObjectSet*, ZEMIObjectPathList* added) override {
    Log(_editor + " sink added" + Names(added));
    return S_OK;
  }
  HRESULT ElementsRemoved(ZEMIObjectSet*, ZEMIObjectPathList* removed) override {
    Log(_editor + " sink removed" + Names(removed));
    return S_OK;
  }
  // Weak, because listeners sit in a static list and would otherwise keep closed editors'
  // selections alive. It also reads as null once the selection is gone, so Listen does not take a
  // new selection at the same address for the old one.
  ZEMWeakRef<ZEMCSO> selection;

private:
  // Puts a space before each name, so the result can follow "added" or "removed" directly. A
  // missing list or a failed count gives empty text, and an item that cannot be read is skipped.
  // The item and its path each come with a reference that is released here, the path first.
  static std::string Names(ZEMIObjectPathList* list) {
    std::string text;
    int count = 0;
    if (!list || FAILED(list->GetCount(&count))) return text;
    for (int i = 0; i < count; ++i) {
      ZEMIObjectPath* item = nullptr;
      ZEMPathElement* path = nullptr;
      if (FAILED(list->GetItem(i, &item))) continue;
      if (SUCCEEDED(item->GetPathElement(&path))) {
        text += " " + NameOf(path);
        path->Release();
      }
      item->Release();
    }
    return text;
  }
  std::string _editor;
};

// A local static is built at first use and lasts between commands, so later commands find the
// parts that earlier ones made.
std::map<std::string, ZEMHandle<ZEMSelTstPart>>& Parts() {
  static std::map<std::string, ZEMHandle<ZEMSelTstPart>> parts;
  return parts;
}

std::vector<ZEMHandle<ZEMSelTstListener>>& Listeners() {
  static std::vector<ZEMHandle<ZEMSelTstListener>> listeners;
  return listeners;
}

// One name stands for one object until the reset. This is what lets a later "-Body/Face1" match:
// its path is new, but it consists of the same parts as the selected one. The name alone is the
// key, so A/Face1 and B/Face1 share their last part.
ZEMSelTstPart* Part(const std::string& name) {
  auto& part = Parts()[name];
  if (!part) part = ZEMHandle<ZEMSelTstPart>::Take(new ZEMSelTstPart(name));
  return part.get();
}

// Called for each select command, so a selection that already has a listener is left alone; a
// second one would log each change twice.
void Listen(ZEMCSO* selection, const std::string& editor) {
  for (const auto& listener : Listeners())
    if (listener->selection.Get() == selection) return;
  Listeners().push_back(ZEMHandle<ZEMSelTstListener>::Take(new ZEMSelTstListener(selection, editor)));
}

}  // namespace

// Lets every listener and part go (the end of a test).
extern "C" __attribute__((visibility("default"))) void ZEMSelTstReset() {
  Listeners().clear();
  Parts().clear();
}

// Selects the paths its argument names ("Body/Face1 Body/Face2"; a path
// starting with "-" is unselected) in one change, and ends.
class ZEMSelTstSelectCommand : public ZEMCommand {
  ZEMDeclareClass;

public:
  // Does its whole work while being constructed. With no current selection or no argument it
  // changes nothing, but it still asks to be destroyed.
  explicit ZEMSelTstSelectCommand(void* argument) : ZEMCommand(ZEMString("ZEMSelTstSelectCommand")) {
    ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor();
    ZEMCSO* selection = editor ? editor->GetCSO() : nullptr;
    if (selection && argument) {
      // The listener must be in place before the change is sent, or the first selection in an
      // editor would go unreported.
      Listen(selection, editor->GetName().str());
      std::istringstream words(static_cast<const char*>(argument));
      std::string word;
      while (words >> word) {
        // Reading with >> does not yield an empty word, so the first character exists. For
        // "-Body/Face2" the minus is cut off and the names read are Body and Face2.
        const bool remove = word[0] == '-';
        auto path = ZEMHandle<ZEMPathElement>::Take(new ZEMPathElement());
        std::istringstream names(remove ? word.substr(1) : word);
        for (std::string name; std::getline(names, name, '/');) path->AddChildElement(Part(name));
        if (remove) selection->RemoveElement(path.get(), 0);
        else selection->AddElement(path.get(), 0);
      }
      // The 0 passed above held the notifications back, so the whole argument is heard as one
      // change.
      selection->DispatchChange();
    }
    // Destruction is delayed because the constructor is still running on this object.
    RequestDelayedDestruction();
  }
};
ZEMImplementClass(ZEMSelTstSelectCommand, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMSelTstSelectCommand);

// "FileClose": closes the current editor's document.
class ZEMSelTstCloseDocument : public ZEMCommand {
  ZEMDeclareClass;

public:
  // Only asks for shared mode here; the closing waits until Activate is called.
  ZEMSelTstCloseDocument() : ZEMCommand(ZEMString("ZEMSelTstCloseDocument"), ZEMCommandModeShared) {
    RequestStatusChange(ZEMCommandMsgRequestSharedMode);
  }
  int Activate(ZEMCommand*, ZEMNotification*) override {
    // With no current editor there is nothing to close, and the command still ends normally. Its
    // own destruction is again delayed, since this method is still running.
    if (ZEMFrmEditor* editor = ZEMFrmEditor::GetCurrentEditor()) editor->Close();
    RequestDelayedDestruction();
    return 0;
  }
};
ZEMImplementClass(ZEMSelTstCloseDocument, Component, ZEMCommand, "Tests");
ZEMDeclareExternalFactory(ZEMSelTstCloseDocument);
