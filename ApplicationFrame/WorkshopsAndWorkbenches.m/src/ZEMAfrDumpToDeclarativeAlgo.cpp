/*
 * Writes the command tree of a workshop, a workbench or an add-in as an XML document of styles.
 * DumpToDeclarativeFile leads: it makes the interface, headers and access templates, walks the
 * toolbars and then the menus, removes empty containers and writes the file. TraverseChildren
 * recurses through the accesses and picks the node maker for each class, while starters also add
 * their command header to the headers template. A DOM step that fails sets _failed, which ends the
 * walks and turns the result into 0.
 */
#include "ZEMAfrDumpToDeclarativeAlgo.h"

#include <sys/stat.h>

#include <set>

#include "ZEMCmdAccess.h"
#include "ZEMCmdContainer.h"
#include "ZEMCmdStarter.h"
#include "ZEMCmdWorkbenchLoader.h"
#include "ZEMCommandHeader.h"
#include "ZEMFile.h"
#include "ZEMIAfrGeneralWksAddin.h"
#include "ZEMIWorkbench.h"
#include "ZEMIWorkshop.h"
#include "ZEMIXMLDOMDocumentBuilder.h"
#include "ZEMPalette.h"
#include "l_ZEMApplicationFrame.h"

namespace {
constexpr char kNamespaceURL[] = "urn:orvix:ApplicationFrame:declarative";
// This table and kGroupSuffixes are indexed by the element type, so their order must follow that
// of AfrElementType.
const char* const kKinds[] = {"ZEMCmdWorkshop", "ZEMCmdWorkbench", "ZEMCmdAddin"};
const char* const kGroupSuffixes[] = {"_Ws", "_Wb", "_Addin"};
// Indexed by _depth - 1, which makes 1 to 4 the depths that have a name.
const char* const kLevels[] = {"AfrRep3LevelCascadeFirstLevel", "AfrRep3LevelCascadeSecondLevel",
                               "AfrRep3LevelCascadeThirdLevel", "AfrRep3LevelCascadeFourthLevel"};
// Indexed by the palette's position; a value outside 0 to 4 is written as the last entry,
// "UnDock".
const char* const kPositions[] = {"Top", "Bottom", "Left", "Right", "UnDock"};

ZEMUnicodeString U(const std::string& text) { return ZEMUnicodeString::FromUTF8(text); }

// The paths the dumps of this process wrote.
std::set<std::string>& WrittenPaths() {
  static std::set<std::string> paths;
  return paths;
}

// What may be written for the path asked: itself, or the first free
// "<stem>_<n><extension>" when this process wrote it already; empty when
// it is a link or something other than a regular file.
std::string TargetPath(const std::string& asked) {
  auto usable = [](const std::string& path) {
    struct stat info {};
    // lstat looks at a link itself and not at its target, which is how links are refused. A path
    // that cannot be examined, such as a file that does not exist yet, passes.
    if (lstat(ZEMNativePath(path).c_str(), &info) != 0) return true;
    return S_ISREG(info.st_mode) != 0;
  };
  if (!usable(asked)) return "";
  // A file left by an earlier process is overwritten; the numbering starts when this process has
  // written the path. Dumping twice to "out/Part.xml" gives "out/Part.xml" and then
  // "out/Part_2.xml".
  if (!WrittenPaths().count(asked)) return asked;
  const std::size_t name = asked.find_last_of("/\\") == std::string::npos ? 0 : asked.find_last_of("/\\") + 1;
  std::size_t dot = asked.rfind('.');
  // A dot in a folder name is no extension. In "a.b/part" the dot is at 1 and the name starts at
  // 4, so the number goes to the end: "a.b/part_2".
  if (dot == std::string::npos || dot < name) dot = asked.size();
  // The numbers 2 to 9999 are tried; when none is free the empty answer makes the dump fail.
  for (int n = 2; n < 10000; ++n) {
    std::string candidate = asked.substr(0, dot) + "_" + std::to_string(n) + asked.substr(dot);
    if (!WrittenPaths().count(candidate) && !ZEMFileExists(candidate)) return candidate;
  }
  return "";
}
}  // namespace

