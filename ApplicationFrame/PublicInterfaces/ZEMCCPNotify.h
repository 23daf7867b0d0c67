#pragma once
#include <cstdint>

#include "ZEMApplicationFrameExport.h"
#include "ZEMFrmNotify.h"

class ZEMCommand;
class ZEMError;
class ZEMNotification;

// The message box in which cut, copy and paste report refusals and caught
// errors. Its title is the message of its name in its resource file
// ("ZEMCCPNotify"), when there is one; it never blocks, and pressing OK
// hides it and destroys it at the end of the turn.
class ExportedByZEMApplicationFrame ZEMCCPNotify : public ZEMFrmNotify {
  ZEMDeclareClass;

public:
  // Kind flags of the toolkit's notify window, and what every box carries.
  static constexpr std::uint64_t ErrorKind = 0x10000000;
  static constexpr std::uint64_t WarningKind = 0x08000000;
  static constexpr std::uint64_t InformationKind = 0x04000000;
  static constexpr std::uint64_t BaseStyle = 0x00100200;

  // A warning box.
  ZEMCCPNotify(ZEMDialog* parent, const ZEMString& name);
  // flags, with BaseStyle added.
  ZEMCCPNotify(ZEMDialog* parent, const ZEMString& name, const std::uint64_t& flags);
  ~ZEMCCPNotify() override;

  ZEMString GetResourceFilename(int level) const override;
  void cb_OK(ZEMCommand* from, ZEMNotification* notification, void* data);

  // The kind flag of an error: error for types 1 and 2, warning for 3,
  // information for 4, none otherwise.
  static std::uint64_t KindOf(const ZEMError& error);
  // Makes a box name of kind on the frame's main window, sets text and
  // shows it; answers it (it lives until OK), null without main window.
  static ZEMCCPNotify* Show(const char* name, std::uint64_t kind, const ZEMUnicodeString& text);

private:
  void Build();
};
