#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCommand.h"

class ZEMDialog;
class ZEMDlgFile;
class ZEMInteractiveApplication;

// Asks the user for the documentation installation folder in a folder box
// (through the frame's dialog factory, or on the application without a
// frame), stores a valid one ("DocView" "DocPath"), warns about a folder
// without mapping catalogue, and sends one ZEMHelpNotification to its father
// when the box closes. Without a factory on the frame nothing is shown.
class ExportedByZEMApplicationFrame ZEMDocViewQuery : public ZEMCommand {
  ZEMDeclareClass;

public:
  explicit ZEMDocViewQuery(ZEMDialog* parent);
  explicit ZEMDocViewQuery(ZEMInteractiveApplication* application);
  ~ZEMDocViewQuery() override;

  // The query a help command waits on: on the frame's main window (not for
  // the utility application "ZEMUTIL"), else on the main application; under
  // asker, whose reaction hears the ZEMHelpNotification. Null, with nothing
  // subscribed, when there is neither.
  static ZEMDocViewQuery* AskFor(ZEMCommand* asker, ZEMCommandMethod reaction);

  void Build();
  // The box shown, null when none.
  ZEMDlgFile* GetBox() const { return _box; }

private:
  void OkCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void CancelCB(ZEMCommand* from, ZEMNotification* notification, void* data);

  ZEMDialog* _parent = nullptr;
  ZEMDlgFile* _box = nullptr;
  bool _viaFactory = false;
  bool _closed = false;
};