ZEMAfrDumpToDeclarativeAlgo::ZEMAfrDumpToDeclarativeAlgo() {
  // A failure here leaves no document, which DumpToDeclarativeFile answers with 0.
  ZEMIXMLDOMDocumentBuilder_var builder;
  if (SUCCEEDED(CreateZEMIXMLDOMDocumentBuilder(CLSID_ZEMDOMTreeBuilder, builder)) && builder)
    if (FAILED(builder->CreateDocument(_document))) _document = nullptr;
}

ZEMAfrDumpToDeclarativeAlgo::~ZEMAfrDumpToDeclarativeAlgo() = default;

const char* ZEMAfrDumpToDeclarativeAlgo::GetNamespaceURL() { return kNamespaceURL; }

// A null parent counts as a failure and gives null again, so calls can be nested and followed by
// Attribute without tests in between; it is enough to look at _failed before the next larger step.
ZEMIDOMElement* ZEMAfrDumpToDeclarativeAlgo::Element(const char* tag, ZEMIDOMElement* parent) {
  ZEMIDOMElement_var element;
  if (!parent || !_document || FAILED(_document->CreateElement(U(tag), element)) || !element ||
      FAILED(parent->AppendChild(element.get()))) {
    _failed = true;
    return nullptr;
  }
  return element.get();  // the parent holds it
}

void ZEMAfrDumpToDeclarativeAlgo::Attribute(ZEMIDOMElement* element, const char* name, const std::string& value) {
  if (!element || FAILED(element->SetAttribute(U(name), U(value)))) _failed = true;
}

int ZEMAfrDumpToDeclarativeAlgo::DumpToDeclarativeFile(const ZEMUnicodeString& path, const ZEMUnicodeString& unicodeName,
                                                       AfrElementType type, ZEMCmdAccess* access, int option) {
  // A document that already has a root is refused. One instance therefore builds one tree, and a
  // dump that failed after adding the root needs a new instance for another try.
  if (path.IsEmpty() || unicodeName.IsEmpty() || !access || !_document || _document->GetDocumentElement()) return 0;
  // Also keeps the type within the bounds of kKinds and kGroupSuffixes, which it indexes below.
  if (type < Workshop || type > Addin) return 0;
  // A workshop or workbench dump of an access of another class would write
  // an empty tree and call it done.
  const std::string accessClass = access->IsA();
  if ((type == Workshop && accessClass != "ZEMCmdWorkshop" && accessClass != "l_ZEMApplicationFrame") ||
      (type == Workbench && accessClass != "ZEMCmdWorkbench"))
    return 0;
  const ZEMString name(unicodeName.ToUTF8());
  _option = option;
  // The containers directly under the access count as second level, since the first level name
  // belongs to the group container made for option 1.
  _depth = 2;
  _failed = false;
  _storedHeaders.clear();

  ZEMIDOMElement_var root;
  if (FAILED(_document->CreateElement(U("Styles"), root)) || !root || FAILED(_document->AppendChild(root.get())))
    return 0;
  Attribute(root.get(), "xmlns:qxn", kNamespaceURL);
  ZEMIDOMElement* top = _document->GetDocumentElement();
  if (!top) return 0;

  // An add-in gets no interface template, as there is no workshop or workbench factory to ask for
  // it.
  if (type != Addin && !CreateCmdInterfaceNode(top, name, type)) return 0;
  // Made before the walks, because starters met there append their headers to it.
  ZEMIDOMElement* headers = CreateCmdHeadersListNode(top, name);
  ZEMIDOMElement* accessTemplate = CreateTemplateNode(top, name.str() + "Access", kKinds[type]);
  ZEMIDOMElement* kind = Element(kKinds[type], accessTemplate);
  Attribute(kind, "Name", name.str());
  if (_failed) return 0;

  // With option 1 the toolbars go into one group container of the first level, named for example
  // "Part_Wb" for a workbench "Part". Otherwise they hang directly under the element of the
  // access.
  ZEMIDOMElement* toolbars = kind;
  if (option == 1) {
    toolbars = Element("ZEMCmdContainer", kind);
    Attribute(toolbars, "Name", name.str() + kGroupSuffixes[type]);
    Attribute(toolbars, "RepresentationType", kLevels[0]);
  }
  if (_failed) return 0;
  DumpToolbarsContent(access, toolbars, name, headers, type);
  ZEMIDOMElement* menuBar = Element("ZEMCmdContainer", kind);
  Attribute(menuBar, "Name", "ZEMDAfrMenuBar");
  if (_failed) return 0;
  DumpMenuContent(access, menuBar, name, headers, type);
  if (_failed) return 0;
  // Has to follow both walks, as a container can be seen to be empty just when no more children
  // can come, and has to precede the writing.
  CleanContainer(accessTemplate);

  const std::string target = TargetPath(path.ToUTF8());
  ZEMIXMLDOMDocumentBuilder_var writer;
  if (target.empty() || FAILED(CreateZEMIXMLDOMDocumentBuilder(CLSID_ZEMDOMTreeBuilder, writer)) || !writer) return 0;
  const ZEMIXMLDOMDocumentBuilder::Options options{{"ZEMIndentation", "2"}, {"ZEMIndentationCharacter", " "}};
  if (FAILED(writer->WriteToFile(_document.get(), target, options))) return 0;
  // Recorded after the write has succeeded, so a failed write does not use up the name. _written
  // keeps the path really used, which can differ from the one asked.
  WrittenPaths().insert(target);
  _written = target;
  return 1;
}

