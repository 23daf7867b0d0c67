#pragma once
#include <cstddef>

#include "ZEMOleInterfaces.h"
#include "ZEMWindowsExport.h"

// The COM library of the stand-in, in-process and single-threaded.

// Class objects. Registering keeps a reference on the object and answers a
// non-zero cookie; a class already registered is refused (CO_E_OBJISREG).
// Revoking drops that reference.
ExportedByZEMWindows HRESULT CoRegisterClassObject(const CLSID& clsid, IUnknown* object, DWORD context, DWORD flags,
                                                   DWORD* cookie);
ExportedByZEMWindows HRESULT CoRevokeClassObject(DWORD cookie);
// The registered class object of clsid seen as iid (a container's first
// step); REGDB_E_CLASSNOTREG when none is registered.
ExportedByZEMWindows HRESULT CoGetClassObject(const CLSID& clsid, DWORD context, void* server, const IID& iid,
                                              void** out);
// Number of class objects registered.
ExportedByZEMWindows int ZEMWinGetRegisteredClassCount();

// As COM does: a lock adds a reference on the object, an unlock drops it.
ExportedByZEMWindows HRESULT CoLockObjectExternal(IUnknown* object, BOOL lock, BOOL lastUnlockReleases);
// Recorded only: there are no proxies to disconnect.
ExportedByZEMWindows HRESULT CoDisconnectObject(IUnknown* object, DWORD reserved);
ExportedByZEMWindows int ZEMWinGetDisconnectCount(const void* object);

// The process's running object table (one reference for the caller). The
// table keeps a reference on each moniker, none on the objects: an object
// revokes its entry when it goes.
ExportedByZEMWindows HRESULT GetRunningObjectTable(DWORD reserved, IRunningObjectTable** out);
ExportedByZEMWindows int ZEMWinGetRunningObjectCount();
// A moniker naming a file by its text (one reference for the caller).
ExportedByZEMWindows HRESULT CreateFileMoniker(const OLECHAR* path, IMoniker** out);

// Advise holders keeping a reference on every sink until it is unadvised
// or the holder goes.
ExportedByZEMWindows HRESULT CreateOleAdviseHolder(IOleAdviseHolder** out);
ExportedByZEMWindows HRESULT CreateDataAdviseHolder(IDataAdviseHolder** out);

// A new empty in-memory storage (one reference for the caller).
ExportedByZEMWindows HRESULT ZEMWinCreateMemoryStorage(IStorage** out);

ExportedByZEMWindows void* CoTaskMemAlloc(std::size_t size);
ExportedByZEMWindows void CoTaskMemFree(void* block);
ExportedByZEMWindows HRESULT CoFileTimeNow(FILETIME* out);

// The screen: 96 pixels per inch unless a test says otherwise.
ExportedByZEMWindows HDC GetDC(HWND window);
ExportedByZEMWindows int ReleaseDC(HWND window, HDC context);
ExportedByZEMWindows int GetDeviceCaps(HDC context, int index);
ExportedByZEMWindows void ZEMWinSetScreenPixelsPerInch(int x, int y);
// a * b / c in 64 bits, rounded half away from zero; -1 when c is 0 or the
// result does not fit.
ExportedByZEMWindows int MulDiv(int a, int b, int c);
