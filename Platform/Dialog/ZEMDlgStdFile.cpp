/*
 * Adds to ZEMDlgFile a list of file types, copied at construction and without a setter.
 */
#include "ZEMDlgStdFile.h"

ZEMImplementClass(ZEMDlgStdFile, Component, ZEMDlgFile, Dialog);

ZEMDlgStdFile::ZEMDlgStdFile(ZEMDialog* parent, const ZEMString& name, ZEMDlgStyle style,
                             const std::vector<ZEMString>& fileTypes)
    : ZEMDlgFile(parent, name, style), _types(fileTypes) {}

ZEMDlgStdFile::~ZEMDlgStdFile() = default;

void ZEMDlgStdFile::DumpState(std::string& line) const {
  ZEMDlgFile::DumpState(line);
  if (_types.empty()) return;
  line += " types=";
  // Commas go only between entries: bmp and jpg give "types=bmp,jpg".
  for (std::size_t i = 0; i < _types.size(); ++i) line += (i ? "," : "") + _types[i].str();
}