ZEMIDOMElement* ZEMAfrDumpToDeclarativeAlgo::CreateTemplateNode(ZEMIDOMElement* root, const std::string& name,
                                                                const char* target) {
  ZEMIDOMElement* node = Element("Template", root);
  Attribute(node, "qxn:name", name);
  Attribute(node, "Target", target);
  return node;
}

// Tells which interfaces the add-ins and configurations of the access implement. The global
// workshop is answered without a factory; for the others a factory that is not found ends the
// dump. The names are copied into attributes before the component is released.
bool ZEMAfrDumpToDeclarativeAlgo::CreateCmdInterfaceNode(ZEMIDOMElement* root, const ZEMString& name,
                                                         AfrElementType type) {
  ZEMIDOMElement* node = Element("ZEMCmdInterface", CreateTemplateNode(root, name.str() + "Interface", "ZEMCmdInterface"));
  if (!node) return false;
  // A std::string must not be built from a null pointer, so a missing name becomes an empty
  // attribute.
  auto text = [](const char* value) { return std::string(value ? value : ""); };
  if (type == Workshop && name == "GlobalWorkshop") {
    Attribute(node, "AdnWksInterface", ZEMIAfrGeneralWksAddin::ClassName());
  } else if (type == Workshop) {
    ZEMIWorkshop* workshop = l_ZEMApplicationFrame::FindWorkshopFactory(name);
    if (!workshop) return false;
    Attribute(node, "WkbInterface", text(workshop->GetConfigurationInterfaceName()));
    Attribute(node, "AdnWksInterface", text(workshop->GetAddinInterfaceName()));
    workshop->Release();
  } else {
    ZEMIWorkbench* workbench = ZEMCmdWorkbenchLoader::FindWorkbenchFactory(name);
    if (!workbench) return false;
    Attribute(node, "AdnWkbInterface", text(workbench->GetAddinInterfaceName()));
    workbench->Release();
  }
  return !_failed;
}

ZEMIDOMElement* ZEMAfrDumpToDeclarativeAlgo::CreateCmdHeadersListNode(ZEMIDOMElement* root, const ZEMString& name) {
  return Element("ZEMCmdHeadersList", CreateTemplateNode(root, name.str() + "Headers", "ZEMCmdHeadersList"));
}

// Filters the direct children by who contributed them. If A comes from the workshop and B from
// add-in X, a workshop dump takes A and a dump of add-in X takes B. Deeper levels are filtered by
// MustBeDumped during the descent.
void ZEMAfrDumpToDeclarativeAlgo::DumpToolbarsContent(ZEMCmdAccess* access, ZEMIDOMElement* parent,
                                                      const ZEMString& name, ZEMIDOMElement* headers,
                                                      AfrElementType type) {
  const std::string kind = access->IsA();
  const bool own = (type == Workbench && kind == "ZEMCmdWorkbench") ||
                   (type == Workshop && (kind == "ZEMCmdWorkshop" || kind == "l_ZEMApplicationFrame"));
  for (ZEMCmdAccess* child = access->GetChild(); child && !_failed; child = child->GetNext()) {
    ZEMString addin;
    const int contributed = child->GetAddin(addin);
    if (own ? contributed != 0 : !(contributed && addin == name)) continue;
    if (ZEMIDOMElement* element = TraverseChildren(child, parent, 0, name, headers, type, 0))
      if (FAILED(parent->AppendChild(element))) _failed = true;
  }
}

