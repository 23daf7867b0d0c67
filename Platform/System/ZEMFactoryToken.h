#pragma once
#include <vector>

#include "ZEMString.h"
#include "ZEMSystemExport.h"

// Tells which factory makes the objects of a name: a module registers
// "factory F makes object N" at load time, and the frame asks for the
// tokens of N when it needs one. A token stays registered until RemoveAll.
class ExportedByZEMSystem ZEMFactoryToken {
public:
  ZEMFactoryToken(const char* factory, const char* objectName);

  const ZEMString& GetFactory() const { return _factory; }
  const ZEMString& GetObjectName() const { return _object; }

  // The tokens of objectName, oldest first (not the caller's); empty when
  // there is none.
  static std::vector<const ZEMFactoryToken*> GetTokensFromObject(const char* objectName);
  // Forgets every token.
  static void RemoveAll();

private:
  ZEMString _factory;
  ZEMString _object;
};
