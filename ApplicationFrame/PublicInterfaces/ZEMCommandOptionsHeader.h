#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"

// Opens the option page of the command under the pointer (the frame's
// contextual menu sets the page before offering the header); state 1.
class ExportedByZEMApplicationFrame ZEMCommandOptionsHeader : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  explicit ZEMCommandOptionsHeader(const ZEMString& identifier);
  ~ZEMCommandOptionsHeader() override;

  ZEMCommandHeader* Clone() override;
  ZEMString GetResourceFile(int level) override;
  // The page that starting the header opens; empty: nothing to open.
  void SetOptionPageToOpen(const ZEMString& page) { _optionPage = page; }
  const ZEMString& GetOptionPageToOpen() const { return _optionPage; }
  // Starts "OpenSettings" on the page (its pointer argument addresses this
  // header's page while it starts); nothing with an empty page. No command
  // of its own.
  ZEMCommand* StartCommand() override;

protected:
  // For Clone and the copies of derived classes.
  explicit ZEMCommandOptionsHeader(ZEMCommandHeader* source);

private:
  ZEMString _optionPage;
};