// Unlike the toolbars, the menu's children are not filtered here: an add-in's entry can lie below
// a menu that the add-in did not contribute, so the choice is left to MustBeDumped. An access that
// is no container, or has no menu, adds nothing.
void ZEMAfrDumpToDeclarativeAlgo::DumpMenuContent(ZEMCmdAccess* access, ZEMIDOMElement* menuBar,
                                                  const ZEMString& name, ZEMIDOMElement* headers,
                                                  AfrElementType type) {
  const std::string kind = access->IsA();
  const bool accepted = type == Addin || (type == Workbench && kind == "ZEMCmdWorkbench") ||
                        (type == Workshop && (kind == "ZEMCmdWorkshop" || kind == "l_ZEMApplicationFrame"));
  auto* container = dynamic_cast<ZEMCmdContainer*>(access);
  ZEMCmdContainer* menu = accepted && container ? container->GetMenu() : nullptr;
  for (ZEMCmdAccess* child = menu ? menu->GetChild() : nullptr; child && !_failed; child = child->GetNext())
    if (ZEMIDOMElement* element = TraverseChildren(child, menuBar, 0, name, headers, type, 1))
      if (FAILED(menuBar->AppendChild(element))) _failed = true;
}

// Makes the element for access, then its descendants in tree order, and returns null when access
// is left out. An access whose IsA is none of the three names gets no element, and its whole
// subtree is left out with it. menuFlag is handed down unchanged because CreateContainerNode
// treats menus and toolbars differently.
ZEMIDOMElement* ZEMAfrDumpToDeclarativeAlgo::TraverseChildren(ZEMCmdAccess* access, ZEMIDOMElement* parent, int,
                                                              const ZEMString& name, ZEMIDOMElement* headers,
                                                              AfrElementType type, int menuFlag) {
  if (!access) return nullptr;
  ZEMIDOMElement* element = nullptr;
  if (parent && MustBeDumped(access, name, type)) {
    const std::string kind = access->IsA();
    if (kind == "ZEMCmdStarter") element = CreateStarterNode(static_cast<ZEMCmdStarter*>(access), parent, headers);
    else if (kind == "ZEMCmdContainer")
      element = CreateContainerNode(static_cast<ZEMCmdContainer*>(access), parent, menuFlag);
    else if (kind == "ZEMCmdSeparator") element = CreateSeparatorNode(access, parent);
  }
  // Below an access without element nothing is made: the walk only
  // keeps the depth.
  ++_depth;
  if (element)
    for (ZEMCmdAccess* child = access->GetChild(); child && !_failed; child = child->GetNext())
      if (ZEMIDOMElement* below = TraverseChildren(child, element, 0, name, headers, type, menuFlag))
        if (FAILED(element->AppendChild(below))) _failed = true;
  // Restored so that the next sibling is named at the same level as this access.
  --_depth;
  return element;
}

// A workshop or workbench dump keeps what no add-in contributed. An add-in dump keeps its own
// entries and also any container, since one of its entries may lie further down; containers that
// turn out to lead to none are removed by CleanContainer.
bool ZEMAfrDumpToDeclarativeAlgo::MustBeDumped(ZEMCmdAccess* access, const ZEMString& name, AfrElementType type) {
  ZEMString addin;
  const int contributed = access->GetAddin(addin);
  if (type != Addin) return contributed == 0;
  return (contributed && addin == name) || access->IsAKindOf("ZEMCmdContainer");
}

