#include "ZEMFactoryToken.h"

#include <memory>
#include <string>

namespace {
std::vector<std::unique_ptr<ZEMFactoryToken>>& Tokens() {
  static std::vector<std::unique_ptr<ZEMFactoryToken>> tokens;
  return tokens;
}
}  // namespace

ZEMFactoryToken::ZEMFactoryToken(const char* factory, const char* objectName)
    : _factory(factory ? factory : ""), _object(objectName ? objectName : "") {
  // The registry keeps its own copy, so that a token made on the stack or
  // as a static of a module is registered as well.
  if (!_factory.IsEmpty() && !_object.IsEmpty())
    Tokens().push_back(std::unique_ptr<ZEMFactoryToken>(new ZEMFactoryToken(*this)));
}

std::vector<const ZEMFactoryToken*> ZEMFactoryToken::GetTokensFromObject(const char* objectName) {
  std::vector<const ZEMFactoryToken*> found;
  if (!objectName || !*objectName) return found;
  const std::string name(objectName);
  for (const auto& token : Tokens())
    if (token->_object.str() == name) found.push_back(token.get());
  return found;
}

void ZEMFactoryToken::RemoveAll() { Tokens().clear(); }
