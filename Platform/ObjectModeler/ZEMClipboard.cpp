/*
 * Keeps clipboard and drag data in two separate Channel objects, each made on first use. The free
 * functions forward to one of them: a writer opens the channel, sets data by format and closes it.
 * Closing the clipboard also notifies the object clipboard, whose listeners can read the formats
 * back from here. The last drop format, close effect and source document sit beside the channels
 * and survive an opening.
 */
#include "ZEMClipboard.h"

#include <utility>

#include "ZEMCLE.h"
#include "ZEMSysWeakRef.h"
#include "ZEMTextData.h"
#include <vector>

namespace {
struct Channel {
  bool open = false;
  std::vector<std::pair<const ZEMFormat*, ZEMBaseUnknown_var>> content;

  // Clears even a channel that is already open, dropping what was set since the first opening.
  HRESULT Open() {
    open = true;
    content.clear();
    return S_OK;
  }
  // The content stays, so that a paste can read it after the close.
  HRESULT Close() {
    open = false;
    return S_OK;
  }
  // Formats match by address, so set and get need the same ZEMFormat object. Replacing keeps the
  // position: setting A, B, then A again leaves the order A, B with the new data for A.
  HRESULT Set(ZEMBaseUnknown* data, const ZEMFormat* format) {
    if (!open || !data || !format) return E_FAIL;
    for (auto& entry : content)
      if (entry.first == format) {
        entry.second = data;
        return S_OK;
      }
    content.emplace_back(format, ZEMBaseUnknown_var(data));
    return S_OK;
  }
  ZEMBaseUnknown* Get(const ZEMFormat* format) const {
    for (const auto& entry : content)
      if (entry.first == format && entry.second) {
        // Counted for the caller, so the data outlives an opening that clears the channel.
        entry.second->AddRef();
        return entry.second.get();
      }
    return nullptr;
  }
  ZEMListPtrZEMFormat Formats() const {
    ZEMListPtrZEMFormat formats;
    for (const auto& entry : content) formats.Append(entry.first);
    return formats;
  }
};

Channel& Clipboard() {
  static Channel channel;
  return channel;
}
Channel& Drag() {
  static Channel channel;
  return channel;
}
unsigned short lastDragDataFormat = 0;
unsigned long lastDragCloseEffect = 0;
ZEMWeakRef<ZEMBaseUnknown> sourceDocument;
}  // namespace

HRESULT ZEMOpenClipboard() { return Clipboard().Open(); }
HRESULT ZEMCloseClipboard() {
  // Closed before the event goes out, so listeners find the channel shut and its content complete.
  const HRESULT hr = Clipboard().Close();
  ZEMGetObjectClipboard()->Modified();
  return hr;
}
HRESULT ZEMSetClipboard(ZEMBaseUnknown* data, const ZEMFormat* format) { return Clipboard().Set(data, format); }
ZEMBaseUnknown* ZEMGetClipboard(const ZEMFormat* format) { return Clipboard().Get(format); }
ZEMListPtrZEMFormat ZEMGetClipboardFormats() { return Clipboard().Formats(); }

HRESULT ZEMOpenDrag() { return Drag().Open(); }
HRESULT ZEMCloseDrag(unsigned long effect) {
  lastDragCloseEffect = effect;
  return Drag().Close();
}
HRESULT ZEMSetDrag(ZEMBaseUnknown* data, const ZEMFormat* format) { return Drag().Set(data, format); }
ZEMBaseUnknown* ZEMGetDrag(const ZEMFormat* format) { return Drag().Get(format); }
ZEMListPtrZEMFormat ZEMGetDragFormats() { return Drag().Formats(); }
unsigned short ZEMGetLastDragDataFormat() { return lastDragDataFormat; }
void ZEMSetLastDragDataFormat(unsigned short format) { lastDragDataFormat = format; }
unsigned long ZEMGetLastDragCloseEffect() { return lastDragCloseEffect; }
int ZEMIsClipboardOpen() { return Clipboard().open ? 1 : 0; }
int ZEMIsDragOpen() { return Drag().open ? 1 : 0; }

void ZEMResetChannelsForTests() {
  Clipboard() = Channel();
  Drag() = Channel();
  lastDragDataFormat = 0;
  lastDragCloseEffect = 0;
  sourceDocument = nullptr;
}

void ZEMSetSourceDocument(ZEMBaseUnknown* document) { sourceDocument = document; }
ZEMBaseUnknown* ZEMGetSourceDocument() { return sourceDocument.Get(); }

HRESULT ZEMImportDragText(const char* formatName, const ZEMUnicodeString& text) {
  const ZEMFormat* format = ZEMFormat::GetRegisteredFormat(formatName);
  if (!format || !Drag().open) return E_FAIL;
  // The limit itself is allowed: 1048576 units pass, 1048577 do not. Testing the length first
  // spares an overlong text the UTF-8 conversion.
  if (text.GetLengthInChar() > kMaxImportedDragText) return E_FAIL;
  // An "ISTO:" name is an address in another process: never resolved.
  if (text.ToUTF8().rfind("ISTO:", 0) == 0) return E_INVALIDARG;
  auto data = ZEMHandle<ZEMTextData>::Take(new ZEMTextData(text));
  return Drag().Set(data.get(), format);
}
