#pragma once
#include "ZEMFormat.h"
#include "ZEMHandle.h"
#include "ZEMObjectModelerExport.h"
#include "ZEMResult.h"
#include "ZEMUnicodeString.h"

// The two channels of cut and paste, in process: the clipboard and the drag
// channel that carries the data of a drag-and-drop. Each holds data objects
// by format. Opening a channel empties it for new content; data is set only
// while it is open (E_FAIL otherwise, and for a null format or data); its
// content is read at any time, until the next opening.

ExportedByZEMObjectModeler HRESULT ZEMOpenClipboard();
ExportedByZEMObjectModeler HRESULT ZEMCloseClipboard();
// Replaces the data of that format.
ExportedByZEMObjectModeler HRESULT ZEMSetClipboard(ZEMBaseUnknown* data, const ZEMFormat* format);
// The data of that format (one reference for the caller), or null.
ExportedByZEMObjectModeler ZEMBaseUnknown* ZEMGetClipboard(const ZEMFormat* format);
// The formats held, in the order they were set.
ExportedByZEMObjectModeler ZEMListPtrZEMFormat ZEMGetClipboardFormats();

ExportedByZEMObjectModeler HRESULT ZEMOpenDrag();
// effect: what the drop did (1 copy, 2 move, 0 nothing); kept for
// ZEMGetLastDragCloseEffect.
ExportedByZEMObjectModeler HRESULT ZEMCloseDrag(unsigned long effect);
ExportedByZEMObjectModeler HRESULT ZEMSetDrag(ZEMBaseUnknown* data, const ZEMFormat* format);
ExportedByZEMObjectModeler ZEMBaseUnknown* ZEMGetDrag(const ZEMFormat* format);
ExportedByZEMObjectModeler ZEMListPtrZEMFormat ZEMGetDragFormats();
// The standard clipboard format number in which the last drop target took
// the data (0 none, 1 text, 13 Unicode text); a drop target sets it.
ExportedByZEMObjectModeler unsigned short ZEMGetLastDragDataFormat();
ExportedByZEMObjectModeler void ZEMSetLastDragDataFormat(unsigned short format);
ExportedByZEMObjectModeler unsigned long ZEMGetLastDragCloseEffect();
// 1 while the channel is open.
ExportedByZEMObjectModeler int ZEMIsClipboardOpen();
ExportedByZEMObjectModeler int ZEMIsDragOpen();
// Both channels closed and empty (for tests).
ExportedByZEMObjectModeler void ZEMResetChannelsForTests();

// The document the clipboard content was copied from (not referenced), or
// null; forgotten when the document goes.
ExportedByZEMObjectModeler void ZEMSetSourceDocument(ZEMBaseUnknown* document);
ExportedByZEMObjectModeler ZEMBaseUnknown* ZEMGetSourceDocument();

// Longest text, in UTF-16 units, that a drop from another process may put
// on the drag channel.
constexpr int kMaxImportedDragText = 1 << 20;
// Puts a text dropped from another process on the open drag channel, as a
// ZEMTextData in the format of that name. Refused (nothing put): a closed
// channel, no format name or a text over kMaxImportedDragText (E_FAIL), a
// text that is an "ISTO:" storage name (E_INVALIDARG).
ExportedByZEMObjectModeler HRESULT ZEMImportDragText(const char* formatName, const ZEMUnicodeString& text);
