#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"
#include "ZEMUnicodeString.h"

// The one callback manager of the frame's texts: information, prompts,
// short prompts and log lines each become an event carrying a fresh
// ZEMFrameMessageNotification. It shows nothing itself. Information and
// prompts share one last text: a text equal to it is dropped.
class ExportedByZEMApplicationFrame ZEMFrameMessageDispatcher : public ZEMCallbackManager {
public:
  // Becomes the dispatcher, releasing the one before.
  ZEMFrameMessageDispatcher();
  ~ZEMFrameMessageDispatcher() override;

  static ZEMFrameMessageDispatcher* GetDispatcher();

  static const char* InformationChanged();  // "Information Changed"
  static const char* LogChanged();          // "Log Changed"
  static const char* PromptChanged();       // "Prompt Changed"
  static const char* ShortPromptChanged();  // "Short Prompt Changed"

  // Also logged, when someone listens to the log.
  void SetInformation(const ZEMUnicodeString& text);
  void SetLog(const ZEMUnicodeString& text);
  void SetPrompt(const ZEMUnicodeString& text);
  // Sent every time.
  void SetShortPrompt(const ZEMUnicodeString& text);

  // The text shared by information and prompts.
  static const ZEMUnicodeString& GetLastText();

private:
  void Send(const char* event, const ZEMUnicodeString& text);
};
