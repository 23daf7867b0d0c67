#include "ZEMFactoryToken.h"

#include <dlfcn.h>

#include <memory>
#include <string>

namespace {
struct Registered {
  std::unique_ptr<ZEMFactoryToken> token;
  // A static of the program or of a module: made once, when it loaded.
  bool declared;
};

std::vector<Registered>& Tokens() {
  static std::vector<Registered> tokens;
  return tokens;
}

// Static storage lies inside a loaded object; the stack and the heap do not.
bool IsStaticStorage(const void* address) {
  Dl_info info{};
  return dladdr(address, &info) != 0 && info.dli_fname != nullptr;
}
}  // namespace

ZEMFactoryToken::ZEMFactoryToken(const char* factory, const char* objectName)
    : _factory(factory ? factory : ""), _object(objectName ? objectName : "") {
  // The registry keeps its own copy, so that a token made on the stack or
  // as a static of a module is registered as well.
  if (!_factory.IsEmpty() && !_object.IsEmpty())
    Tokens().push_back({std::unique_ptr<ZEMFactoryToken>(new ZEMFactoryToken(*this)), IsStaticStorage(this)});
}

std::vector<const ZEMFactoryToken*> ZEMFactoryToken::GetTokensFromObject(const char* objectName) {
  std::vector<const ZEMFactoryToken*> found;
  if (!objectName || !*objectName) return found;
  const std::string name(objectName);
  for (const Registered& entry : Tokens())
    if (entry.token->_object.str() == name) found.push_back(entry.token.get());
  return found;
}

void ZEMFactoryToken::RemoveAll() {
  // A module is never unloaded and its static initialisers never run again:
  // a frame started later in the process must still find its factories.
  std::erase_if(Tokens(), [](const Registered& entry) { return !entry.declared; });
}
