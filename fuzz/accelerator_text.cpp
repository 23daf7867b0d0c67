// Any text typed into the accelerator editor's field, and keys added at any
// caret or selection, each change checked against a few headers: the
// edited command, its second header, a header of the same title, a visible
// holder and a hidden one. Checks: a refused text changes no header's
// accelerator and, once its warning is closed, the field shows the last
// accepted text again; an accepted one is the field's text; the visible
// holder of another command never loses its accelerator; only the edited
// command's headers, same-title headers and hidden holders ever give theirs
// up; one notification per acceptance.
#include <cstdint>
#include <string>
#include <vector>

#include "AccelModifNotification.h"
#include "ZEMAcceleratorFrame.h"
#include "ZEMCommandHeader.h"
#include "ZEMDialogDriver.h"
#include "ZEMDlgDialog.h"
#include "ZEMDlgEditor.h"
#include "ZEMDlgNotify.h"
#include "ZEMEventLoop.h"
#include "ZEMFuzzSupport.h"
#include "ZEMInteractiveApplication.h"
#include "ZEMNotification.h"

namespace {

struct Kept {
  const char* id;
  const char* className;
  const char* title;
  const char* accelerator;
  int visible;
};
// The edited command first; the visible holder of another command last.
const Kept kHeaders[] = {{"FzEdited", "FzCmd", "Edited", "Ctrl+E", 1},
                         {"FzTwin", "FzCmd", "Edited", "Ctrl+T", 1},
                         {"FzSameTitle", "FzOther", "Edited", "Ctrl+M", 1},
                         {"FzHidden", "FzHiddenCmd", "Hidden", "Ctrl+K", 0},
                         {"FzHolder", "FzHolderCmd", "Holder", "Ctrl+H", 1}};
constexpr int kHeaderCount = sizeof kHeaders / sizeof *kHeaders;

ZEMUnicodeString U(const char* text) { return ZEMUnicodeString::FromUTF8(text); }

std::vector<ZEMCommandHeader*>& Headers() {
  static std::vector<ZEMCommandHeader*> headers;
  if (headers.empty())
    for (const Kept& kept : kHeaders)
      headers.push_back(new ZEMCommandHeader(ZEMString(kept.id), ZEMString("FzLib"), ZEMString(kept.className), nullptr, 1));
  return headers;
}

void Reset() {
  for (int i = 0; i < kHeaderCount; ++i) {
    ZEMCommandHeader* header = Headers()[static_cast<std::size_t>(i)];
    header->SetVisibility(1);
    header->SetTitle(U(kHeaders[i].title));
    header->SetAccelerator(U(kHeaders[i].accelerator));
    header->SetVisibility(kHeaders[i].visible);
  }
}

std::vector<ZEMUnicodeString> Accelerators() {
  std::vector<ZEMUnicodeString> now;
  for (ZEMCommandHeader* header : Headers())
    now.push_back(header->GetVisibility() ? header->GetAccelerator() : header->GetHiddenAccelerator());
  return now;
}

ZEMUnicodeString TextOf(ZEMFuzzInput& in) {
  // UTF-16 units or UTF-8 bytes, as the input chooses.
  return in.Byte() & 1 ? ZEMUnicodeString(in.Units()) : U(in.Bytes().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ZEMFuzzInput in(data, size);
  Reset();
  ZEMEventLoop& loop = ZEMEventLoop::Get();
  auto* father = new ZEMDlgDialog(static_cast<ZEMDialog*>(nullptr), ZEMString("FzBox"));
  father->SetVisibility(ZEMDlgShow);
  auto* frame = new ZEMAcceleratorFrame(father, Headers()[0]);
  int notifications = 0;
  father->AddAnalyseNotificationCB(frame, frame->GetAccelModifNotification()->IsA(),
                                   ZEMAnalyseFunction([&](ZEMCommand*, ZEMNotification*, void*) { ++notifications; }));
  frame->SetAccelerator(U(kHeaders[0].accelerator));
  ZEMDlgEditor* field = frame->GetEditor();
  ZEM_FUZZ_CHECK(field);

  for (int step = 0; step < 32 && !in.Empty(); ++step) {
    const std::vector<ZEMUnicodeString> before = Accelerators();
    const int heard = notifications;
    const ZEMUnicodeString current = frame->GetCurrentAccelerator();
    const std::uint8_t what = in.Byte();
    loop.RunAsAnalysis([&] {
      if (what % 3 == 0) {
        field->SetText(TextOf(in));
        frame->CheckAcceleratorCB(field, field->GetEditModifyNotification(), nullptr);
      } else {
        // A key added at a caret or over a selection anywhere, even
        // outside the text.
        if (what % 3 == 1) field->SetText(TextOf(in));
        const int start = static_cast<std::int8_t>(in.Byte()), end = static_cast<std::int8_t>(in.Byte());
        field->SetSelection(start, end);
        static const char* const keys[] = {"Ctrl", "Shift", "Alt", "F5", "Home", "Shift_L", "A", "+"};
        const ZEMUnicodeString key = what & 0x80 ? TextOf(in) : U(keys[(what >> 2) % 8]);
        frame->AddKeyCB(nullptr, nullptr, const_cast<ZEMUnicodeString*>(&key));
      }
    });
    loop.RunUntilIdle(20);
    const std::vector<ZEMUnicodeString> after = Accelerators();
    ZEM_FUZZ_CHECK(after[4] == before[4]);  // the other command's holder
    if (ZEMDlgNotify* warning = frame->GetWarning(); warning && !warning->IsDestroyed()) {
      ZEM_FUZZ_CHECK(after == before);
      ZEM_FUZZ_CHECK(notifications == heard);
      ZEM_FUZZ_CHECK(frame->GetCurrentAccelerator() == current);
      loop.RunAsAnalysis([&] { ZEM_FUZZ_CHECK(ZEMDialogDriver::PressOK(warning) == S_OK); });
      loop.RunUntilIdle(20);
      ZEM_FUZZ_CHECK(field->GetText() == current || (field->GetText().IsEmpty() && current == U("ZEMAfrNull")));
    } else {
      ZEM_FUZZ_CHECK(notifications - heard <= 1);
      if (notifications > heard) ZEM_FUZZ_CHECK(frame->GetCurrentAccelerator() == field->GetText());
      else ZEM_FUZZ_CHECK(frame->GetCurrentAccelerator() == current);
      for (int i = 0; i < kHeaderCount; ++i)
        if (!(after[static_cast<std::size_t>(i)] == before[static_cast<std::size_t>(i)]))
          ZEM_FUZZ_CHECK(after[static_cast<std::size_t>(i)].IsEmpty() && i != 4);
    }
  }
  father->Deletion();
  loop.RunUntilIdle(20);
  // The warnings shown are recorded for the tests: not kept from input to input.
  ZEMInteractiveApplication::ClearMessageBoxRecords();
  return 0;
}
