/*
 * Supplies the vocabulary shared by the COM, OLE, menu and window headers: plain aliases,
 * constants and structures without behaviour. DWORD and LONG are fixed at 32 bits, but ULONG is
 * unsigned long, which has 64 bits on 64-bit Linux. The structures have no default initialisers,
 * so a local one holds indeterminate values until it is filled or initialised with braces.
 */
#pragma once
#include <cstdint>

#include "ZEMIID.h"
#include "ZEMResult.h"

// The Windows types, constants and result codes that the COM and OLE
// stand-ins use. Wide text is 16-bit (OLECHAR), as on Windows.
using GUID = IID;
using CLSID = IID;
using BOOL = int;
using DWORD = std::uint32_t;
using ULONG = unsigned long;
using LONG = std::int32_t;
using CLIPFORMAT = unsigned short;
using OLECHAR = char16_t;
using HANDLE = void*;
using HWND = void*;
using HMENU = void*;
using HOLEMENU = void*;
// Gives HDC a pointer type of its own. The other handles are all void*, so the compiler accepts a
// menu where a window is expected.
struct ZEMWinDeviceContext;
using HDC = ZEMWinDeviceContext*;

// Constants, not macros: a header that defines TRUE or FALSE as a macro before this point would
// break these declarations.
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

inline constexpr CLSID CLSID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// Codes with the top bit set are failures and negative as an HRESULT, hence the casts.
// OLE_S_USEREG, DATA_S_SAMEFORMATETC and OLEOBJ_S_INVALIDVERB are successes, so a test for failure
// alone does not notice them.
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT OLE_S_USEREG = 0x00040000;
inline constexpr HRESULT DATA_S_SAMEFORMATETC = 0x00040130;
inline constexpr HRESULT DV_E_FORMATETC = static_cast<HRESULT>(0x80040064u);
inline constexpr HRESULT CO_E_OBJISREG = static_cast<HRESULT>(0x800401FCu);
inline constexpr HRESULT CO_E_OBJNOTREG = static_cast<HRESULT>(0x800401FBu);
inline constexpr HRESULT MK_E_UNAVAILABLE = static_cast<HRESULT>(0x800401E3u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT OLE_E_NOCONNECTION = static_cast<HRESULT>(0x80040004u);
inline constexpr HRESULT OLEOBJ_S_INVALIDVERB = 0x00040180;
inline constexpr HRESULT OLE_E_PROMPTSAVECANCELLED = static_cast<HRESULT>(0x8004000Cu);
inline constexpr HRESULT INPLACE_E_NOTUNDOABLE = static_cast<HRESULT>(0x800401A0u);

// Verbs of IOleObject::DoVerb and save options of IOleObject::Close.
inline constexpr LONG OLEIVERB_PRIMARY = 0;
inline constexpr LONG OLEIVERB_SHOW = -1;
inline constexpr LONG OLEIVERB_OPEN = -2;
inline constexpr LONG OLEIVERB_HIDE = -3;
inline constexpr LONG OLEIVERB_UIACTIVATE = -4;
inline constexpr LONG OLEIVERB_INPLACEACTIVATE = -5;
inline constexpr LONG OLEIVERB_DISCARDUNDOSTATE = -6;
inline constexpr DWORD OLECLOSE_SAVEIFDIRTY = 0;
inline constexpr DWORD OLECLOSE_NOSAVE = 1;
inline constexpr DWORD OLECLOSE_PROMPTSAVE = 2;

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD REGCLS_MULTIPLEUSE = 1;

inline constexpr DWORD DVASPECT_CONTENT = 1;
inline constexpr DWORD DVASPECT_THUMBNAIL = 2;
inline constexpr DWORD DVASPECT_ICON = 4;
// Media are single bits, so a FORMATETC can offer several at once: TYMED_HGLOBAL with TYMED_ENHMF
// is 65. The CF_ formats below are plain numbers and must not be combined.
inline constexpr DWORD TYMED_HGLOBAL = 1;
inline constexpr DWORD TYMED_MFPICT = 32;
inline constexpr DWORD TYMED_ENHMF = 64;
inline constexpr CLIPFORMAT CF_TEXT = 1;
inline constexpr CLIPFORMAT CF_METAFILEPICT = 3;
inline constexpr CLIPFORMAT CF_UNICODETEXT = 13;
inline constexpr CLIPFORMAT CF_ENHMETAFILE = 14;

inline constexpr DWORD OLEGETMONIKER_ONLYIFTHERE = 1;
inline constexpr DWORD OLEWHICHMK_OBJFULL = 3;

inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

struct SIZE {
  LONG cx;
  LONG cy;
};
struct RECT {
  LONG left, top, right, bottom;
};
// One 64-bit count in two halves: high 1 and low 0 mean 4294967296.
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};
struct DVTARGETDEVICE {
  DWORD tdSize;
};
struct FORMATETC {
  CLIPFORMAT cfFormat;
  DVTARGETDEVICE* ptd;
  DWORD dwAspect;
  LONG lindex;
  DWORD tymed;
};
class IUnknown;
struct STGMEDIUM {
  DWORD tymed;
  HANDLE hGlobal;  // the picture's handle, whatever the medium
  // When null, the receiver frees the medium itself; otherwise it releases this object instead.
  IUnknown* pUnkForRelease;
};
// The container's (0, 2, 4) and the server's (1, 3, 5) menu groups: File,
// Edit, Container, Object, Window, Help.
struct OLEMENUGROUPWIDTHS {
  // Counts of menu items, not pixels. A group starts at the sum of the widths before it: with 1,
  // 1, 0, 2 in front, group 3 starts at position 2.
  LONG width[6];
};
struct OLEINPLACEFRAMEINFO {
  unsigned int cb;
  BOOL fMDIApp;
  HWND hwndFrame;
  void* haccel;
  unsigned int cAccelEntries;
};
