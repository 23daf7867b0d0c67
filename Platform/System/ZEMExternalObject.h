#pragma once
#include <new>
#include <type_traits>

#include "ZEMBaseUnknown.h"
#include "ZEMSystemExport.h"

// Objects created by class name from modules loaded by name.
//
// A module is lib<name>.so, looked for in the folders of ZEM_MODULE_PATH
// (":" or ";" separated) then in the installation's module folder, loaded
// once and never unloaded. Names of modules and classes must be bare
// ([A-Za-z0-9_]+, at most 200 characters): anything else (a path, "..",
// an empty text) is refused without touching the file system.
//
// A factory fctCreate<Class> registers at load time (ZEMDeclareExternalFactory)
// and belongs to the library its code lives in (found with dladdr: a factory
// in libFoo.so belongs to module "Foo"; one in the executable to the
// executable's file name). A class is created only through a factory of the
// very module named: a factory of another library is never used, even when
// already loaded.
using ZEMExternalFactory = ZEMBaseUnknown* (*)(void* argument);

// The new object (with the creator's reference) made by fctCreate<className>
// of module library, loading the module when needed; null when the names are
// refused, the module cannot be loaded (remembered: not retried) or it has
// no such factory. With an empty className the library text is the class
// name, and with an empty library the class name is the module name.
ExportedByZEMSystem ZEMBaseUnknown* ZEMCreateExternalObject(const char* className, void* unused,
                                                           const char* library, void* argument);

// Registers a factory under the module that contains its code. Answers 0,
// or -1 for a refused name or when that module already has this factory.
ExportedByZEMSystem int ZEMRegisterExternalFactory(const char* factoryName, ZEMExternalFactory create);

// 1 when module library was loaded by ZEMCreateExternalObject (or is the
// module of a registered factory).
ExportedByZEMSystem int ZEMIsModuleLoaded(const char* library);
// Number of times a module file load was attempted in this process (tests:
// a failing name is tried once).
ExportedByZEMSystem int ZEMGetModuleLoadAttemptCount();
// Loads module library (bare name, module folders as above) without making
// an object, as a host does for the modules its dictionary lists: 1 when it
// is loaded, 0 when refused or not found (not retried).
ExportedByZEMSystem int ZEMLoadModule(const char* library);
// 1 when text is an acceptable module or class name.
ExportedByZEMSystem int ZEMIsBareName(const char* text);

// Makes a Class from the factory's argument: new Class(argument) when Class
// has a constructor taking void*, else new Class(). Null when memory is
// exhausted: the caller then has no object, as for an unknown class.
template <class Class>
ZEMBaseUnknown* ZEMCreateFromArgument(void* argument) {
  if constexpr (std::is_constructible_v<Class, void*>) {
    return new (std::nothrow) Class(argument);
  } else {
    (void)argument;
    return new (std::nothrow) Class();
  }
}

// In one .cpp of the module: registers fctCreate<Class>.
#define ZEMDeclareExternalFactory(Class)                                                \
  static ZEMBaseUnknown* fctCreate##Class(void* argument) {                             \
    return ZEMCreateFromArgument<Class>(argument);                                      \
  }                                                                                     \
  [[maybe_unused]] static const int zemFactoryAtLoad_##Class =                          \
      ZEMRegisterExternalFactory("fctCreate" #Class, &fctCreate##Class)
