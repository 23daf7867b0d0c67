#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMDlgDialog.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMDlgCheckButton;
class ZEMDlgCombo;
class ZEMDlgEditor;
class ZEMDlgFrame;
class ZEMDlgRadioButton;
class ZEMCmdAccess;

// "ZEMAfrDumpToDeclarativeCmdId": the user chooses the global or current
// workshop, its workbench or one of their add-ins, and OK writes it as a
// declarative XML file (ZEMAfrDumpToDeclarativeAlgo) at the path shown,
// then tells the result in a message box. Cancel or closing ends it.
class ExportedByZEMApplicationFrame ZEMAfrDumpToDeclarativeCmd : public ZEMDlgDialog {
  ZEMDeclareClass;

public:
  ZEMAfrDumpToDeclarativeCmd();
  ~ZEMAfrDumpToDeclarativeCmd() override;

  ZEMString GetResourceFilename(int index) const override;

  // The output directory without a catalogue path: the user's home
  // folder, never the root.
  static ZEMUnicodeString DefaultOutputDirectory();
  // The name to dump (empty: none chosen).
  const ZEMString& GetSelection() const { return _selection; }
  const ZEMListValZEMString& GetWorkshopAddins() const { return _wksAddins; }
  const ZEMListValZEMString& GetWorkbenchAddins() const { return _wkbAddins; }

  // Shared with the exposition report: Cancel and closing hide the dialog
  // and request its delayed destruction (once).
  static void Close(ZEMDlgDialog* dialog);

private:
  void CloseCB(ZEMCommand* from, ZEMNotification* notification, void* data);
  void OK(ZEMCommand* from, ZEMNotification* notification, void* data);
  void OnWksRadioBtnSelect(ZEMCommand* from, ZEMNotification* notification, void* data);
  void OnWkbRadioBtnSelect(ZEMCommand* from, ZEMNotification* notification, void* data);
  void OnAddinWksRadioBtnSelect(ZEMCommand* from, ZEMNotification* notification, void* data);
  void OnAddinWkbRadioBtnSelect(ZEMCommand* from, ZEMNotification* notification, void* data);
  void OnAddinWksComboSelect(ZEMCommand* from, ZEMNotification* notification, void* data);
  void OnAddinWkbComboSelect(ZEMCommand* from, ZEMNotification* notification, void* data);
  void ComputeWksWkbAddinList();
  void ComputeGlobalAddinsList();
  static void IterateOverMenu(ZEMCmdAccess* access, ZEMListValZEMString& list);
  void SetOutputPath();
  // A name's radio button changed: chosen, it selects the name.
  void ChooseName(const ZEMDlgRadioButton* button, const ZEMString& name);
  // An add-in list's radio button changed: its combo follows it.
  void ChooseAddins(const ZEMDlgRadioButton* button, ZEMDlgCombo* combo, const ZEMListValZEMString& list);
  // The combo's selected add-in of list, when its position is valid.
  bool PickAddin(const ZEMDlgCombo* combo, const ZEMListValZEMString& list);

  ZEMDlgFrame* _mainFrame = nullptr;
  ZEMDlgFrame* _mainFrame2 = nullptr;
  ZEMDlgEditor* _pathEditor = nullptr;
  ZEMUnicodeString _outputDirectory;
  ZEMUnicodeString _fileName;
  ZEMString _workshopName{"GlobalWorkshop"};
  ZEMString _workbenchName{""};
  ZEMListValZEMString _wksAddins;
  ZEMListValZEMString _wkbAddins;
  ZEMString _selection{""};
  ZEMDlgRadioButton* _wksRadioButton = nullptr;
  ZEMDlgEditor* _wksNameEditor = nullptr;
  ZEMDlgRadioButton* _wkbRadioButton = nullptr;
  ZEMDlgEditor* _wkbNameEditor = nullptr;
  ZEMDlgRadioButton* _addinWksRadioButton = nullptr;
  ZEMDlgCombo* _addinWksToDump = nullptr;
  ZEMDlgRadioButton* _addinWkbRadioButton = nullptr;
  ZEMDlgCombo* _addinWkbToDump = nullptr;
  ZEMDlgFrame* _mainFrame3 = nullptr;
  ZEMDlgCheckButton* _forceRepTypeBtn = nullptr;
};
