#pragma once
#include <string>
#include <vector>

#include "ZEMInterfacesExport.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

// The scripting services as the frame uses them: the services give the
// macro library set, which gives the current script container (a library:
// a name and programs); a program gives a reference object, which the
// services turn into the program's reference text. Each object obtained
// holds one reference for its taker, who releases it.
//
// The current library: the one a test set (ZEMSetScriptLibrary), else the
// folder ZEM_MACRO_LIBRARY names: its last path element is the library's
// name and each regular file in it a program, named after the file without
// its extension, whose reference text is the file's path. Without either
// there is no current container.
class ExportedByZEMInterfaces ZEMIScriptObject {
public:
  void AddRef() { ++_references; }
  void Release();

protected:
  ZEMIScriptObject() = default;
  virtual ~ZEMIScriptObject() = default;

private:
  int _references = 1;
};

class ExportedByZEMInterfaces ZEMIScriptReference : public ZEMIScriptObject {
public:
  explicit ZEMIScriptReference(const ZEMUnicodeString& text) : _text(text) {}
  const ZEMUnicodeString& Text() const { return _text; }

private:
  ZEMUnicodeString _text;
};

class ExportedByZEMInterfaces ZEMIScriptProgram : public ZEMIScriptObject {
public:
  ZEMIScriptProgram(const ZEMUnicodeString& reference, bool hasReference)
      : _reference(reference), _hasReference(hasReference) {}
  HRESULT GetReference(ZEMIScriptReference** reference);

private:
  ZEMUnicodeString _reference;
  bool _hasReference;
};

// One program of a library: its name, and its reference text unless it has
// none (the reference step then fails).
struct ZEMScriptProgramEntry {
  ZEMUnicodeString name;
  ZEMUnicodeString reference;
  bool hasReference = true;
};

class ExportedByZEMInterfaces ZEMIScriptContainer : public ZEMIScriptObject {
public:
  ZEMIScriptContainer(const ZEMUnicodeString& name, std::vector<ZEMScriptProgramEntry> programs)
      : _name(name), _programs(std::move(programs)) {}
  HRESULT GetName(ZEMUnicodeString& name);
  HRESULT GetProgramCount(int& count);
  // Index from 0.
  HRESULT GetProgramName(int index, ZEMUnicodeString& name);
  HRESULT GetProgram(int index, ZEMIScriptProgram** program);

private:
  ZEMUnicodeString _name;
  std::vector<ZEMScriptProgramEntry> _programs;
};

class ExportedByZEMInterfaces ZEMIScriptLibrarySet : public ZEMIScriptObject {
public:
  HRESULT GetCurrentContainer(ZEMIScriptContainer** container);
};

class ExportedByZEMInterfaces ZEMIScriptServices : public ZEMIScriptObject {
public:
  HRESULT GetMacroLibrarySet(ZEMIScriptLibrarySet** set);
  HRESULT GetReferenceText(ZEMIScriptReference* reference, ZEMUnicodeString& text);
};

ExportedByZEMInterfaces HRESULT GetScriptServices(ZEMIScriptServices** services);

// Steps that a test can make fail.
enum class ZEMScriptStep { Services, LibrarySet, Container, Count, Name, Program, ReferenceText };
ExportedByZEMInterfaces void ZEMSetScriptStepFails(ZEMScriptStep step, bool fails);
// The current library from now on, in place of the folder.
ExportedByZEMInterfaces void ZEMSetScriptLibrary(const ZEMUnicodeString& name, std::vector<ZEMScriptProgramEntry> programs);
// Back to the folder (and no failing step).
ExportedByZEMInterfaces void ZEMResetScriptLibrary();
