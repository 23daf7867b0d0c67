#pragma once
#include <vector>

#include "ZEMDialogExport.h"
#include "ZEMDlgFile.h"
#include "ZEMString.h"

// A box in which the user chooses one existing file, offered among the
// files of the types given (extensions without the dot, "bmp"). Hidden until
// shown; the user's choice (ZEMDialogDriver::ChooseFolder with the file's
// path: the console's `file <path>`) becomes its selection and sends its OK
// notification, as for the folder box it is.
class ExportedByZEMDialog ZEMDlgStdFile : public ZEMDlgFile {
  ZEMDeclareClass;

public:
  ZEMDlgStdFile(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style = 0,
                const std::vector<ZEMString>& fileTypes = {});
  ~ZEMDlgStdFile() override;

  const std::vector<ZEMString>& GetFileTypeList() const { return _types; }
  // The path chosen last, empty before.
  void GetSelection(ZEMUnicodeString& path) const { path = GetDirectory(); }

  // " types=bmp,..." after the folder box's words.
  void DumpState(std::string& line) const override;

private:
  std::vector<ZEMString> _types;
};
