#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgNotify.h"

// The yes/no notice shown when the user asks to walk (kind 1) or fly
// (kind 2) through a view that is not conic. Yes switches the projection
// to conic and then the navigation mode, through their radio headers; no
// leaves everything. It owns itself and goes after the answer.
class ExportedByZEMApplicationFrame ZEMFrmFlyNotifyPanel : public ZEMDlgNotify {
  ZEMDeclareClass;

public:
  explicit ZEMFrmFlyNotifyPanel(int kind);
  ~ZEMFrmFlyNotifyPanel() override;

  int GetKind() const { return _kind; }
  // "ZEMFrmFlyNotifyPanel" for index 0 or less, the base's index - 1 after.
  ZEMString GetResourceFilename(int index) const override;

  // The answer: yes when answer is 1.
  void AnswerCB(ZEMCommand* from, ZEMNotification* notification, void* answer);

private:
  int _kind;
  bool _answered = false;
};
