/*
 * Applies availability to command headers, lists the command sets on offer and finds the headers
 * of one set. A set travels as the text "name|type": GetAvailableCommandSets writes it, and
 * GetAccessCommandHeaders splits it again to choose a header list and the origin to filter it by.
 * Two variables are shared between calls, a guard against nested walks over the headers and the
 * undo/redo mode that the UI activation functions read and set.
 */
#include "ZEMAfrCommandModelFunctions.h"

#include <cstdio>
#include <string>

#include "ZEMAfrCommandSetServices.h"
#include "ZEMCmdWorkbench.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMCommandHeader.h"
#include "ZEMCommandHeaderList.h"
#include "ZEMEnvironment.h"
#include "ZEMFrmContext.h"
#include "ZEMFrmEditor.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMIUIActivate.h"
#include "ZEMMetaClass.h"
#include "ZEMPathElement.h"

namespace {
// Non-zero while ZEMAfrApplyHeaderAvailability walks the headers, so that a call made from within
// SetAvailability does not start a second walk.
unsigned char applyingAvailability = 0;
ZEMDiaNoEngine::UndoRedoMode uiActivationMode = ZEMDiaNoEngine::NoUndoRedo;

// The editor's list of the workshop that its UI-active object asks for.
ZEMCommandHeaderList* UIActiveList(ZEMFrmEditor* editor) {
  void* found = nullptr;
  if (FAILED(editor->GetUIActiveObject().Search(ZEMIUIActivate::ClassId(), &found)) || !found) return nullptr;
  // Take adopts the reference that Search handed out, so it is given back on return.
  auto activable = ZEMIUIActivate_var::Take(static_cast<ZEMIUIActivate*>(found));
  return editor->GetHeaderList(activable->GetWorkshop());
}

void Describe(ZEMListValZEMUnicodeString& sets, const ZEMUnicodeString& name, const char* type) {
  // GetAccessCommandHeaders relies on this form and on the exact type words: a set "Part" of type
  // "Global Addin" becomes "Part|Global Addin".
  sets.Append(ZEMUnicodeString::FromUTF8(name.ToUTF8() + "|" + type));
}

void DescribeAddins(ZEMListValZEMUnicodeString& sets, const std::string& interfaceName, const char* type) {
  if (interfaceName.empty()) return;
  for (const ZEMUnicodeString& name : GetAddinNames(interfaceName.c_str())) Describe(sets, name, type);
}
}  // namespace

// With an editor, just the list of its UI-active workshop is treated. Without one, the current
// workshop, or else the global one, takes the status first and the current list is walked.
void ZEMAfrApplyHeaderAvailability(unsigned int mask, unsigned char value, ZEMFrmEditor* editor) {
  if (ZEMGetEnv("ExtremeScale_InactivateIconDisabling")) return;
  ZEMCommandHeaderList* list = nullptr;
  if (editor) {
    list = UIActiveList(editor);
    if (!list) return;
  } else {
    ZEMFrmContext* context = ZEMFrmContext::GetContext();
    if (!context) return;
    ZEMCmdWorkshop* workshop = context->GetWorkshop();
    if (!workshop) workshop = ZEMCmdWorkshop::GetGlobal();
    if (!workshop) return;
    workshop->SetAvailabilityStatus(mask, value);
    list = ZEMCommandHeaderList::GetCurrentList();
  }
  // Tested after the workshop has taken its status, so a nested call without an editor still
  // records that status and skips just the walk.
  if (applyingAvailability) return;
  applyingAvailability = 1;
  const std::vector<ZEMHandle<ZEMCommandHeader>> headers = ZEMAfrHeadersOf(list);
  // The walk goes from last to first over handles collected beforehand, so a list that changes
  // meanwhile does not disturb it.
  for (auto it = headers.rbegin(); it != headers.rend(); ++it)
    if (!(*it)->GetAvailability(mask)) (*it)->SetAvailability(mask, 0);
  applyingAvailability = 0;
}

