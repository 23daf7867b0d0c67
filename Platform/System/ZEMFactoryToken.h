#pragma once
#include <vector>

#include "ZEMString.h"
#include "ZEMSystemExport.h"

// Tells which factory makes the objects of a name: a module registers
// "factory F makes object N" at load time, and the frame asks for the
// tokens of N when it needs one. A token made at run time stays registered
// until RemoveAll; one that is a static of the program or of a module (made
// when it loaded) stays as long as the process, as the module's classes do.
class ExportedByZEMSystem ZEMFactoryToken {
public:
  ZEMFactoryToken(const char* factory, const char* objectName);

  const ZEMString& GetFactory() const { return _factory; }
  const ZEMString& GetObjectName() const { return _object; }

  // The tokens of objectName, oldest first (not the caller's); empty when
  // there is none.
  static std::vector<const ZEMFactoryToken*> GetTokensFromObject(const char* objectName);
  // Forgets every token made at run time (the frame's end).
  static void RemoveAll();

private:
  ZEMString _factory;
  ZEMString _object;
};
