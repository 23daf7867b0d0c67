#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgConstants.h"
#include "ZEMString.h"

class ZEMDialog;
class ZEMDlgFile;

// The frame's dialog factory: the file-menu module installs it on the frame
// when it loads; the frame has none before.
class ExportedByZEMApplicationFrame ZEMIFmuDialogFactory {
public:
  virtual ~ZEMIFmuDialogFactory() = default;
  // A file box of that name and style on parent, hidden; null when it
  // cannot be made. The box is a command of its own, ended by its maker.
  virtual ZEMDlgFile* CreateFileBox(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style) = 0;

  // The factory of the frame, null when none is installed (or no frame).
  static ZEMIFmuDialogFactory* OfFrame();
  // Not owned; null removes it. Answers the previous one.
  static ZEMIFmuDialogFactory* Install(ZEMIFmuDialogFactory* factory);
};
