#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMUnicodeString.h"

class l_ZEMApplicationFrame;

// The frame envelope: the object the other modules hold as "the frame". It
// shows the status messages of the session and the busy cursor. A headless
// session has no status bar to look at, so the messages shown are kept (the
// last ones only) and can be read back.
class ExportedByZEMApplicationFrame ZEMApplicationFrame : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  struct Message {
    int type;
    ZEMUnicodeString text;
  };

  // The first envelope made becomes the process's frame.
  ZEMApplicationFrame();
  ~ZEMApplicationFrame() override;

  // The envelope, or null.
  static ZEMApplicationFrame* GetFrame();
  // The frame letter, null before it exists.
  l_ZEMApplicationFrame* GetLetter() const;

  // type 0 information, 1 prompt, 3 short prompt, any other value a log
  // entry. Nothing happens while the frame has no letter.
  void SetMessage(int type, const ZEMUnicodeString& text);
  // Oldest first; at most the last 256.
  const std::vector<Message>& GetMessages() const { return _messages; }
  void ClearMessages() { _messages.clear(); }

  // Shows the busy cursor; a headless session only counts the requests.
  static void SetBusyCursor();
  static int GetBusyCursorCount();

private:
  std::vector<Message> _messages;
};