ZEMDiaNoEngine::UndoRedoMode ZEMAfrGetUIActivationContext() { return uiActivationMode; }

void ZEMAfrSetUIActivationContext(ZEMDiaNoEngine::UndoRedoMode mode) { uiActivationMode = mode; }

ZEMListValZEMUnicodeString GetAddinNames(char const* interfaceName) {
  ZEMListValZEMUnicodeString names;
  if (!interfaceName) return names;
  for (const ZEMString& type : ZEMMetaClass::ListOfSupportedClass(interfaceName))
    names.Append(ZEMUnicodeString::FromUTF8(type.str()));
  return names;
}

// Goes from the outside in: global workshop, current workshop, current workbench, each followed by
// its add-ins. The first level that is absent ends the list, and what was gathered so far is
// returned.
ZEMListValZEMUnicodeString GetAvailableCommandSets() {
  ZEMListValZEMUnicodeString sets;
  ZEMCmdWorkshop* global = ZEMCmdWorkshop::GetGlobal();
  if (!global) return sets;
  Describe(sets, global->GetTitle(), "Global Workshop");
  DescribeAddins(sets, ZEMIAfrGeneralWksAddin::ClassName(), "Global Addin");
  ZEMFrmContext* context = ZEMFrmContext::GetContext();
  ZEMCmdWorkshop* workshop = context ? context->GetWorkshop() : nullptr;
  if (!workshop) return sets;
  Describe(sets, workshop->GetTitle(), "Current Workshop");
  DescribeAddins(sets, ZEMAfrWorkshopAddinInterface(workshop->GetName()), "Workshop Addin");
  ZEMCmdWorkbench* workbench = context->GetWorkbench();
  // A workshop can stand as its own workbench; stopping here keeps it from being listed twice.
  if (!workbench || workbench == static_cast<ZEMCmdWorkbench*>(workshop)) return sets;
  Describe(sets, workbench->GetTitle(), "Current Workbench");
  DescribeAddins(sets, ZEMAfrWorkbenchAddinInterface(workbench->GetName()), "Workbench Addin");
  return sets;
}

ZEMListPtrZEMCommandHeader GetAccessCommandHeaders(ZEMUnicodeString const& description) {
  ZEMListPtrZEMCommandHeader headers;
  const std::string text = description.ToUTF8();
  // The last bar separates the two, so a name may hold bars itself: "A|B|Global Addin" gives the
  // name "A|B" and the type "Global Addin".
  const std::size_t bar = text.rfind('|');
  const std::string name = bar == std::string::npos ? text : text.substr(0, bar);
  const std::string type = bar == std::string::npos ? "" : text.substr(bar + 1);
  std::printf(" Name, Type = %s, %s\n", name.c_str(), type.c_str());

  ZEMCommandHeaderList* list = nullptr;
  std::string origin;
  if (type == "Global Workshop") {
    list = ZEMFrmHeaderList;
    origin = "Global";
  } else {
    ZEMFrmContext* context = ZEMFrmContext::GetContext();
    if (!context) return headers;
    list = ZEMCommandHeaderList::GetCurrentList();
    if (type == "Current Workshop") {
      origin = context->GetWorkshopName().str();
    } else if (type == "Current Workbench") {
      origin = context->GetWorkbenchName().str();
    } else if (type == "Global Addin") {
      list = ZEMFrmHeaderList;
      origin = name;
    } else if (type == "Workbench Addin" || type == "Workshop Addin") {
      origin = name;
    } else {
      std::printf("ERROR in GetAccessCommandHeaders : type %s is unknown (ignored).\n", type.c_str());
      // A text without "|" names no set at all.
      if (bar == std::string::npos) return headers;
    }
  }
  // The list alone does not identify a set, since the global workshop and its add-ins share
  // ZEMFrmHeaderList; the origin tells their headers apart.
  for (const ZEMHandle<ZEMCommandHeader>& header : ZEMAfrHeadersOf(list))
    if (header->GetOrigin().str() == origin) headers.Append(header.get());
  return headers;
}
