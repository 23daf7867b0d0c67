/*
 * Writes an access node as six strings and a reference to the next node, reads it back in the same
 * order, and holds the helpers that other node records share. ReadAccess fills the node and then
 * calls ReadLink, which makes an empty node, links it to its holder and leaves its content to be
 * read after the holder's record. The reads share one static workshop guard, which carries its
 * counts from one record to the next.
 */
#include "ZEMMarshallableCmdAccess.h"

#include <cstdio>
#include <string>
#include <unordered_map>

#include "ZEMAfrFrameServices.h"
#include "ZEMAfrTraces.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdSeparator.h"
#include "ZEMCmdStarter.h"
#include "ZEMInterfaceDictionary.h"
#include "ZEMMarshal.h"

ZEMImplementExtension(ZEMMarshallableCmdAccess, DataExtension, ZEMExtension, ZEMCmdAccess, "ApplicationFrame");
ZEMImplementTIE(ZEMMarshallableCorba, ZEMCmdAccess, ZEMMarshallableCmdAccess);

namespace {
// The workshop guard: how often each workshop name was met, and how many
// repeats are left before a workshop record is refused.
struct WorkshopGuard {
  std::unordered_map<std::string, int> met;
  int left = 500;
  // The stream the names in met came from; a read from another number clears them.
  int stream = 0;
};
WorkshopGuard& Guard() {
  static WorkshopGuard guard;
  return guard;
}

// A string item; false when it is not there.
bool ReadString(int stream, std::string& out) { return ImportMarshalBuffer(stream, out) != 0; }

}  // namespace

void ZEMMarshallableCmdAccess::ReportUnknownReference(int stream, const char* expected, const ZEMString& name) {
  std::fputs("UnmarshalReference NULL Unmarshal Pointer\n", stdout);
  std::printf("UnmarshalReference Unknown Interface: %s\n", expected);
  std::fflush(stdout);
  ZEMSysMshLogUnmarshalError("reference", expected, stream, "Unmarshaling interface not found", name.ConvertToChar());
}

HRESULT ZEMMarshallableCmdAccess::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMMarshallableCorba>(this, iid, out)) return S_OK;
  return ZEMExtension::QueryInterface(iid, out);
}

// ReadAccess notices a new archive only by a change of stream number, so a second archive under
// the same number needs this call to start with a full count.
void ZEMMarshallableCmdAccess::ResetWorkshopGuard() {
  Guard().met.clear();
  Guard().left = 500;
  Guard().stream = 0;
}

// The new node comes with a reference that the caller must hand to a link or release, as ReadLink
// and Unmarshal do.
ZEMCmdAccess* ZEMMarshallableCmdAccess::Make(const ZEMString& className) {
  if (className == "ZEMCmdAccess") return new ZEMCmdAccess(ZEMCmdAccess::User);
  if (className == "ZEMCmdContainer") return new ZEMCmdContainer(ZEMCmdAccess::User);
  if (className == "ZEMCmdSeparator") return new ZEMCmdSeparator(ZEMCmdAccess::User);
  if (className == "ZEMCmdStarter") return new ZEMCmdStarter(ZEMCmdAccess::User);
  // The workshop and its workbenches are made above the command model.
  return ZEMAfrFrameServices::Get().MakeAccess(className);
}

void ZEMMarshallableCmdAccess::WriteString(int stream, const ZEMString& text) {
  if (text.IsEmpty()) ExportMarshalBuffer(stream, " ", 1);
  else ExportMarshalBuffer(stream, text.ConvertToChar(), text.size());
}

// Missing values go out as words (NoIcon, NoLabel, NM, NA), which keeps the number of items fixed.
// ReadAccess knows the same words and then leaves the node's value alone, so a word changed here
// must be changed there too.
bool ZEMMarshallableCmdAccess::WriteAccess(int stream, int flag, ZEMCmdAccess* node) {
  if (!ZEMMakeMarshalIdent(stream, flag, "ZEMCmdAccess", node)) return false;
  ZEMAfrFrameTrace().Trace("Marshal ZEMCmdAccess %s\n", node->GetName().ConvertToChar());
  WriteString(stream, node->GetName());
  const ZEMString icon = node->GetIconName();
  WriteString(stream, icon.IsNull() ? ZEMString("NoIcon") : icon);
  // The title is the only text.
  const std::string title = node->HasTitle() ? node->GetTitle().ToUTF8() : std::string("NoLabel");
  if (title.empty()) ExportMarshalBuffer(stream, " ", 1);
  else ExportMarshalBuffer(stream, title.data(), title.size());
  WriteString(stream, node->GetCustomerName());
  const char16_t mnemonic = node->GetMnemonic();
  WriteString(stream, mnemonic == u'\0' ? ZEMString("NM") : ZEMUnicodeString(std::u16string(1, mnemonic)).ConvertToChar());
  WriteString(stream, node->GetAnchorName().IsNull() ? ZEMString("NA") : node->GetAnchorName());
  if (!ZEMMarshalReference(node->GetNext(), stream)) return false;
  ZEMMakeMarshalEnd("ZEMCmdAccess", node, stream);
  return true;
}

