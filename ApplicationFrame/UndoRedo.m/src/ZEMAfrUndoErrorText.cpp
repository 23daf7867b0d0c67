/*
 * Builds the labelled lines that describe an error and shows such text in a blocking box. Every
 * label goes through the catalog lookup, with an English fallback when that lookup comes back
 * empty.
 */
#include "ZEMAfrUndoErrorText.h"

#include <string>

#include "ZEMAfrGetCatalogMsg.h"
#include "ZEMApplicationFrame.h"
#include "ZEMDlgNotify.h"
#include "ZEMError.h"

ZEMUnicodeString ZEMAfrUndoMessage(const char* catalog, const char* key, const char* fallback) {
  ZEMUnicodeString text = ZEMAfrGetCatalogMsg(catalog, key);
  return text.IsEmpty() ? ZEMUnicodeString::FromUTF8(fallback) : text;
}

ZEMUnicodeString ZEMAfrUndoErrorText(const ZEMError& error, const char* catalog) {
  // Keeps only the catalog pointer, which is enough because each call happens before the function
  // returns.
  const auto line = [catalog](const char* key, const char* label, const ZEMUnicodeString& value) {
    return ZEMAfrUndoMessage(catalog, key, label) + value;
  };
  const ZEMUnicodeString newLine = ZEMUnicodeString::FromUTF8("\n");
  ZEMUnicodeString message = error.GetNLSMessage();
  // The three detail lines are built only when the error has no message of its own, so the two
  // forms never appear together.
  if (message.IsEmpty())
    message = line("ErrorRequestMessageLabel.Title", "Request Message = ", error.GetNLSRequest()) + newLine +
              line("ErrorDiagnosticMessageLabel.Title", "Diagnostic Message = ", error.GetNLSDiagnostic()) +
              newLine + line("ErrorAdviceMessageLabel.Title", "Advice Message = ", error.GetNLSAdvice());
  return line("ErrorTypeLabel.Title", "Error Type = ", ZEMUnicodeString::FromUTF8(error.IsA())) + newLine +
         line("ErrorNameLabel.Title", "Error Name = ", ZEMUnicodeString::FromUTF8(error.GetName().str())) + newLine +
         line("ErrorIdLabel.Title", "Error Id = ", ZEMUnicodeString::FromUTF8(std::to_string(error.GetId()))) +
         newLine + message;
}

int ZEMAfrUndoNotify(const char* name, unsigned long long style, const ZEMUnicodeString& text,
                     const ZEMUnicodeString& title, bool needsFrame) {
  ZEMApplicationFrame* frame = ZEMApplicationFrame::GetFrame();
  if (!frame && needsFrame) return 0;
  // Reached without a frame only when needsFrame is false; the box then gets a null parent.
  auto* box = new ZEMDlgNotify(frame ? frame->GetMainWindow() : nullptr, ZEMString(name), style);
  const int answer = box->DisplayBlocked(text, title);
  // Asked for only after the blocking display has returned and its answer is stored, since the box
  // is not used again.
  box->RequestDelayedDestruction();
  return answer;
}
