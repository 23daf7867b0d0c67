/*
 * Keeps the process-wide drag and message-box state behind the application's user-interface calls.
 * A drag lives in one SystemDrag, which the source fills and the target reads until it is reset. A
 * message box is printed, answered from the queue or by the display, then recorded. Both states
 * sit in function-local statics built on first use, while the display count and the busy cursor
 * belong to each application.
 */
#include "ZEMInteractiveApplication.h"

#include <cstdio>
#include <deque>
#include <map>

#include "ZEMDialogDisplay.h"

ZEMImplementClass(ZEMInteractiveApplication, Component, ZEMApplication, Dialog);

namespace {

struct SystemDrag {
  bool open = false;
  bool fromThisProcess = false;
  std::map<std::string, ZEMUnicodeString> texts;
  int allowedEffects = 0;
  int dropEffect = 0;
};

SystemDrag& Drag() {
  static SystemDrag drag;
  return drag;
}

struct MessageBoxes {
  std::deque<int> answers;
  std::vector<ZEMInteractiveApplication::MessageBoxRecord> records;
};

MessageBoxes& Boxes() {
  static MessageBoxes boxes;
  return boxes;
}

}  // namespace

ZEMInteractiveApplication::ZEMInteractiveApplication(const ZEMString& identifier) : ZEMApplication(identifier) {}

void ZEMInteractiveApplication::UpdateDisplay() {
  // Counted even when no display is set, so a headless run still shows the request.
  ++_updateDisplays;
  if (ZEMDialogDisplay* display = ZEMDialogDisplay::Get()) display->Refresh();
}

void ZEMInteractiveApplication::SetBusyCursor(int busy) { _busyCursor = busy ? 1 : 0; }

ZEMInteractiveApplication::~ZEMInteractiveApplication() = default;

// --- system drag ------------------------------------------------------------------

void ZEMInteractiveApplication::StartDrag(int allowedEffects) { Drag().allowedEffects = allowedEffects; }

void ZEMInteractiveApplication::SetDropEffect(int effect) { Drag().dropEffect = effect; }

void ZEMInteractiveApplication::OpenDrag() {
  SystemDrag& drag = Drag();
  drag.texts.clear();
  drag.open = true;
  drag.fromThisProcess = true;
}

HRESULT ZEMInteractiveApplication::SetDragText(const ZEMString& format, const ZEMUnicodeString& text) {
  SystemDrag& drag = Drag();
  if (!drag.open) return E_FAIL;
  // A second text for the same format replaces the first.
  drag.texts[format.str()] = text;
  return S_OK;
}

// Closing only stops further SetDragText calls; the texts stay for the target to read.
void ZEMInteractiveApplication::CloseDrag() { Drag().open = false; }

HRESULT ZEMInteractiveApplication::GetDragText(const ZEMString& format, ZEMUnicodeString& text) {
  const SystemDrag& drag = Drag();
  // The open flag is not checked, since the source closes the drag before the target reads it.
  auto it = drag.texts.find(format.str());
  if (it == drag.texts.end()) {
    text = ZEMUnicodeString();
    return E_FAIL;
  }
  text = it->second;
  return S_OK;
}

bool ZEMInteractiveApplication::IsDragFromThisProcess() { return Drag().fromThisProcess; }
int ZEMInteractiveApplication::GetDragAllowedEffects() { return Drag().allowedEffects; }
int ZEMInteractiveApplication::GetDropEffect() { return Drag().dropEffect; }

void ZEMInteractiveApplication::SetExternalDrag(const ZEMString& format, const ZEMUnicodeString& text,
                                                int allowedEffects) {
  // The reset drops earlier texts and the drop effect and leaves open and fromThisProcess false.
  // SetDragText then answers E_FAIL, while GetDragText finds the one text given here.
  ResetDrag();
  SystemDrag& drag = Drag();
  drag.texts[format.str()] = text;
  drag.allowedEffects = allowedEffects;
}

void ZEMInteractiveApplication::ResetDrag() { Drag() = SystemDrag(); }

// --- message boxes ----------------------------------------------------------------

void ZEMInteractiveApplication::QueueMessageBoxAnswer(int answer) { Boxes().answers.push_back(answer); }

int ZEMInteractiveApplication::GetQueuedMessageBoxAnswerCount() {
  return static_cast<int>(Boxes().answers.size());
}

void ZEMInteractiveApplication::ClearMessageBoxAnswers() { Boxes().answers.clear(); }

// The reference is to the live list: later boxes add to it and ClearMessageBoxRecords empties it,
// so copy the records that must last.
const std::vector<ZEMInteractiveApplication::MessageBoxRecord>& ZEMInteractiveApplication::GetMessageBoxRecords() {
  return Boxes().records;
}

void ZEMInteractiveApplication::ClearMessageBoxRecords() { Boxes().records.clear(); }

namespace {
void PrintMessageBox(const ZEMString& name, const ZEMUnicodeString& title, const ZEMUnicodeString& text) {
  std::fprintf(stderr, "Message box %s: %s\n%s\n", name.ConvertToChar(), title.ToUTF8().c_str(),
               text.ToUTF8().c_str());
  // Flushed so that the text is out before ShowMessageBox may wait on the display.
  std::fflush(stderr);
}
}  // namespace

void ZEMInteractiveApplication::RecordMessageBox(const ZEMString& name, const ZEMUnicodeString& title,
                                                 const ZEMUnicodeString& text, ZEMDlgStyle style) {
  PrintMessageBox(name, title, text);
  Boxes().records.push_back(MessageBoxRecord{name, title, text, style, 0});
}

int ZEMInteractiveApplication::ShowMessageBox(const ZEMString& name, const ZEMUnicodeString& title,
                                              const ZEMUnicodeString& text, ZEMDlgStyle style) {
  MessageBoxes& boxes = Boxes();
  PrintMessageBox(name, title, text);
  // A queued answer wins (tests, the console); else a screen asks the user.
  int answer = 0;
  // Answers are taken in the order queued, one per box, and are used up even if the range check
  // below replaces them.
  if (!boxes.answers.empty()) {
    answer = boxes.answers.front();
    boxes.answers.pop_front();
  } else if (ZEMDialogDisplay* display = ZEMDialogDisplay::Get()) {
    answer = display->ShowMessageBox(name, title, text, style);
  }
  // Catches the 0 left when nobody answered as well as a queued or displayed value out of range,
  // so the caller and the record get the same valid answer.
  if (answer < ZEMDlgAnswerOK || answer > ZEMDlgAnswerNo) answer = ZEMDlgAnswerOK;
  boxes.records.push_back(MessageBoxRecord{name, title, text, style, answer});
  return answer;
}

const char* ZEMInteractiveApplication::ACTIVATION() { return "ZEMInteractiveApplicationACTIVATION"; }

void ZEMInteractiveApplication::SendActivation() {
  // Without a callback manager the activation goes unsent.
  if (ZEMCallbackManager* manager = GetCallbackManager()) manager->DispatchCallbacks(ACTIVATION(), nullptr, nullptr);
}