bool ZEMMarshallableCmdAccess::ReadAccess(int stream, ZEMCmdAccess* node, int flag) {
  if (!ZEMCreateBegin(stream, flag, "ZEMCmdAccess", node)) return false;
  std::string name, icon, title, customer, mnemonic, anchor;
  // All six strings are read before one is applied, so a record cut short among them sets none of
  // these values on the node.
  if (!ReadString(stream, name) || !ReadString(stream, icon) || !ReadString(stream, title) ||
      !ReadString(stream, customer) || !ReadString(stream, mnemonic) || !ReadString(stream, anchor))
    return false;
  ZEMAfrFrameTrace().Trace("Unmarshal ZEMCmdAccess %s\n", name.c_str());
  if (!name.empty()) node->SetName(ZEMString(name), 0);
  if (!icon.empty() && icon != "NoIcon") node->SetIconName(ZEMString(icon), 0);
  // Before version 12 the title is a plain string; both hold UTF-8 here.
  if (!title.empty() && title != "NoLabel") node->SetTitle(ZEMUnicodeString::FromUTF8(title), 0);
  if (!customer.empty()) node->SetCustomerName(ZEMString(customer));
  if (!mnemonic.empty() && mnemonic != "NM") {
    // Only the first UTF-16 unit is kept: a stored "Fx" gives the mnemonic F.
    const ZEMUnicodeString text = ZEMUnicodeString::FromUTF8(mnemonic);
    if (!text.u16().empty()) node->SetMnemonic(text.u16()[0], 0);
  }
  if (!anchor.empty() && anchor != "NA") node->SetAnchorName(ZEMString(anchor));
  if (ZEMAfrFrameServices::Get().IsWorkshop(node)) {
    // A stream that repeats workshops ends at the repeat past the guard.
    // Each archive is a read of its own.
    WorkshopGuard& guard = Guard();
    if (guard.stream != stream) {
      guard.met.clear();
      guard.stream = stream;
    }
    // An empty map means a new stream or a reset, and either starts with the full number of
    // repeats.
    if (guard.met.empty()) guard.left = 500;
    int& met = guard.met[node->GetName().str()];
    // A name met for the first time has the count 0 and costs nothing. Each repeat takes one from
    // left, which all names share: repeats 1 to 499 bring it from 500 down to 1 and pass, and the
    // 500th brings it to 0 and is refused.
    if (met > 0 && --guard.left < 1) {
      ZEMSysMshLogUnmarshalError("workshop", "ZEMCmdWorkshop", stream, "workshop repeated too often",
                                 node->GetName().ConvertToChar());
      return false;
    }
    ++met;
  }
  if (!ReadLink(stream, node, Next)) return false;
  return ZEMMakeUnmarshalEnd(stream) != 0;
}

// Must be called where ZEMMarshalBaseClass wrote the name, before the items of the base record are
// read.
bool ZEMMarshallableCmdAccess::ReadBase(int stream, const char* baseClass) {
  const ZEMString name = ZEMUnmarshalGetClassName(stream);
  if (name == baseClass) return true;
  std::printf("UnmarshalBaseClass uuname_class: %s\n", name.ConvertToChar());
  std::fputs("UnmarshalBaseClass: Unknown Unmarshalling Interface\n", stdout);
  std::fflush(stdout);
  ZEMSysMshLogUnmarshalError("base_class", baseClass, stream, "Unmarshalling interface not found", name.ConvertToChar());
  return false;
}