ZEMIDOMElement* ZEMAfrDumpToDeclarativeAlgo::CreateContainerNode(ZEMCmdContainer* container, ZEMIDOMElement* parent,
                                                                 int menuFlag) {
  ZEMIDOMElement* node = Element("ZEMCmdContainer", parent);
  Attribute(node, "Name", container->GetName().str());
  // The representation type is written for toolbars with option 1, and for menus too with a value
  // other than 0 and 1. Otherwise the palette, if there is one, gives the attributes.
  if (_option != 0 && !(_option == 1 && menuFlag == 1)) {
    // _depth is 2 for a container directly under the access, which gives the second level name;
    // its children get the third and fourth, and from depth 5 on "UnknownType" is written.
    Attribute(node, "RepresentationType", _depth >= 1 && _depth <= 4 ? kLevels[_depth - 1] : "UnknownType");
  } else if (ZEMPalette* palette = container->GetPalette()) {
    Attribute(node, "Visibility", std::to_string(palette->GetNbColumns()));
    const int position = static_cast<int>(palette->GetPosition());
    Attribute(node, "Position", kPositions[position >= 0 && position <= 4 ? position : 4]);
  }
  if (!container->GetAnchorName().IsEmpty()) Attribute(node, "Anchor", container->GetAnchorName().str());
  return _failed ? nullptr : node;
}

// Besides its own node, a starter makes sure that its command header is in the headers template.
// It refers to a command by name, so the header has to be there for the dump to be complete.
ZEMIDOMElement* ZEMAfrDumpToDeclarativeAlgo::CreateStarterNode(ZEMCmdStarter* starter, ZEMIDOMElement* parent,
                                                               ZEMIDOMElement* headers) {
  ZEMIDOMElement* node = Element("ZEMCmdStarter", parent);
  Attribute(node, "Name", starter->GetName().str());
  Attribute(node, "Command", starter->GetCommand().str());
  if (!starter->GetAnchorName().IsEmpty()) Attribute(node, "Anchor", starter->GetAnchorName().str());
  DumpCommandHeader(starter, headers);
  return _failed ? nullptr : node;
}

ZEMIDOMElement* ZEMAfrDumpToDeclarativeAlgo::CreateSeparatorNode(ZEMCmdAccess* separator, ZEMIDOMElement* parent) {
  ZEMIDOMElement* node = Element("ZEMCmdSeparator", parent);
  Attribute(node, "Name", separator->GetName().str());
  return _failed ? nullptr : node;
}

void ZEMAfrDumpToDeclarativeAlgo::DumpCommandHeader(ZEMCmdStarter* starter, ZEMIDOMElement* headers) {
  ZEMCommandHeader* header = starter->GetHeader(1);
  if (!header || !headers) return;
  const std::string identifier = header->GetID().str();
  // Several starters can share one header, for example in a toolbar and in a menu; the first one
  // met writes it.
  if (IsHeaderAlreadyStored(identifier)) return;
  ZEMIDOMElement* node = Element("ZEMCommandHeader", headers);
  Attribute(node, "ID", identifier);
  Attribute(node, "ClassName", header->GetClass().str());
  Attribute(node, "SharedLibraryName", header->GetName().str());
  Attribute(node, "ResourceFile", header->GetResourceFile(0).str());
  Attribute(node, "Available", header->IsAvailable() == 1 ? "1" : "0");
  _storedHeaders.insert(identifier);
}

bool ZEMAfrDumpToDeclarativeAlgo::IsHeaderAlreadyStored(const std::string& identifier) const {
  // Only an "ID" counts: a header named like another's class or library
  // is a header of its own.
  return _storedHeaders.count(identifier) != 0;
}

// Works from the leaves up, so nested empties vanish together: when A holds just an empty B, B
// goes first, A then counts 0 children and goes as well. Children are removed while their parent's
// loop is running, so the list walked must not shrink with the removals.
void ZEMAfrDumpToDeclarativeAlgo::CleanContainer(ZEMIDOMElement* node) {
  if (!node) return;
  for (const ZEMIDOMElement_var& child : node->GetChildNodes()) CleanContainer(child.get());
  if (node->GetChildCount() == 0 && node->GetTagNameUTF8() == "ZEMCmdContainer")
    if (ZEMIDOMElement* parent = node->GetParentNode()) parent->RemoveChild(node);
}
