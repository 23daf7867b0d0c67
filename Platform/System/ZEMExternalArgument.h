#pragma once
#include <type_traits>

#include "ZEMExternalObject.h"

class ZEMString;
class ZEMUnicodeString;

// The text a class's constructor reads through its factory's argument, as
// its constructor's parameter tells: a const ZEMString* (an 8-bit text) or
// a const ZEMUnicodeString* (a Unicode text). A constructor taking void*, or
// none, reads what it is handed, which the factory cannot know.
enum class ZEMArgumentForm { Untyped, Text, UnicodeText };

template <class Class>
constexpr ZEMArgumentForm ZEMArgumentFormOf() {
  if constexpr (std::is_constructible_v<Class, void*>) return ZEMArgumentForm::Untyped;
  else if constexpr (std::is_constructible_v<Class, const ZEMUnicodeString*>) return ZEMArgumentForm::UnicodeText;
  else if constexpr (std::is_constructible_v<Class, const ZEMString*>) return ZEMArgumentForm::Text;
  else return ZEMArgumentForm::Untyped;
}

// Registers a factory as ZEMRegisterExternalFactory does, with the form of
// argument its class reads.
ExportedByZEMSystem int ZEMRegisterTypedExternalFactory(const char* factoryName, ZEMExternalFactory create,
                                                        ZEMArgumentForm form);

// The form of argument className of module library reads, the module loaded
// as ZEMCreateExternalObject loads it; Untyped when there is no such class or
// its factory was not declared typed.
ExportedByZEMSystem ZEMArgumentForm ZEMExternalArgumentForm(const char* className, const char* library);

// Makes a Class from the text its factory is handed, as the form says.
template <class Class>
ZEMBaseUnknown* ZEMCreateFromTypedArgument(void* argument) {
  if constexpr (ZEMArgumentFormOf<Class>() == ZEMArgumentForm::UnicodeText)
    return new Class(static_cast<const ZEMUnicodeString*>(argument));
  else if constexpr (ZEMArgumentFormOf<Class>() == ZEMArgumentForm::Text)
    return new Class(static_cast<const ZEMString*>(argument));
  else
    return ZEMCreateFromArgument<Class>(argument);
}

// In one .cpp of the module, in place of ZEMDeclareExternalFactory:
// registers fctCreate<Class> with the form of text Class reads, so that the
// frame hands its command that form.
#define ZEMDeclareTypedExternalFactory(Class)                                                      \
  static ZEMBaseUnknown* fctCreate##Class(void* argument) {                                        \
    return ZEMCreateFromTypedArgument<Class>(argument);                                            \
  }                                                                                                \
  [[maybe_unused]] static const int zemFactoryAtLoad_##Class =                                     \
      ZEMRegisterTypedExternalFactory("fctCreate" #Class, &fctCreate##Class, ZEMArgumentFormOf<Class>())
