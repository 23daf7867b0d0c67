#pragma once
#include <string>
#include <unordered_set>

#include "ZEMApplicationFrameExport.h"
#include "ZEMIDOMDocument.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMCmdAccess;
class ZEMCmdContainer;
class ZEMCmdSeparator;
class ZEMCmdStarter;

// Writes the menus, toolbars and command headers of one workshop, workbench
// or add-in as a declarative XML file ("Styles" of three templates: the
// interfaces, the headers, the access tree). Made on the stack for one dump.
//
// The file is written whole or not at all, never through a symbolic link
// nor over something that is not a regular file; a path this process
// already wrote is written as "<stem>_<n><extension>" (n from 2, the first
// free) rather than replacing the earlier dump.
class ExportedByZEMApplicationFrame ZEMAfrDumpToDeclarativeAlgo {
public:
  enum AfrElementType { Workshop = 0, Workbench = 1, Addin = 2 };

  ZEMAfrDumpToDeclarativeAlgo();
  ~ZEMAfrDumpToDeclarativeAlgo();
  ZEMAfrDumpToDeclarativeAlgo(const ZEMAfrDumpToDeclarativeAlgo&) = delete;
  ZEMAfrDumpToDeclarativeAlgo& operator=(const ZEMAfrDumpToDeclarativeAlgo&) = delete;

  // 1 when the file was written, else 0 (and no file).
  int DumpToDeclarativeFile(const ZEMUnicodeString& path, const ZEMUnicodeString& name, AfrElementType type,
                            ZEMCmdAccess* access, int option);

  // The path the last successful dump wrote (empty before).
  const std::string& GetWrittenPath() const { return _written; }
  // The URL of the "qxn" namespace of the files.
  static const char* GetNamespaceURL();

private:
  ZEMIDOMElement* Element(const char* tag, ZEMIDOMElement* parent);
  void Attribute(ZEMIDOMElement* element, const char* name, const std::string& value);
  ZEMIDOMElement* CreateTemplateNode(ZEMIDOMElement* root, const std::string& name, const char* target);
  bool CreateCmdInterfaceNode(ZEMIDOMElement* root, const ZEMString& name, AfrElementType type);
  ZEMIDOMElement* CreateCmdHeadersListNode(ZEMIDOMElement* root, const ZEMString& name);
  void DumpToolbarsContent(ZEMCmdAccess* access, ZEMIDOMElement* parent, const ZEMString& name,
                           ZEMIDOMElement* headers, AfrElementType type);
  void DumpMenuContent(ZEMCmdAccess* access, ZEMIDOMElement* menuBar, const ZEMString& name, ZEMIDOMElement* headers,
                       AfrElementType type);
  ZEMIDOMElement* TraverseChildren(ZEMCmdAccess* access, ZEMIDOMElement* parent, int ignored, const ZEMString& name,
                                   ZEMIDOMElement* headers, AfrElementType type, int menuFlag);
  static bool MustBeDumped(ZEMCmdAccess* access, const ZEMString& name, AfrElementType type);
  ZEMIDOMElement* CreateContainerNode(ZEMCmdContainer* container, ZEMIDOMElement* parent, int menuFlag);
  ZEMIDOMElement* CreateStarterNode(ZEMCmdStarter* starter, ZEMIDOMElement* parent, ZEMIDOMElement* headers);
  ZEMIDOMElement* CreateSeparatorNode(ZEMCmdAccess* separator, ZEMIDOMElement* parent);
  void DumpCommandHeader(ZEMCmdStarter* starter, ZEMIDOMElement* headers);
  bool IsHeaderAlreadyStored(const std::string& identifier) const;
  static void CleanContainer(ZEMIDOMElement* node);

  ZEMIDOMDocument_var _document;
  int _depth = 2;
  int _option = 0;
  // An element could not be made: nothing is written.
  bool _failed = false;
  // The identifiers of the headers listed, as their "ID" attributes say.
  std::unordered_set<std::string> _storedHeaders;
  std::string _written;
};