// False comes only from a class the link does not accept, a back-reference or a class that Make
// cannot build. A null or unreadable reference, a holder that cannot take the link and a node that
// fails to read all give true, so the holder's record survives without the link.
bool ZEMMarshallableCmdAccess::ReadLink(int stream, ZEMCmdAccess* holder, Link link) {
  const char* expected = link == Menu ? "ZEMCmdContainer" : link == FirstWorkbench ? "ZEMCmdWorkbench" : "ZEMCmdAccess";
  const ZEMString name = ZEMUnmarshalGetClassName(stream);
  if (name.IsNull()) {
    // Unreadable: read on without the link.
    ZEMSysMshLogUnmarshalError("reference", expected, stream);
    return true;
  }
  if (name == ZEMMarshalNullPointer) return true;
  ZEMCmdAccess* node = nullptr;
  // Next and Child let every name through here and rely on Make to answer null for a class it does
  // not know.
  const bool accepted = link == Menu             ? name == "ZEMCmdContainer"
                        : link == FirstWorkbench ? name == "ZEMCmdWorkbench"
                                                 : true;
  if (accepted && !ZEMUnmarshalIsBackReference(stream)) node = Make(name);
  if (!node) {
    ZEMUnmarshalSkipReference(stream);
    ReportUnknownReference(stream, expected, name);
    return false;
  }
  // Linked now, read after the holder's record; a bad record is unlinked
  // again, and the chain ends before it.
  auto unlink = [link, holder](ZEMBaseUnknown* object) {
    auto* read = dynamic_cast<ZEMCmdAccess*>(object);
    if (!read) return;
    HRESULT done = E_FAIL;
    // Each branch first checks that the holder still points to this node. If the link has changed
    // meanwhile, done stays E_FAIL and the node is neither unlinked nor released.
    if (link == Next && holder->GetNext() == read) done = holder->SetNext(nullptr);
    else if (auto* container = dynamic_cast<ZEMCmdContainer*>(holder); container && link == Child)
      done = container->GetChild() == read ? container->SetChild(nullptr) : E_FAIL;
    else if (container && link == Menu)
      done = container->GetMenu() == read ? container->SetMenu(nullptr) : E_FAIL;
    else if (link == FirstWorkbench && container && ZEMAfrFrameServices::Get().GetFirstWorkbench(container) == read &&
             ZEMAfrFrameServices::Get().SetFirstWorkbench(container, nullptr))
      done = S_OK;
    // The link had taken over the reference from Make, so it is dropped only once the link is
    // really gone.
    if (SUCCEEDED(done)) read->Release();
  };
  HRESULT linked = E_FAIL;
  switch (link) {
    case Next: linked = holder->SetNext(node); break;
    case Child:
      if (auto* container = dynamic_cast<ZEMCmdContainer*>(holder)) linked = container->SetChild(node);
      break;
    case Menu:
      // The static_cast holds because Menu accepts only the name ZEMCmdContainer, for which Make
      // builds exactly that class.
      if (auto* container = dynamic_cast<ZEMCmdContainer*>(holder))
        linked = container->SetMenu(static_cast<ZEMCmdContainer*>(node));
      break;
    case FirstWorkbench:
      if (auto* container = dynamic_cast<ZEMCmdContainer*>(holder);
          container && ZEMAfrFrameServices::Get().SetFirstWorkbench(container, node))
        linked = S_OK;
      break;
  }
  if (FAILED(linked)) {
    // The reference is passed over so that reading can go on behind it. No link took the node, so
    // the reference from Make is dropped here.
    ZEMUnmarshalSkipReference(stream);
    node->Release();
    return true;
  }
  // The same unlink serves a failure known at once, through the call here, and one found when the
  // node is read later, through the callback.
  if (!ZEMUnmarshalReferenced(stream, node, link == Next ? 0 : 1, 1, unlink)) unlink(node);
  return true;
}

int ZEMMarshallableCmdAccess::Marshal(int stream, int flag) {
  if (auto* node = dynamic_cast<ZEMCmdAccess*>(GetComponent())) WriteAccess(stream, flag, node);
  return 0;
}

// A node made here is released when the read fails; one passed in into stays the caller's, since
// made is then null. An into that is not an access node gives null before anything is read.
ZEMBaseUnknown* ZEMMarshallableCmdAccess::Unmarshal(int stream, ZEMBaseUnknown* into, int flag) {
  ZEMCmdAccess* made = into ? nullptr : Make(ZEMString("ZEMCmdAccess"));
  auto* node = into ? dynamic_cast<ZEMCmdAccess*>(into) : made;
  if (node && ReadAccess(stream, node, flag)) return node;
  if (made) made->Release();
  return nullptr;
}
