#pragma once
#include <list>

#include "ZEMApplicationFrameExport.h"
#include "ZEMSysStsBaseCmd.h"

class ZEMAfrStatusHeader;

// The one status command of the process (ZEMSysStsBaseCmd::S_Command),
// feeding every status header that has a toolbar button: after each
// measure, time headers get "ela:%4.2f s cpu:%4.2f s" when a time changed,
// memory headers "occ:%4.2f%% frg:%4.2f%%" and their icon when a memory
// figure changed. The first header registered starts the measuring; the
// last one leaving stops it (mode 0) or ends the command (any other mode),
// the next need making a new one.
class ExportedByZEMApplicationFrame ZEMAfrStatusCommand : public ZEMSysStsBaseCmd {
  ZEMDeclareClass;

public:
  ~ZEMAfrStatusCommand() override;

  // The command of the process; made first when make is set.
  static ZEMAfrStatusCommand* Get(int make);
  // The icon set of the memory icons (1 at start; 1 or 2).
  static int GetIconSet();

  // Appended once.
  void Register(ZEMAfrStatusHeader* header);
  // Null header and mode 0: every header.
  void Unregister(ZEMAfrStatusHeader* header, int mode);
  int GetHeaderCount() const { return static_cast<int>(_headers.size()); }

  void Refresh() override;
  // Only to 1 or 2, and to another set: the memory titles and icons again.
  void IconSetChange(int set) override;

private:
  ZEMAfrStatusCommand() = default;

  std::list<ZEMAfrStatusHeader*> _headers;
};
